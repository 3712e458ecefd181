/*
 * Builds scene objects from small XML templates written to a temporary directory and checks the
 * nodes, component values and log lines that result. Three sample components are registered by
 * name: one reads its attributes in Load, the other two list their fields in Bind, which serves
 * loading, checking and dumping alike. The two ways treat bad text differently: the first falls
 * back to a default and logs it, the second fails the whole load. The table-driven tests give each
 * case its own path, because templates and failures are remembered by path. Two tests at the end
 * use no template files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace sky {
namespace {

// Reads its values by name through Props, each numeric one with a default that applies when the
// attribute is missing or unreadable.
struct Mover : Component {
  float speed = 0;
  int lives = 0;
  Vec2 direction{};
  std::string label;
  Node* target = nullptr;
  const Template* shot = nullptr;
  bool awakeSawTarget = false;
  void Load(const Props& p_props) override {
    speed = p_props.Float("speed", 1.0f);
    lives = p_props.Int("lives", 3);
    direction = p_props.Vector("dir");
    label = p_props.String("label");
    // Given in the template as a path from the node that holds the component, and resolved to a
    // node of the tree being built.
    target = p_props.NodeRef("target");
    shot = p_props.TemplateRef("shot");
  }
  // Records whether the reference was already filled in when Awake ran, which proves that Load
  // comes first.
  void Awake() override { awakeSawTarget = target != nullptr; }
};

// A component declared the short way: one list loads it, dumps it and checks the template.
struct Turret : Component {
  float rate = 1.0f;
  int ammo = 5;
  bool armed = false;
  Vec2 aim{};
  Node* barrel = nullptr;
  Mover* mover = nullptr;
  Node* badge = nullptr;
  std::array<Node*, 2> lights{};
  std::array<Mover*, 2> movers{};
  // Called both to load and to describe, so it must name the same fields in the same order each
  // time. A value without an attribute keeps its initializer, whereas a reference without one
  // fails the load unless it is Optional. Shown fields go into the dump.
  void Bind(Fields& p_fields) override {
    p_fields.Value("rate", rate, Fields::Shown);
    p_fields.Value("ammo", ammo);
    p_fields.Value("armed", armed, Fields::Shown);
    p_fields.Value("aim", aim, Fields::Shown);
    // The type of the member decides what the path yields: for a Node pointer the node itself, for
    // a Mover pointer the component found on that node.
    p_fields.Ref("barrel", barrel);
    p_fields.Ref("mover", mover);
    p_fields.Ref("badge", badge, Fields::Optional);
    // Takes a comma-separated list that must have as many entries as the array, here two.
    p_fields.Refs("lights", lights);
    p_fields.Refs("movers", movers, Fields::Optional);
    // Computed when the dump is made and has no attribute to load; the null check covers a turret
    // described before its barrel is set.
    p_fields.Show("barrelName", [this] { return barrel ? barrel->name() : std::string(); });
  }
};

// A value type that reads itself: "40%".
struct Percent {
  // Stored as a fraction, so 1 stands for 100%.
  float share = 0;
  // Completes the log line after the attribute and its text, as in: glow="bright" is not a
  // percentage.
  static constexpr const char* kWanted = "is not a percentage";
  // Strips the last character and parses the rest, so "40%" becomes "40" and then 0.4. On failure
  // p_out is left as it was, and the empty check must come first because back() on an empty view
  // is undefined.
  static bool Parse(std::string_view p_text, Percent& p_out) {
    if (p_text.empty() || p_text.back() != '%') return false;
    float number = 0;
    if (!Props::ParseFloat(p_text.substr(0, p_text.size() - 1), number)) return false;
    p_out.share = number / 100;
    return true;
  }
  // Reverses Parse, so a dumped value uses the same notation as a template: 0.4 gives "40%".
  std::string ToText() const { return Report::FormatNumber(share * 100) + "%"; }
};

// Fields of the other kinds: an enumeration by name, a self-reading value, a checking setter.
struct Lamp : Component {
  enum class Mode { Off, Steady, Blink };
  Mode mode = Mode::Steady;
  Percent glow{1};
  int charge = 50;
  int sets = 0;
  void Bind(Fields& p_fields) override {
    // The names must stand in the order of the enumerators, and they are also the choices listed
    // in the log when the text matches none of them.
    p_fields.Named("mode", mode, {"Off", "Steady", "Blink"}, Fields::Shown);
    p_fields.Value("glow", glow, Fields::Shown);
    // Hands the parsed number to a function instead of a member, so the value can be checked on
    // its way in: 150 is clamped to 100. It has no getter, and charge does not appear in the dump.
    p_fields.Set<int>("charge", [this](int p_charge) {
      charge = std::clamp(p_charge, 0, 100);
      // Counts the calls, so a test can tell an attribute that was never given from one that
      // happens to equal the default.
      ++sets;
    });
  }
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentRegistry::Instance().Add<Mover>("Mover");
    ComponentRegistry::Instance().Add<Turret>("Turret");
    ComponentRegistry::Instance().Add<Lamp>("Lamp");
    // The process id keeps test processes that run side by side out of each other's directory.
    _root = std::filesystem::temp_directory_path() / ("sky-templates-" + std::to_string(::getpid()));
    std::filesystem::create_directories(_root / "Enemy");
    Resources::Instance().SetRoots({_root.string()});
    Log::Capture(&_log);
    Log::SetQuiet(true);
  }
  void TearDown() override {
    Log::Capture(nullptr);
    Log::SetQuiet(false);
    // Resources is shared by the whole program, so the usual root has to come back before other
    // tests load from it.
    Resources::Instance().SetRoots({SKYSPLIT_TEST_ASSETS});
    std::filesystem::remove_all(_root);
  }
  void Write(const std::string& p_path, const std::string& p_text) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // template is loaded from it. Its directory must already exist; SetUp creates only Enemy.
    std::ofstream(_root / (p_path + ".xml")) << p_text;
  }

  std::filesystem::path _root;
  std::string _log;
  Scene _scene;
};

TEST_F(TemplateTest, InstantiateBuildsTheTreeAndComponentsReadTheirValuesBeforeAwake) {
  Write("Enemy/Shot", R"(<Node name="Shot"/>)");
  Write("Enemy/Enemy001", R"(<Node name="Enemy001" pos="1,2" scale="0.5" rot="90">
      <Mover speed="2.5" lives="7" dir="0,-1" label="a &lt;b&gt;" target="Body/number" shot="Enemy/Shot"/>
      <Node name="Body" active="false"><Node name="number"/></Node>
    </Node>)");
  // Runs the whole path from file to live tree; the checks below compare node placement, component
  // values and the order of loading.
  Node* enemy = _scene.Instantiate(Resources::Instance().LoadTemplate("Enemy/Enemy001"));
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->name(), "Enemy001");
  EXPECT_EQ(enemy->localPosition(), Vec2(1, 2));
  EXPECT_FLOAT_EQ(enemy->localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(enemy->localRotation(), 90.0f);
  EXPECT_FALSE(enemy->Find("Body")->activeSelf());
  auto* mover = enemy->GetComponent<Mover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_FLOAT_EQ(mover->speed, 2.5f);
  EXPECT_EQ(mover->lives, 7);
  EXPECT_EQ(mover->direction, Vec2(0, -1));
  EXPECT_EQ(mover->label, "a <b>");
  // The path goes through Body, which is inactive; both the reference and Find still reach the
  // nodes beneath it.
  EXPECT_EQ(mover->target, enemy->Find("Body/number"));
  EXPECT_TRUE(mover->awakeSawTarget) << "values are loaded before the tree goes live";
  ASSERT_NE(mover->shot, nullptr);
  EXPECT_EQ(mover->shot->path(), "Enemy/Shot");
  EXPECT_EQ(Resources::Instance().LoadTemplate("Enemy/Enemy001"), Resources::Instance().LoadTemplate("Enemy/Enemy001"))
      << "parsed once and cached";
}

TEST_F(TemplateTest, IncludedTemplatesTakeTheIncludingElementsOverrides) {
  Write("Enemy/Label", R"(<Node name="Label" pos="9,9"><Mover speed="4"/></Node>)");
  // The including element replaces the name and position of the included root, while what it
  // doesn't mention, such as the Mover with speed 4, comes through unchanged.
  Write("Enemy/Card", R"(<Node name="Card"><Node template="Enemy/Label" name="title" pos="0,1"/></Node>)");
  Node* card = _scene.Instantiate(Resources::Instance().LoadTemplate("Enemy/Card"));
  ASSERT_NE(card, nullptr);
  Node* title = card->Find("title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->localPosition(), Vec2(0, 1));
  EXPECT_FLOAT_EQ(title->GetComponent<Mover>()->speed, 4.0f);
}

TEST_F(TemplateTest, BadValuesFallBackToDefaultsWithALogLineNamingThePath) {
  // "12abc" begins with a valid number but is refused as a whole, so lives becomes the default 3
  // and not 12.
  Write("Enemy/Bad", R"(<Node><Mover speed="fast" lives="12abc"/></Node>)");
  Node* made = _scene.Instantiate(Resources::Instance().LoadTemplate("Enemy/Bad"));
  ASSERT_NE(made, nullptr);
  EXPECT_FLOAT_EQ(made->GetComponent<Mover>()->speed, 1.0f);
  EXPECT_EQ(made->GetComponent<Mover>()->lives, 3);
  EXPECT_NE(_log.find("Enemy/Bad"), std::string::npos);
  EXPECT_NE(_log.find("speed=\"fast\""), std::string::npos);
  EXPECT_NE(_log.find("lives=\"12abc\""), std::string::npos);
}

// One row of the failure table: where the template would be, what is written there, and a piece of
// the log line to expect.
struct BadCase {
  const char* name;
  const char* path;
  const char* text;  // null: no file written
  const char* logged;
};

TEST_F(TemplateTest, MissingOrMalformedTemplatesGiveOneLogLineAndNoObject) {
  const BadCase cases[] = {
      {"missing", "Enemy/Nope", nullptr, "no such file"},
      {"malformed", "Enemy/Broken", "<Node name=\"x\"><Mover></Node>", "malformed XML"},
      {"wrong root", "Enemy/Root", "<Thing/>", "root element must be <Node>"},
      {"unknown component", "Enemy/Unknown", "<Node><Warp/></Node>", "unknown component <Warp>"},
      {"leaves the assets", "../etc/passwd", nullptr, "refused"},
      {"absolute", "/etc/passwd", nullptr, "refused"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows without text leave the file absent, either because that is the failure under test or
    // because the path must be refused before any file is touched.
    if (c.text) Write(c.path, c.text);
    _log.clear();
    // Compared again after the failure, to show that no partly built node stays under the root.
    const size_t before = _scene.root()->childCount();
    EXPECT_EQ(_scene.Instantiate(Resources::Instance().LoadTemplate(c.path)), nullptr);
    EXPECT_EQ(_scene.root()->childCount(), before);
    EXPECT_NE(_log.find(c.path), std::string::npos) << _log;
    EXPECT_NE(_log.find(c.logged), std::string::npos) << _log;
    EXPECT_EQ(std::count(_log.begin(), _log.end(), '\n'), 1) << _log;
    _log.clear();
    // The second request for the same path fails silently because the first failure is remembered;
    // without that, a template asked for again and again would flood the log.
    Resources::Instance().LoadTemplate(c.path);
    EXPECT_TRUE(_log.empty()) << "a failure is reported once";
  }
}

TEST_F(TemplateTest, ABoundComponentLoadsItsFieldsAndDumpsTheShownOnes) {
  // Covers both plain and list references. The blank after the comma in lights is accepted, and
  // naming Base twice in movers fills both slots with the same component.
  Write("Enemy/Turret", R"(<Node name="Turret">
      <Turret rate="2.5" ammo="9" armed="true" aim="0,1" barrel="Barrel" mover="Base" lights="L0, L1"
              movers="Base,Base"/>
      <Node name="Barrel"/><Node name="Base"><Mover/></Node><Node name="L0"/><Node name="L1"/>
    </Node>)");
  Node* made = _scene.Instantiate(Resources::Instance().LoadTemplate("Enemy/Turret"));
  ASSERT_NE(made, nullptr) << _log;
  const auto* turret = made->GetComponent<Turret>();
  EXPECT_FLOAT_EQ(turret->rate, 2.5f);
  EXPECT_EQ(turret->ammo, 9);
  EXPECT_EQ(turret->barrel, made->Find("Barrel"));
  EXPECT_EQ(turret->mover, made->Find("Base")->GetComponent<Mover>());
  // The badge is Optional and not given, so it stays null without a log line.
  EXPECT_EQ(turret->badge, nullptr);
  EXPECT_EQ(turret->lights[1], made->Find("L1"));
  EXPECT_EQ(turret->movers[1], turret->mover);
  Report report;
  turret->DescribeAll(report);
  std::string dump;
  for (const Report::Field& field : report.fields()) dump += field.key + "=" + field.text + ";";
  // Fields appear in the order of Bind, with just the Shown values and the computed name; ammo was
  // loaded but is not marked Shown, so it is left out.
  EXPECT_EQ(dump, "rate=2.5;armed=true;aim=0,1;barrelName=Barrel;");
  EXPECT_TRUE(_log.empty()) << _log;
}

TEST_F(TemplateTest, AFieldTheTemplateGetsWrongFailsTheLoadNamingTemplateNodeAndField) {
  // The three required references, all correct. Cases that test something else append their faulty
  // attribute to this, so that only one thing is wrong at a time.
  const char* good = R"(barrel="Barrel" mover="Base" lights="L0,L1")";
  struct Case {
    const char* name;
    std::string attributes;
    const char* logged;
  };
  const Case cases[] = {
      {"misspelt attribute", std::string(good) + R"( raet="3")", R"(<Turret> raet="3" names no field)"},
      {"missing node", R"(barrel="Barel" mover="Base" lights="L0,L1")", R"(<Turret> barrel="Barel" names no node)"},
      {"required and unset", R"(mover="Base" lights="L0,L1")", "<Turret> barrel is required and not set"},
      {"node without the component", R"(barrel="Barrel" mover="Barrel" lights="L0,L1")",
       R"(mover="Barrel" names a node without the component it needs)"},
      {"listed node without the component", std::string(good) + R"( movers="Base,L0")",
       R"(movers="Base,L0" names a node without the component it needs)"},
      {"short list", R"(barrel="Barrel" mover="Base" lights="L0")", "lights=\"L0\" lists a different number"},
      {"bad number", std::string(good) + R"( ammo="many")", R"(ammo="many" is not an integer)"},
      {"misspelt node attribute", std::string(good), R"(<Node> pso="1,1" names no field)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The position in the table makes the path unique, which matters because an earlier case's
    // result would otherwise be returned from the cache. It works only while c is a reference into
    // the array, not a copy.
    const std::string path = std::string("Enemy/T") + std::to_string(&c - cases);
    // This case needs its misspelt attribute on the node element, not on the component, so it
    // can't travel in the attributes string.
    const char* nodeExtra = std::string_view(c.name) == "misspelt node attribute" ? R"( pso="1,1")" : "";
    // The component sits on Gun, one level below the root, and the nodes it refers to are children
    // of Gun. That makes the log name the node by its full path, "Turret/Gun", while references
    // are still looked up from Gun itself.
    Write(path, std::string("<Node name=\"Turret\"><Node name=\"Gun\"") + nodeExtra + "><Turret " + c.attributes +
                    R"(/><Node name="Barrel"/><Node name="Base"><Mover/></Node><Node name="L0"/><Node name="L1"/></Node></Node>)");
    _log.clear();
    const size_t before = _scene.root()->childCount();
    EXPECT_EQ(_scene.Instantiate(Resources::Instance().LoadTemplate(path)), nullptr);
    EXPECT_EQ(_scene.root()->childCount(), before) << "the half-built tree is gone";
    EXPECT_NE(_log.find(path + ": node \"Turret/Gun\""), std::string::npos) << _log;
    EXPECT_NE(_log.find(c.logged), std::string::npos) << _log;
  }
}

TEST_F(TemplateTest, NamedSelfReadingAndSetterFieldsLoadDumpAndRejectBadText) {
  // One row per template. Rows that expect a log text fail to load, so their mode, glow, charge
  // and dump are placeholders that are never compared.
  struct Case {
    const char* attributes;
    Lamp::Mode mode;
    float glow;
    int charge;
    const char* dump;
    const char* logged;  // null when the template loads
  };
  const Case cases[] = {
      {R"(mode="Blink" glow="40%" charge="150")", Lamp::Mode::Blink, 0.4f, 100, "mode=Blink;glow=40%;", nullptr},
      {"", Lamp::Mode::Steady, 1.0f, 50, "mode=Steady;glow=100%;", nullptr},
      {R"(mode="Blinking")", {}, 0, 0, nullptr, R"(mode="Blinking" is not one of Off, Steady, Blink)"},
      {R"(glow="bright")", {}, 0, 0, nullptr, R"(glow="bright" is not a percentage)"},
      {R"(charge="full")", {}, 0, 0, nullptr, R"(charge="full" is not an integer)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    const std::string path = std::string("Enemy/Lamp") + std::to_string(&c - cases);
    Write(path, std::string("<Node name=\"Lamp\"><Lamp ") + c.attributes + "/></Node>");
    _log.clear();
    Node* made = _scene.Instantiate(Resources::Instance().LoadTemplate(path));
    if (c.logged) {
      EXPECT_EQ(made, nullptr);
      EXPECT_NE(_log.find(path + ": node \"Lamp\": <Lamp> " + c.logged), std::string::npos) << _log;
      // There is no component to inspect after a failed load, so the rest of the loop body is for
      // rows that load.
      continue;
    }
    ASSERT_NE(made, nullptr) << _log;
    const auto* lamp = made->GetComponent<Lamp>();
    EXPECT_EQ(lamp->mode, c.mode);
    EXPECT_FLOAT_EQ(lamp->glow.share, c.glow);
    EXPECT_EQ(lamp->charge, c.charge);
    // The setter runs once when the attribute is present and not at all otherwise: the first row
    // gives 1, the row without attributes gives 0.
    EXPECT_EQ(lamp->sets, std::string_view(c.attributes).find("charge") != std::string_view::npos ? 1 : 0);
    Report report;
    lamp->DescribeAll(report);
    std::string dump;
    for (const Report::Field& field : report.fields()) dump += field.key + "=" + field.text + ";";
    EXPECT_EQ(dump, c.dump);
  }
}

// Has no behaviour; what counts is its type, which is the key for the lookup and the name expected
// in the error.
struct Radar : Component {};

TEST(SceneServices, AServiceIsHandedOutUntilItsComponentGoesAndAMissingOneNamesItsType) {
  Scene scene;
  try {
    // The two lookups differ when nothing is provided: Service throws an error that names the
    // type, while FindService returns null.
    scene.Service<Radar>();
    ADD_FAILURE() << "a missing service throws";
  } catch (const MissingService& p_error) {
    EXPECT_NE(std::string(p_error.what()).find("Radar"), std::string::npos) << p_error.what();
  }
  EXPECT_EQ(scene.FindService<Radar>(), nullptr);
  Node* node = scene.CreateNode("Radar");
  Radar* radar = node->AddComponent<Radar>();
  scene.Provide(*radar);
  EXPECT_EQ(&scene.Service<Radar>(), radar);
  scene.Destroy(node);
  // Destroy only marks the node, so the service is withdrawn in this step. From here on the radar
  // pointer dangles and must not be used.
  scene.Step(1.0f / 60);
  EXPECT_EQ(scene.FindService<Radar>(), nullptr) << "a destroyed service is withdrawn";
}

TEST_F(TemplateTest, ATemplateIncludingItselfStops) {
  // Each expansion contains another include of the same file, so only a limit on nesting ends it;
  // the log line shows that the limit was reached.
  Write("Enemy/Loop", R"(<Node name="Loop"><Node template="Enemy/Loop"/></Node>)");
  _scene.Instantiate(Resources::Instance().LoadTemplate("Enemy/Loop"));
  EXPECT_NE(_log.find("nested too deep"), std::string::npos);
}

TEST(ResourcePaths, OnlyPlainRelativePathsAreSafe) {
  EXPECT_TRUE(Resources::IsSafePath("Enemy/Enemy001"));
  EXPECT_TRUE(Resources::IsSafePath("Config/LevelConfig"));
  // Refused are the empty path, empty segments (which covers a leading, doubled or trailing
  // slash), the segments "." and "..", a backslash, and characters such as those in "$(x)". Being
  // relative is therefore not enough: "a/../b" stays inside the root and is still turned down.
  for (const char* bad : {"", "/abs", "a/../b", "..", "a//b", "a/./b", "a\\b", "a/", "Enemy/$(x)"})
    EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
}

}  // namespace
}  // namespace sky
