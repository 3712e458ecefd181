/*
 * Reads a script line by line, splits each into words and carries out the command on the scene,
 * stopping at the first line that fails. Commands act on input, the app's state, the device clock
 * or the program's hooks, and those that need time to pass run frames through one shared step
 * function. That step also notices a quit the game asked for and sets the flag that ends the
 * script. Checks read nodes as text through the same component reports that the JSON dump prints,
 * so a value seen in a dump can be copied into a check.
 */
#include "engine/backend/ScriptRunner.h"

#include <SDL_keyboard.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include "engine/io/CharConv.h"
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <utility>

#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "engine/scene/Props.h"
#include "engine/scene/Report.h"
#include "engine/scene/Scene.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"

namespace sky {
namespace {

// A game-time wait at time scale 0 would never end; past this much real time it is an error.
constexpr double kWaitRealLimit = 3600.0;

/// Splits on blanks; "double quotes" keep a word with blanks together. Nothing when a quote is
/// left open.
std::optional<std::vector<std::string>> Words(const std::string& p_line) {
  // The line click "Main Menu/Play" gives two words, click and Main Menu/Play. The quotes
  // themselves are dropped and there is no escape for them, so a word can't contain a double
  // quote.
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char c : p_line) {
    if (c == '"') {
      quoted = !quoted;
      // A quote counts as the start of a word even with nothing inside it, so "" gives an empty
      // word, while a run of blanks gives none.
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word.push_back(c);
      any = true;
    }
  }
  if (quoted) return std::nullopt;
  // The last word has no blank after it to end it, so it is added here.
  if (any) words.push_back(word);
  return words;
}

/// The words after the first p_skip, joined back as written (expect's value may have blanks).
std::string Rest(const std::vector<std::string>& p_words, size_t p_skip) {
  std::string rest;
  // Words are joined with one blank each: a value with several blanks in a row, or a tab, has to
  // be quoted in the script to keep them.
  for (size_t i = p_skip; i < p_words.size(); ++i) rest += (i > p_skip ? " " : "") + p_words[i];
  return rest;
}

// The whole text must be a finite number: "12px" stops strtod at the p and is refused, as are
// "inf" and "nan". Empty text is refused first, because strtod would stop at its end at once and
// it would pass as 0.
bool ParseNumber(const std::string& p_text, double& p_out) {
  if (p_text.empty()) return false;
  char* end = nullptr;
  p_out = std::strtod(p_text.c_str(), &end);
  return *end == '\0' && std::isfinite(p_out);
}

/// A count written whole: digits only, no sign, no fraction, no overflow.
bool ParseCount(const std::string& p_text, long& p_out) {
  const char* end = p_text.data() + p_text.size();
  // Reading stops at the first character that isn't part of the number, so "1.5" stops at the
  // point and fails the test against the end. A minus sign would be read, hence the separate test
  // for it.
  const auto [stop, error] = std::from_chars(p_text.data(), end, p_out);
  return !p_text.empty() && p_text.front() != '-' && error == std::errc() && stop == end;
}

/// A key by the name the window gives it (SDL's, in lower case).
bool IsKeyName(const std::string& p_name) {
  // SDL finds key names whatever their case, so "Left" would pass its lookup; capitals are refused
  // here to leave one spelling for each key.
  if (p_name.empty() || std::any_of(p_name.begin(), p_name.end(), [](unsigned char c) { return std::isupper(c); }))
    return false;
  return SDL_GetKeyFromName(p_name.c_str()) != SDLK_UNKNOWN;
}

// Appends the text as a quoted JSON string. The bytes are taken as unsigned so that those of UTF-8
// letters, 0x80 and up, don't count as negative and fall under the control character test; they
// are copied unchanged.
void JsonString(std::string& p_out, const std::string& p_text) {
  p_out.push_back('"');
  for (unsigned char c : p_text) {
    switch (c) {
      case '"': p_out += "\\\""; break;
      case '\\': p_out += "\\\\"; break;
      case '\n': p_out += "\\n"; break;
      case '\r': p_out += "\\r"; break;
      case '\t': p_out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          p_out += buffer;
        } else {
          p_out.push_back(static_cast<char>(c));
        }
    }
  }
  p_out.push_back('"');
}

// Gathers the fields of every component on the node into one report, in component order. The node
// must not be null.
Report Describe(const Node* p_node) {
  Report report;
  for (const auto& component : p_node->components()) component->DescribeAll(report);
  return report;
}

// Appends one node and, by calling itself, everything below it. It writes neither padding nor a
// line break after the closing brace: the caller adds the comma or line break, since it knows
// whether a sibling follows.
void DumpNode(std::string& p_out, const Node* p_node, int p_depth) {
  const std::string pad(static_cast<size_t>(p_depth) * 2, ' ');
  p_out += pad + "{\"name\": ";
  JsonString(p_out, p_node->name());
  p_out += ", \"active\": ";
  p_out += p_node->activeInHierarchy() ? "true" : "false";
  const Vec2 position = p_node->position();
  p_out += ", \"x\": " + Report::FormatNumber(position.x) + ", \"y\": " + Report::FormatNumber(position.y);
  const Report report = Describe(p_node);
  if (!report.fields().empty()) {
    p_out += ", \"fields\": {";
    bool first = true;
    for (const Report::Field& field : report.fields()) {
      if (!first) p_out += ", ";
      first = false;
      JsonString(p_out, field.key);
      p_out += ": ";
      // Only string fields are quoted and escaped; the text of the other kinds goes into the JSON
      // as the report holds it.
      if (field.kind == Report::Kind::String) JsonString(p_out, field.text);
      else p_out += field.text;
    }
    p_out += "}";
  }
  if (p_node->childCount() > 0) {
    p_out += ", \"children\": [\n";
    for (int i = 0; i < p_node->childCount(); ++i) {
      DumpNode(p_out, p_node->GetChild(i), p_depth + 1);
      // JSON allows no comma after the last child, so that one gets just the line break.
      p_out += i + 1 < p_node->childCount() ? ",\n" : "\n";
    }
    p_out += pad + "]";
  }
  p_out += "}";
}

}  // namespace

// The scene is kept by reference and has to outlive the runner; the hooks are the runner's own.
ScriptRunner::ScriptRunner(Scene& p_scene, ScriptHooks p_hooks) : _scene(p_scene), _hooks(std::move(p_hooks)) {}

// The node must not be null; the dump command checks that before it calls.
std::string ScriptRunner::Dump(const Node* p_node) {
  std::string out;
  DumpNode(out, p_node, 0);
  out.push_back('\n');
  return out;
}

std::optional<std::string> ScriptRunner::Field(const Node* p_node, const std::string& p_field) {
  // Answered before the null test, so a script can check that a node is gone: expect PATH exists
  // false.
  if (p_field == "exists") return std::string(p_node ? "true" : "false");
  if (!p_node) return std::nullopt;
  if (p_field == "active") return std::string(p_node->activeInHierarchy() ? "true" : "false");
  if (p_field == "activeSelf") return std::string(p_node->activeSelf() ? "true" : "false");
  if (p_field == "name") return p_node->name();
  if (p_field == "x") return Report::FormatNumber(p_node->position().x);
  if (p_field == "y") return Report::FormatNumber(p_node->position().y);
  if (p_field == "children") return std::to_string(p_node->childCount());
  // The built-in names above come first, so a component field called "name" or "x" can't be
  // reached from here, though a dump still shows it.
  const Report report = Describe(p_node);
  if (const Report::Field* field = report.Get(p_field)) return field->text;
  return std::nullopt;
}

Node* ScriptRunner::FindNode(const std::string& p_path) const { return _scene.Find(p_path); }

int ScriptRunner::Frames(long p_count) {
  // A quit during these frames drops the rest and still counts as success. A count of 0 runs
  // nothing.
  for (long i = 0; i < p_count && !_quit; ++i) Step();
  return kOk;
}

// Every frame of a script goes through here, so no command can miss a quit the game asked for.
void ScriptRunner::Step() {
  _scene.Step(kFrame);
  // The player confirmed quitting: the script ends here, as the window would close.
  if (AppLifecycle::Instance().quitRequested()) _quit = true;
}

int ScriptRunner::WaitGameTime(double p_seconds, std::string* p_error) {
  const double start = Time::time();
  // The small slack keeps rounding in the summed frame times from costing an extra frame. It also
  // means that a wait of 0 runs no frame at all.
  const double until = start + p_seconds - 1e-6;
  const double realStart = Time::realtimeSinceStartup();
  while (Time::time() < until) {
    // Game time can stand still, at time scale 0 for instance, and the loop condition alone would
    // then never end.
    if (Time::realtimeSinceStartup() - realStart > kWaitRealLimit) {
      *p_error = fmt::format("wait: the real-time limit of {} s passed with {:.3f} of {} s of game time gone (time scale {}); "
                             "use frames to pass real time",
                             kWaitRealLimit, Time::time() - start, p_seconds, Time::timeScale());
      return kExpectFailed;
    }
    Step();
    if (_quit) break;
  }
  return kOk;
}

// Clicks through the input queue at a point on the screen rather than calling the node, so the
// game handles it as it would a player's touch. A missing or inactive node fails before anything
// is pushed.
int ScriptRunner::Click(const std::string& p_path, std::string* p_error) {
  Node* node = FindNode(p_path);
  if (!node || !node->activeInHierarchy()) {
    *p_error = "click: " + p_path + (node ? " is not active" : " names no node");
    return kExpectFailed;
  }
  const Vec2 at = _hooks.clickPoint ? _hooks.clickPoint(node) : node->position();
  Input::Instance().Push({PointerEvent::Type::Down, at});
  // Down and up are queued together, so both are waiting when the one frame below runs.
  Input::Instance().Push({PointerEvent::Type::Up, at});
  Step();  // the click lands before the next command looks
  return kOk;
}

// Shared by expect, which looks once, and until, which looks again after each frame.
std::optional<bool> ScriptRunner::FieldIs(const std::string& p_path, const std::string& p_field,
                                          const std::string& p_wanted, std::string& p_actual, std::string* p_error) {
  const Node* node = FindNode(p_path);
  const std::optional<std::string> actual = Field(node, p_field);
  if (!actual) {
    *p_error = node ? p_path + " has no field " + p_field : p_path + " names no node";
    return std::nullopt;
  }
  p_actual = *actual;
  double a, b;
  // Numbers are compared only if both texts are numbers: 3 matches 3.0005, as they differ by
  // 0.0005. Otherwise the texts must be equal, so "true" doesn't match "1".
  return ParseNumber(*actual, a) && ParseNumber(p_wanted, b) ? std::fabs(a - b) <= 1e-3 : *actual == p_wanted;
}

int ScriptRunner::Expect(const std::vector<std::string>& p_words, std::string* p_error) {
  if (p_words.size() < 4) {
    *p_error = "expect needs PATH FIELD VALUE";
    return kBadScript;
  }
  const std::string& path = p_words[1];
  const std::string& field = p_words[2];
  // Everything after the field belongs to the value, so a value of several words needs no quotes.
  const std::string wanted = Rest(p_words, 3);
  std::string actual;
  const std::optional<bool> same = FieldIs(path, field, wanted, actual, p_error);
  if (!same) {
    *p_error = "expect: " + *p_error;
    return kExpectFailed;
  }
  if (*same) return kOk;
  *p_error = "expect " + path + " " + field + ": wanted " + wanted + ", actual " + actual;
  return kExpectFailed;
}

// Expects at least five words, which RunLine has checked. The field is read before any frame runs,
// so a value that is already right costs no time, and a limit of 0 means a single look.
int ScriptRunner::Until(double p_seconds, const std::vector<std::string>& p_words, std::string* p_error) {
  const std::string& path = p_words[2];
  const std::string& field = p_words[3];
  const std::string wanted = Rest(p_words, 4);
  const double start = Time::time();
  const double realStart = Time::realtimeSinceStartup();
  std::string actual;
  while (true) {
    // A field that isn't there yet (a screen not made) may come: only the time limit fails.
    std::string missing;
    const std::optional<bool> same = FieldIs(path, field, wanted, actual, &missing);
    if (same && *same) return kOk;
    // Kept in place of a value, so that the message at the time limit tells what was missing.
    if (!same) actual = "(" + missing + ")";
    const double gone = Time::time() - start;
    // Tested after the field, so a value that comes right in the last frame, or in the frame that
    // brought the quit, still passes.
    if (gone >= p_seconds - 1e-6 || _quit) {
      *p_error = fmt::format("until: after {:.2f} s of game time {} {} is {}, wanted {}", gone, path, field, actual, wanted);
      return kExpectFailed;
    }
    if (Time::realtimeSinceStartup() - realStart > kWaitRealLimit) {
      *p_error = fmt::format("until: the real-time limit of {} s passed with {:.3f} s of game time gone", kWaitRealLimit, gone);
      return kExpectFailed;
    }
    Step();
  }
}

int ScriptRunner::Clock(const std::vector<std::string>& p_words, std::string* p_error) {
  double seconds = 0;
  // A digit must follow the sign, which refuses "+-5". The sign is then cut off and applied by
  // hand: "-90" is parsed as 90 and moves the clock by -90 seconds.
  const bool signedStep = p_words.size() == 2 && p_words[1].size() > 1 && (p_words[1][0] == '+' || p_words[1][0] == '-') &&
                          std::isdigit(static_cast<unsigned char>(p_words[1][1]));
  if (signedStep && ParseNumber(p_words[1].substr(1), seconds)) {
    DeviceClock::Advance(p_words[1][0] == '-' ? -seconds : seconds);
    return kOk;
  }
  if (p_words.size() == 3 && p_words[1] == "set") {
    if (const std::optional<DateTime> when = DateTime::Parse(p_words[2])) {
      DeviceClock::Set(*when);
      return kOk;
    }
    *p_error = "clock set: \"" + p_words[2] + "\" is not a date-time like 2026-12-24T08:00:00";
    return kBadScript;
  }
  *p_error = "usage: clock +SECONDS | clock -SECONDS | clock set ISO-DATE-TIME";
  return kBadScript;
}

int ScriptRunner::App(const std::vector<std::string>& p_words, std::string* p_error) {
  static constexpr std::pair<const char*, AppEvent> kEvents[] = {
      {"pause", AppEvent::Paused},       {"resume", AppEvent::Resumed},          {"blur", AppEvent::FocusLost},
      {"focus", AppEvent::FocusGained},
  };
  if (p_words.size() == 2)
    for (const auto& [name, event] : kEvents)
      if (p_words[1] == name) {
        // Reported at once, without running a frame; what the game does over time shows in later
        // commands that run frames.
        AppLifecycle::Instance().Report(event);
        return kOk;
      }
  *p_error = "usage: app pause|resume|blur|focus";
  return kBadScript;
}

int ScriptRunner::Pad(const std::vector<std::string>& p_words, std::string* p_error) {
  static constexpr std::string_view kButtons[] = {"a", "b", "x", "y", "start", "back", "up", "down", "left", "right", "lb", "rb"};
  if (p_words.size() == 2 && p_words[1] == "unplugged") {
    // Input is cleared before the loss is reported, so buttons that were down don't stay down with
    // no pad to release them.
    Input::Instance().Clear();
    AppLifecycle::Instance().Report(AppEvent::GamepadLost);
    return kOk;
  }
  // The word count is part of this test, so the next line reads the third word only when there is
  // one.
  const bool known = p_words.size() == 3 && std::find(std::begin(kButtons), std::end(kButtons), p_words[1]) != std::end(kButtons);
  if (!known || (p_words[2] != "down" && p_words[2] != "up" && p_words[2] != "press")) {
    *p_error = "usage: pad a|b|x|y|start|back|up|down|left|right|lb|rb down|up|press, or pad unplugged";
    return kBadScript;
  }
  if (p_words[2] != "press") {
    Input::Instance().SetPadButton(p_words[1], p_words[2] == "down");
    return kOk;
  }
  return Press([&](bool p_down) { Input::Instance().SetPadButton(p_words[1], p_down); });
}

int ScriptRunner::Press(const std::function<void(bool)>& p_set) {
  // Down for one frame, then up: what a quick push of a key or button is.
  p_set(true);
  // The game needs a frame with the button down to see the push, and another after the release to
  // see it let go.
  Step();
  p_set(false);
  Step();
  return kOk;
}

int ScriptRunner::RunLine(const std::string& p_line, std::string* p_error) {
  const std::optional<std::vector<std::string>> split = Words(p_line);
  if (!split) {
    *p_error = "a double quote is left open";
    return kBadScript;
  }
  const std::vector<std::string>& words = *split;
  if (words.empty() || words[0].front() == '#') return kOk;
  const std::string& command = words[0];
  auto number = [&](size_t p_index, double& p_out) {
    // The index is tested first, so a line with too few words ends in the usage message instead of
    // reading past the last word.
    return p_index < words.size() && ParseNumber(words[p_index], p_out);
  };
  auto bad = [&](const std::string& p_usage) {
    *p_error = "usage: " + p_usage;
    return kBadScript;
  };
  double a = 0, b = 0;
  if (command == "frames") {
    long count = 0;
    if (words.size() != 2 || !ParseCount(words[1], count)) return bad("frames N (a whole number of frames)");
    return Frames(count);
  }
  if (command == "wait") {
    if (!number(1, a) || a < 0 || words.size() != 2) return bad("wait SECONDS");
    // Refused before any frame runs, rather than after an hour of waiting.
    if (a > kWaitRealLimit) {
      *p_error = fmt::format("wait: {} s is past the real-time limit of {} s a wait may take", words[1], kWaitRealLimit);
      return kBadScript;
    }
    return WaitGameTime(a, p_error);
  }
  if (command == "until") {
    if (!number(1, a) || a < 0 || words.size() < 5) return bad("until SECONDS PATH FIELD VALUE");
    return Until(a, words, p_error);
  }
  if (command == "click") {
    if (words.size() != 2) return bad("click PATH");
    return Click(words[1], p_error);
  }
  // Unlike click, this only queues the event and runs no frame, so a drag is written as down, move
  // and up with frames between them.
  if (command == "down" || command == "move") {
    if (!number(1, a) || !number(2, b) || words.size() != 3) return bad(command + " X Y");
    const auto type = command == "down" ? PointerEvent::Type::Down : PointerEvent::Type::Move;
    Input::Instance().Push({type, Vec2(static_cast<float>(a), static_cast<float>(b))});
    return kOk;
  }
  if (command == "up") {
    if (words.size() != 1) return bad("up");
    // The release takes no position of its own and uses the one the input holds for the touch.
    Input::Instance().Push({PointerEvent::Type::Up, Input::Instance().touchPosition()});
    return kOk;
  }
  if (command == "key") {
    if (words.size() != 3 || (words[2] != "down" && words[2] != "up" && words[2] != "press"))
      return bad("key NAME down|up|press");
    if (!IsKeyName(words[1])) {
      *p_error = "key: \"" + words[1] + "\" names no key (left, right, up, down, a, space, escape, return, ...)";
      return kBadScript;
    }
    if (words[2] != "press") {
      Input::Instance().SetKey(words[1], words[2] == "down");
      return kOk;
    }
    // A press takes two frames, while down and up take none and leave it to the script how long
    // the key is held.
    return Press([&](bool p_down) { Input::Instance().SetKey(words[1], p_down); });
  }
  if (command == "pad") return Pad(words, p_error);
  if (command == "stick") {
    if (!number(1, a) || !number(2, b) || words.size() != 3) return bad("stick X Y");
    Input::Instance().SetPadStick(Vec2(static_cast<float>(a), static_cast<float>(b)));
    return kOk;
  }
  if (command == "focus") {
    if (words.size() != 2 || (words[1] != "lost" && words[1] != "gained")) return bad("focus lost|gained");
    if (words[1] == "lost") Input::Instance().Clear();  // as the window does: nothing stays pressed
    AppLifecycle::Instance().Report(words[1] == "lost" ? AppEvent::FocusLost : AppEvent::FocusGained);
    return kOk;
  }
  if (command == "clock") return Clock(words, p_error);
  if (command == "app") return App(words, p_error);
  if (command == "host") {
    if (words.size() < 2 || words.size() > 3) return bad("host MESSAGE [ARG]");
    if (!_hooks.host) {
      *p_error = "host: nothing in this program receives host messages";
      return kBadScript;
    }
    // A message without an argument reaches the program with an empty one.
    _hooks.host(words[1], words.size() == 3 ? words[2] : std::string());
    return kOk;
  }
  if (command == "dump") {
    if (words.size() > 2) return bad("dump [PATH]");
    // Without a path the whole scene is dumped, from its root.
    const Node* node = words.size() == 2 ? FindNode(words[1]) : _scene.root();
    if (!node) {
      *p_error = "dump: " + words[1] + " names no node";
      return kExpectFailed;
    }
    // Dumps go to standard output and script errors to standard error, so the JSON can be piped on
    // its own.
    std::cout << Dump(node) << std::flush;
    return kOk;
  }
  if (command == "expect") return Expect(words, p_error);
  if (command == "screenshot") {
    if (words.size() != 2) return bad("screenshot FILE");
    if (!_hooks.screenshot) {
      *p_error = "screenshot: this build can't draw";
      return kBadScript;
    }
    return _hooks.screenshot(words[1], p_error) ? kOk : kExpectFailed;
  }
  if (command == "quit") {
    if (words.size() != 1) return bad("quit");
    _quit = true;
    return kOk;
  }
  *p_error = "unknown command \"" + command + "\"";
  return kBadScript;
}

int ScriptRunner::Run(std::istream& p_in, const std::string& p_name) {
  std::string line;
  int number = 0;
  // The quit flag is tested before reading, so the lines after a quit are neither read nor
  // checked.
  while (!_quit && std::getline(p_in, line)) {
    ++number;
    // Scripts saved with Windows line ends leave a carriage return here, which would otherwise
    // become part of the last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string error;
    const int result = RunLine(line, &error);
    if (result == kOk) continue;
    // The message starts with the script's name and the line number, counted from 1 with blank and
    // comment lines included, and repeats the line below it.
    std::cerr << p_name << ":" << number << ": " << error << "\n  " << line << "\n";
    return result;
  }
  return kOk;
}

}  // namespace sky
