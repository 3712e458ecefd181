// The save file from the outside: what a first start writes, what reads back, and what happens
// to files that are edited, damaged or from another device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/io/Aes256Ecb.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/time/DateTime.h"
#include "game/data/DeviceId.h"
#include "game/data/GameDataManager.h"
#include "game/data/SaveKey.h"
#include "game/data/XmlSaver.h"
#include "tests/data/support/SaveSandbox.h"

namespace sky {
namespace {

using test::kDefaultSaveKey;
using test::SaveSandbox;

// The three bytes of the UTF-8 byte-order mark. They stand at the front of the deciphered XML, not
// at the front of the file, whose own text is Base64 from its first character.
const std::string kBom = "\xEF\xBB\xBF";
// A date that was never set is written with neither fraction nor offset, unlike a real moment,
// which carries its zone.
const std::string kUnset = "0001-01-01T00:00:00";

// Undoes the layers in the reverse order of writing: Base64 first, then the cipher. A failing
// layer comes back as a text in brackets instead of stopping the test, so a comparison that goes
// wrong shows which layer broke, and a test can also expect the failure, as the one with another
// key does.
std::string Decipher(const std::string& p_fileText, const std::string& p_key = kDefaultSaveKey) {
  const auto cipher = Base64::Decode(p_fileText);
  if (!cipher) return "(not base64)";
  const auto plain = Aes256Ecb::Decrypt(p_key, *cipher);
  return plain ? *plain : "(does not decipher)";
}

// Takes the text after the first p_open up to the next p_close. In "<GOLD_COUNT>777</GOLD_COUNT>"
// the opening tag is 12 characters long, so from is 12, the closing tag is found at 15 and the 3
// characters "777" are returned. Without a closing tag the length is cut at the end of the text,
// so everything after p_open comes back.
std::string Between(const std::string& p_text, const std::string& p_open, const std::string& p_close) {
  const size_t start = p_text.find(p_open);
  if (start == std::string::npos) return "(missing " + p_open + ")";
  const size_t from = start + p_open.size();
  return p_text.substr(from, p_text.find(p_close, from) - from);
}

// The fresh record as a first start writes it, member by member in the file's order. The two
// values that depend on the device and the moment are passed in.
std::string FreshSave(const std::string& p_key, const std::string& p_now) {
  // The result is compared as one string, so the order of the members, the lack of line breaks and
  // the two namespace attributes all count. A member added to the record, moved or given another
  // start value has to be changed here too.
  std::string xml = kBom + "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                    "<GameData xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
  xml += "<key>" + p_key + "</key>";
  xml += "<TIME_GET_GOLD_LAST>" + p_now + "</TIME_GET_GOLD_LAST>";
  xml += "<FUWUQI_ID>0</FUWUQI_ID>";  // no FUWUQI_POOL: the first sub-weapon comes after this save
  // An empty list is still written, as a self-closing element. That differs from an optional
  // member without a value, which leaves no element at all.
  xml += "<FUWUQI_NEW_POOL />";
  xml += "<CURRENT_ROLE>0</CURRENT_ROLE><PLAYER_SHOTSPEED_LV>1</PLAYER_SHOTSPEED_LV><PLAYER_ATK_LV>1</PLAYER_ATK_LV>";
  xml += "<FRAGMENT_WILLIAM>0</FRAGMENT_WILLIAM><FRAGMENT_HOWARD>0</FRAGMENT_HOWARD><FRAGMENT_ALICE>0</FRAGMENT_ALICE>";
  xml += "<FRAGMENT_CAT>0</FRAGMENT_CAT><FRAGMENT_DOG>0</FRAGMENT_DOG><FRAGMENT_QUORRIN>0</FRAGMENT_QUORRIN>";
  xml += "<num_yamaxun />";
  xml += "<ACTIVITE_ENDTIME_MONEY>" + kUnset + "</ACTIVITE_ENDTIME_MONEY>";
  xml += "<rated>false</rated>";
  xml += "<teach>";
  // A fixed array of eight, so all eight entries are written even while they are zero.
  for (int i = 0; i < 8; ++i) xml += "<int>0</int>";
  xml += "</teach>";
  xml += "<SWITCH_SHOT_SHAKE>0</SWITCH_SHOT_SHAKE>";
  xml += "<LOTTERY_TIME_FREE_ADS>" + kUnset + "</LOTTERY_TIME_FREE_ADS>";
  xml += "<LOTTERY_TIME_FREE>" + kUnset + "</LOTTERY_TIME_FREE>";
  xml += "<LOTTERY_TIMES_FREE_ADS>0</LOTTERY_TIMES_FREE_ADS>";
  xml += "<SHARE_TIME>" + kUnset + "</SHARE_TIME>";
  xml += "<SHARE_TIMES_MONEY>0</SHARE_TIMES_MONEY>";
  xml += "<CURRENT_LEVEL_COUNT>1</CURRENT_LEVEL_COUNT><UNLOCK_LEVEL_COUNT>1</UNLOCK_LEVEL_COUNT>";
  xml += "<TIME_DAY_LOGIN>" + kUnset + "</TIME_DAY_LOGIN>";  // no REWARD_DAY7_WUQI: it is none
  xml += "<DAY_LOGIN>0</DAY_LOGIN><DAY_GETED>false</DAY_GETED>";
  xml += "<activiteType>0</activiteType><ACTIVITE_MONEY_STATE>false</ACTIVITE_MONEY_STATE>";
  xml += "<MONEY_COUNT>0</MONEY_COUNT><BOX_COUNT>0</BOX_COUNT><BOX_COUNT_3STAR>0</BOX_COUNT_3STAR>";
  xml += "<GOLD_COUNT>500</GOLD_COUNT><TICKETS_COUNT>100</TICKETS_COUNT><DIAMOND_COUNT>0</DIAMOND_COUNT>";
  xml += "</GameData>";
  return xml;
}

// Local time in a zone with a half-hour offset, so the offset's minutes are seen too.
class ZoneGuard {
 public:
  // The old value is copied into a string before setenv runs, because the pointer from getenv may
  // no longer hold once the variable changes. The C library takes up the new zone at tzset.
  explicit ZoneGuard(const char* p_zone) {
    if (const char* old = std::getenv("TZ")) _old = old;
    ::setenv("TZ", p_zone, 1);
    ::tzset();
  }
  // Puts back an absent variable as absent: a TZ that is set but empty is a setting of its own and
  // would leave later tests in another zone.
  ~ZoneGuard() {
    if (_old) ::setenv("TZ", _old->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

 private:
  // Holds no value when TZ was not set at all.
  std::optional<std::string> _old;
};

// The test framework builds a new fixture for each test, so each starts with its own sandbox. The
// usual course is to put a file at the sandbox's save path with one of the Write helpers, start
// the game with Boot, and then compare the record in memory with the file.
class SaveFileTest : public ::testing::Test {
 protected:
  SaveSandbox sandbox;

  std::string FileText() const { return SaveSandbox::Read(sandbox.SavePath()); }
  // Reads the file again at each call, so it shows what is on disk at that moment and not what the
  // manager holds in memory. It works with the default key only.
  std::string SavedXml() const { return Decipher(FileText()); }
  /// Writes p_record as this game would, but with whatever key the record holds.
  void WriteSave(const GameData& p_record) const {
    XmlSaver saver(kDefaultSaveKey);
    ASSERT_TRUE(saver.CreateXML(sandbox.SavePath(), saver.SerializeObject(p_record)));
  }
  // Skips the serializer, so the XML may be anything a test wants to feed the loader. A failed
  // ASSERT in these helpers returns from the helper alone; the calling test goes on.
  void WriteXml(const std::string& p_xml) const {
    XmlSaver saver(kDefaultSaveKey);
    ASSERT_TRUE(saver.CreateXML(sandbox.SavePath(), p_xml));
  }
  // The id that a record's key must equal for the game to take the save as its own.
  std::string ThisDevice() const { return DeviceId::Get(); }
  /// Writes a fresh record of this device with one piece of its XML replaced.
  void WriteEditedSave(const std::string& p_from, const std::string& p_to) const {
    // The key has to be set before writing: a record with the wrong key or none is ignored at the
    // start, and the edited piece would never be looked at.
    GameData record;
    record.key = ThisDevice();
    WriteSave(record);
    std::string xml = SavedXml();
    // Only the first match is replaced. If p_from is not in the XML, find gives npos and replace
    // throws, so a test whose text no longer fits the format fails loudly instead of running on an
    // unedited save.
    xml.replace(xml.find(p_from), p_from.size(), p_to);
    WriteXml(xml);
  }
};

TEST_F(SaveFileTest, AFirstStartWritesTheFreshRecordMemberByMember) {
  // In this notation the offset is what must be added to local time to reach UTC, so the sign is
  // turned round: -5:30 is a zone east of Greenwich, written as +05:30 in the save.
  ZoneGuard zone("XST-5:30");
  GameDataManager& manager = sandbox.Boot();
  const std::string file = FileText();
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos)
      << "one line of Base64, no byte-order mark, no line break";
  // The cipher works in blocks of 16 bytes and padding fills the last one, so the decoded size is
  // a multiple of 16.
  EXPECT_EQ(Base64::Decode(file)->size() % 16, 0u);

  const std::string xml = SavedXml();
  // The moment of the start can't be known beforehand, so it is read from the file, checked for
  // its form and against the record in memory, and only then put into the expected text.
  const std::string now = Between(xml, "<TIME_GET_GOLD_LAST>", "</TIME_GET_GOLD_LAST>");
  // The fraction is optional, has up to seven digits and may not end in zero: ".25" fits, ".250"
  // and ".0" do not.
  EXPECT_TRUE(std::regex_match(now, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{0,6}[1-9])?\+05:30)"))) << now;
  EXPECT_EQ(now, manager.gameData().TIME_GET_GOLD_LAST.ToString());
  EXPECT_EQ(xml, FreshSave(ThisDevice(), now));
}

TEST_F(SaveFileTest, TheOpensslCommandLineDeciphersTheSaveWithTheDefaultKey) {
  if (!SaveSandbox::HasOpenssl()) GTEST_SKIP() << "no openssl command";
  sandbox.Boot();
  // A separate program does the deciphering here. A mistake made alike in the game's enciphering
  // and deciphering would cancel out in SavedXml, but not in this check.
  const auto outside = sandbox.OpensslDecipher(sandbox.SavePath());
  ASSERT_TRUE(outside.has_value());
  // The 3 bytes of the byte-order mark and the 38 characters of the XML declaration.
  EXPECT_EQ(outside->substr(0, 3 + 38), kBom + "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  EXPECT_EQ(*outside, SavedXml());
}

// The first start writes its file before it grants the sub-weapon and makes the code. The record
// in memory therefore holds both while the file shows neither, until something calls Save.
TEST_F(SaveFileTest, TheFirstSubWeaponAndTheCodeLiveInMemoryUntilTheNextSave) {
  for (int start = 0; start < 2; ++start) {  // a restart without a save grants them again
    GameDataManager& manager = sandbox.Boot();
    const GameData& record = manager.gameData();
    ASSERT_TRUE(record.FUWUQI_POOL.has_value());
    ASSERT_EQ(record.FUWUQI_POOL->size(), 1u);
    const FuWuQiProperty& first = record.FUWUQI_POOL->front();
    // Turns the type into one character and looks it up among the allowed ones: 4 becomes '4' and
    // is found, 3 becomes '3' and is not. A type of 10 or more gives a character that is no digit
    // and fails too.
    EXPECT_NE(std::string("012458").find(static_cast<char>('0' + first.PROPERTY_TYPE)), std::string::npos);
    EXPECT_EQ(first.hasProperty, std::vector<int>{0});
    EXPECT_EQ(record.FUWUQI_ID, 0);
    EXPECT_TRUE(std::regex_match(record.num_yamaxun, std::regex("[1-9A-Z]{4}-[1-9A-Z]{6}-[1-9A-Z]{4}")))
        << record.num_yamaxun;
    const std::string xml = SavedXml();
    EXPECT_EQ(xml.find("FUWUQI_POOL"), std::string::npos);
    EXPECT_NE(xml.find("<num_yamaxun />"), std::string::npos);
  }
}

TEST_F(SaveFileTest, TheGiftCardCodeUsesEverySymbolButZero) {
  std::string seen;
  // The code is never saved here, so each start makes a new one. A code has 4 + 6 + 4 = 14
  // symbols, which gives 560 over 40 starts, or about 16 for each of the 35 symbols if they are
  // drawn evenly. A symbol missing by chance is then very unlikely.
  for (int start = 0; start < 40; ++start) seen += sandbox.Boot().gameData().num_yamaxun;
  for (char c : std::string("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) EXPECT_NE(seen.find(c), std::string::npos) << c;
  EXPECT_EQ(seen.find('0'), std::string::npos);
}

// Gives the members values that differ from their start, so one that is written but not read back
// falls to its start value and shows. The dates vary in offset and in the length of their fraction
// for the same reason.
TEST_F(SaveFileTest, SavingAndLoadingGivesBackEveryMember) {
  GameDataManager& manager = sandbox.Boot();
  GameData& record = manager.gameData();
  record.TIME_GET_GOLD_LAST = *DateTime::Parse("2024-03-05T17:04:09.25+08:00");
  record.FUWUQI_POOL->push_back(FuWuQiProperty(7, {0, 1, 2}));
  record.FUWUQI_POOL->push_back(FuWuQiProperty());  // an entry without kinds
  record.FUWUQI_POOL->back().PROPERTY_SELL_PRICE = "98765432109876543210987654321";
  record.FUWUQI_POOL->back().PROPERTY_EARNINGS_LV = 17;
  // Must stay inside the pool, which now has three entries with indices 0 to 2. An index outside
  // it is changed on loading, and the comparison with the written text would fail. The same goes
  // for FUWUQI_NEW_POOL on the next line.
  record.FUWUQI_ID = 1;
  record.FUWUQI_NEW_POOL = {2, 1};
  record.CURRENT_ROLE = 4;
  record.PLAYER_SHOTSPEED_LV = 33;
  record.PLAYER_ATK_LV = 41;
  record.FRAGMENT_WILLIAM = 1;
  record.FRAGMENT_HOWARD = 2;
  record.FRAGMENT_ALICE = 3;
  record.FRAGMENT_CAT = 4;
  record.FRAGMENT_DOG = 5;
  record.FRAGMENT_QUORRIN = 6;
  record.num_yamaxun = "AB&C-<D>EF\r\n-\"G'";  // escapes round-trip, line ends included
  record.ACTIVITE_ENDTIME_MONEY = *DateTime::Parse("2031-12-31T23:59:59.9999999-03:30");
  record.rated = true;
  record.teach = {0, 1, 1, 1, 0, 0, 0, 0};
  record.SWITCH_SHOT_SHAKE = 1;
  record.LOTTERY_TIME_FREE_ADS = *DateTime::Parse("2024-01-02T03:04:05+00:00");
  record.LOTTERY_TIME_FREE = *DateTime::Parse("2024-01-02T03:04:05.1+01:00");
  record.LOTTERY_TIMES_FREE_ADS = 3;
  record.SHARE_TIME = *DateTime::Parse("2024-06-30T12:00:00Z");
  record.SHARE_TIMES_MONEY = -2;
  record.CURRENT_LEVEL_COUNT = 9;
  record.UNLOCK_LEVEL_COUNT = 412;
  record.REWARD_DAY7_WUQI = FuWuQiProperty(9, {1, 3});
  record.TIME_DAY_LOGIN = *DateTime::Parse("2024-03-05T00:00:00.0000001+08:00");
  record.DAY_LOGIN = 7;
  record.DAY_GETED = true;
  record.SetactiviteType(1);
  record.SetACTIVITE_MONEY_STATE(true);
  record.SetMONEY_COUNT(0.33f);
  record.SetBOX_COUNT(12);
  record.SetBOX_COUNT_3STAR(2);
  record.SetGOLD_COUNT("1000000000000000000000000000");
  record.SetTICKETS_COUNT("100");
  record.SetDIAMOND_COUNT("5");
  ASSERT_TRUE(manager.Save());
  const std::string written = SavedXml();

  const GameData& loaded = sandbox.Boot().gameData();
  XmlSaver saver(kDefaultSaveKey);
  // Writing the loaded record out again compares all saved members at once. A member the
  // serializer leaves out would not be noticed here; the test of the fresh record is the one that
  // pins the list of elements.
  EXPECT_EQ(saver.SerializeObject(loaded), written) << "every saved member reads back as it was";
  EXPECT_EQ(loaded.num_yamaxun, "AB&C-<D>EF\r\n-\"G'");
  // This entry was built from the kinds 0, 1, 2, yet it holds 3 in place of 0. The change was
  // already there when the file was written, since the loaded record serializes to the same text.
  EXPECT_EQ(loaded.FUWUQI_POOL->at(1).hasProperty, (std::vector<int>{3, 1, 2}));
  // An entry without kinds must come back without a list, not with an empty one.
  EXPECT_FALSE(loaded.FUWUQI_POOL->at(2).hasProperty.has_value());
  EXPECT_EQ(loaded.FUWUQI_POOL->at(2).PROPERTY_SELL_PRICE, "98765432109876543210987654321");
  EXPECT_EQ(loaded.REWARD_DAY7_WUQI, FuWuQiProperty(9, {1, 3}));
  EXPECT_EQ(loaded.ACTIVITE_ENDTIME_MONEY.ToString(), "2031-12-31T23:59:59.9999999-03:30");
  EXPECT_EQ(loaded.MONEY_COUNT(), 0.33f);
  EXPECT_EQ(loaded.GOLD_COUNT(), "1000000000000000000000000000");
  EXPECT_NE(written.find("<MONEY_COUNT>0.33</MONEY_COUNT>"), std::string::npos);
  // The carriage return is written as a character reference because an XML reader turns a raw CR
  // LF into a single LF. The line feed and both kinds of quote can stand as they are in element
  // text.
  EXPECT_NE(written.find("<num_yamaxun>AB&amp;C-&lt;D&gt;EF&#xD;\n-\"G'</num_yamaxun>"), std::string::npos);
}

TEST_F(SaveFileTest, AStoredBalanceAboveTheNewLimitIsCutDown) {
  WriteEditedSave("<MONEY_COUNT>0</MONEY_COUNT>", "<MONEY_COUNT>12</MONEY_COUNT>");
  const GameData& loaded = sandbox.Boot().gameData();
  // The limit is not a fixed number here, so the balance is compared with the record's own limit;
  // the next line only bounds it from above.
  EXPECT_EQ(loaded.MONEY_COUNT(), loaded.MONEY_COUNT_LIMIT());
  EXPECT_LT(loaded.MONEY_COUNT(), 9.79f);
}

TEST_F(SaveFileTest, ASaveEditedOutsideTheGameReadsBack) {
  if (!SaveSandbox::HasOpenssl()) GTEST_SKIP() << "no openssl command";
  sandbox.Boot();
  std::string xml = *sandbox.OpensslDecipher(sandbox.SavePath());
  // 28 is the length of the replaced element: 12 for the opening tag, 3 for "500" and 13 for the
  // closing tag. The new amount has 27 digits, more than a 64-bit integer holds, so it reads back
  // whole only if the amount is kept as text.
  xml.replace(xml.find("<GOLD_COUNT>500</GOLD_COUNT>"), 28, "<GOLD_COUNT>123456789012345678901234567</GOLD_COUNT>");
  ASSERT_TRUE(sandbox.OpensslEncipher(xml, sandbox.SavePath()));
  EXPECT_EQ(sandbox.Boot().gameData().GOLD_COUNT(), "123456789012345678901234567");
}

// The XML here is laid out by hand, with line breaks and indents between elements and unknown
// elements both at the top and inside a pool entry.
TEST_F(SaveFileTest, MissingMembersKeepTheirStartAndUnknownOnesAreSkipped) {
  WriteXml("<?xml version=\"1.0\"?>\n<GameData>\n  <key>" + ThisDevice() +
           "</key>\n  <SOMETHING_NEW><int>4</int></SOMETHING_NEW>\n  <teach><int>1</int><int>1</int></teach>\n"
           "  <FUWUQI_POOL><FuWuQiProperty><PROPERTY_TYPE>5</PROPERTY_TYPE><hasProperty><int>1</int></hasProperty>"
           "<COLOUR>red</COLOUR></FuWuQiProperty></FUWUQI_POOL>\n  <GOLD_COUNT>42</GOLD_COUNT>\n</GameData>\n");
  const GameData& loaded = sandbox.Boot().gameData();
  // The file gives two of the eight entries. They fill the first places and the rest keep their
  // zeros.
  EXPECT_EQ(loaded.teach, (std::array<int, 8>{1, 1, 0, 0, 0, 0, 0, 0}));
  ASSERT_EQ(loaded.FUWUQI_POOL->size(), 1u);
  EXPECT_EQ(loaded.FUWUQI_POOL->front().PROPERTY_TYPE, 5);
  EXPECT_EQ(loaded.FUWUQI_POOL->front().PROPERTY_SELL_PRICE, "500");
  EXPECT_EQ(loaded.UNLOCK_LEVEL_COUNT, 1);
  EXPECT_EQ(loaded.TICKETS_COUNT(), "100");
  EXPECT_EQ(loaded.GOLD_COUNT(), "42");
  // 14 symbols and two dashes.
  EXPECT_EQ(loaded.num_yamaxun.size(), 16u) << "a file without a code gets one";
}

// The pool has two entries, so only 0 and 1 are valid. The chosen index 2 falls back to 0, and of
// the new entries 1, 2 and -1 only 1 is kept. A bad index is mended this way, while a value that
// can't be parsed makes the whole file unreadable.
TEST_F(SaveFileTest, IndicesOutsideThePoolAreNotFollowed) {
  GameData record;
  record.key = ThisDevice();
  record.FUWUQI_POOL = std::vector<FuWuQiProperty>{FuWuQiProperty(1, {0}), FuWuQiProperty(2, {0, 1})};
  record.FUWUQI_ID = 2;
  record.FUWUQI_NEW_POOL = {1, 2, -1};
  WriteSave(record);
  const GameData& loaded = sandbox.Boot().gameData();
  EXPECT_EQ(loaded.FUWUQI_ID, 0);
  EXPECT_EQ(loaded.FUWUQI_NEW_POOL, std::vector<int>{1});
}

TEST_F(SaveFileTest, AFileFromAnotherDeviceIsIgnoredAndKeptWhenReplaced) {
  GameData foreign;
  foreign.key = "0123456789abcdef0123456789abcdef";
  foreign.SetGOLD_COUNT("999999");
  WriteSave(foreign);
  const std::string foreignFile = FileText();

  GameDataManager& manager = sandbox.Boot();
  EXPECT_EQ(manager.gameData().GOLD_COUNT(), "500");
  EXPECT_EQ(FileText(), foreignFile) << "unchanged until the next save";
  // The save that replaces the foreign file carries this device's key, and the old bytes move on
  // unchanged under a numbered name beside it.
  ASSERT_TRUE(manager.Save());
  EXPECT_NE(SavedXml().find("<key>" + ThisDevice() + "</key>"), std::string::npos);
  EXPECT_EQ(SaveSandbox::Read(sandbox.SavePath() + ".other-device-1"), foreignFile);
}

// A level's end saves twice over: the second writes nothing when the file already holds the
// record, and anything else (a changed record, a file gone or replaced) is written as ever.
TEST_F(SaveFileTest, SavingChangesWritesOnlyWhatTheFileDoesNotHold) {
  GameDataManager& manager = sandbox.Boot();
  // Needed before the blocker goes in: the start granted a sub-weapon and a code after writing its
  // file, so without this save the record would still differ from the file and SaveChanges would
  // have to write.
  ASSERT_TRUE(manager.Save());
  const std::string saved = FileText();
  // A directory where the temporary goes makes any write fail: a write tried is seen.
  const std::string blocker = sandbox.SavePath() + std::string(Files::kTemporarySuffix);
  // The inner directory keeps the blocker from being empty, so it can't be removed or replaced as
  // simply as an empty directory could.
  std::filesystem::create_directories(blocker + "/keep");
  EXPECT_TRUE(manager.SaveChanges()) << "nothing to write";
  EXPECT_EQ(FileText(), saved);
  manager.gameData().SetGOLD_COUNT("777");
  // A failed write must not count as done: the same change is still pending once the blocker is
  // gone, and the next call writes it.
  EXPECT_FALSE(manager.SaveChanges()) << "a changed record is written";
  std::filesystem::remove_all(blocker);
  ASSERT_TRUE(manager.SaveChanges());
  EXPECT_EQ(Between(SavedXml(), "<GOLD_COUNT>", "</GOLD_COUNT>"), "777");

  std::filesystem::remove(sandbox.SavePath());
  ASSERT_TRUE(manager.SaveChanges());
  EXPECT_EQ(Between(SavedXml(), "<GOLD_COUNT>", "</GOLD_COUNT>"), "777") << "a removed file is written again";
  // This file is readable and belongs to this device, and the record in memory has not changed.
  // Only a look at the file itself can tell that it must be written again.
  WriteEditedSave("<GOLD_COUNT>500</GOLD_COUNT>", "<GOLD_COUNT>1</GOLD_COUNT>");
  ASSERT_TRUE(manager.SaveChanges());
  EXPECT_EQ(Between(SavedXml(), "<GOLD_COUNT>", "</GOLD_COUNT>"), "777")
      << "a file replaced behind the game's back is written again";
}

TEST_F(SaveFileTest, AFileWithoutAKeyIsFromAnotherDevice) {
  GameData keyless;
  keyless.SetGOLD_COUNT("999999");
  WriteSave(keyless);
  EXPECT_EQ(sandbox.Boot().gameData().GOLD_COUNT(), "500");
}

TEST_F(SaveFileTest, AnUnreadableFileStartsAFreshRecordAndIsNeverOverwritten) {
  GameData good;
  good.key = ThisDevice();
  WriteSave(good);
  const std::string goodFile = FileText();
  const std::string goodXml = SavedXml();
  // Builds the file's text in memory instead of writing it, as the table needs the exact bytes to
  // compare with the file and its kept copy later.
  const auto enciphered = [](const std::string& p_xml) {
    return Base64::Encode(*Aes256Ecb::Encrypt(kDefaultSaveKey, p_xml));
  };
  const auto withValue = [&](const std::string& p_from, const std::string& p_to) {
    std::string xml = goodXml;
    xml.replace(xml.find(p_from), p_from.size(), p_to);
    return enciphered(xml);
  };
  // The cases fail at different layers. With the last block gone, the end of what remains is
  // ordinary text and does not check out as padding. With the first block gone the padding still
  // holds, since each block is enciphered on its own, but the text has lost its 16 opening bytes,
  // the byte-order mark and "<?xml version", and is no longer XML. The cases made by withValue are
  // sound XML with one value that can't be read.
  const std::pair<const char*, std::string> cases[] = {
      {"garbage", "this is not a save file at all\n"},
      {"empty", ""},
      {"truncated", goodFile.substr(0, goodFile.size() / 2)},
      {"a block short", Base64::Encode(Base64::Decode(goodFile)->substr(0, Base64::Decode(goodFile)->size() - 16))},
      {"a block lost in front", Base64::Encode(Base64::Decode(goodFile)->substr(16))},
      {"an amount with spaces", withValue("<GOLD_COUNT>500</GOLD_COUNT>", "<GOLD_COUNT> 500</GOLD_COUNT>")},
      {"another key", Base64::Encode(*Aes256Ecb::Encrypt("11111111111111111111111111111111", goodXml))},
      {"not XML", enciphered("hello")},
      {"another root", enciphered("<?xml version=\"1.0\"?><Prefs><key>x</key></Prefs>")},
      {"an int that is not", withValue("<FUWUQI_ID>0</FUWUQI_ID>", "<FUWUQI_ID>12abc</FUWUQI_ID>")},
      {"a bool that is not", withValue("<rated>false</rated>", "<rated>no</rated>")},
      {"a date that is not", withValue("<SHARE_TIME>0001-01-01T00:00:00</SHARE_TIME>", "<SHARE_TIME>yesterday</SHARE_TIME>")},
      {"gold that is not an amount", withValue("<GOLD_COUNT>500</GOLD_COUNT>", "<GOLD_COUNT>-5</GOLD_COUNT>")},
      {"an int out of range", withValue("<DAY_LOGIN>0</DAY_LOGIN>", "<DAY_LOGIN>99999999999</DAY_LOGIN>")},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    // Starts each case from an empty directory, because copies kept by the case before would shift
    // the numbers expected below.
    std::filesystem::remove_all(sandbox.dir());
    std::filesystem::create_directories(sandbox.dir());
    SaveSandbox::Write(sandbox.SavePath(), bytes);
    // Takes the first backup name, so the unreadable file has to go to number 2 and leave this one
    // as it is.
    SaveSandbox::Write(sandbox.SavePath() + ".unreadable-1", "kept by an earlier start");
    // The log would otherwise still hold the message of the case before and satisfy the check
    // below.
    sandbox.log.clear();

    GameDataManager& manager = sandbox.Boot();
    EXPECT_EQ(manager.gameData().GOLD_COUNT(), "500");
    EXPECT_EQ(manager.gameData().FUWUQI_POOL->size(), 1u);
    EXPECT_NE(sandbox.log.find("cannot be read"), std::string::npos) << sandbox.log;
    EXPECT_EQ(FileText(), bytes) << "untouched until the next save";

    ASSERT_TRUE(manager.Save());
    EXPECT_EQ(SaveSandbox::Read(sandbox.SavePath() + ".unreadable-1"), "kept by an earlier start");
    EXPECT_EQ(SaveSandbox::Read(sandbox.SavePath() + ".unreadable-2"), bytes);
    EXPECT_EQ(Decipher(FileText()).substr(0, 3), kBom);
  }
}

TEST_F(SaveFileTest, AValueTheGameRefusesIsNamedInTheLog) {
  WriteEditedSave("<teach><int>0</int>", "<teach><int>zero</int>");
  sandbox.Boot();
  EXPECT_NE(sandbox.log.find("/GameData/teach/int holds \"zero\", not a whole number"), std::string::npos) << sandbox.log;
}

TEST(SaveKey, RefusesAnythingButThirtyTwoAsciiDigits) {
  SaveSandbox sandbox;
  // Beside the wrong lengths of 0, 31 and 33, the entries with a letter and with a leading space
  // have 32 characters and fail on their content alone. The last one is 32 digits of another
  // script, which take 64 bytes in UTF-8 and are not ASCII.
  const char* bad[] = {"", "1234567890123456789012345678901", "123456789012345678901234567890123",
                       "1234567890123456789012345678901a", " 1234567890123456789012345678901",
                       "١٢٣٤٥٦٧٨٩٠١٢٣٤٥٦٧٨٩٠١٢٣٤٥٦٧٨٩٠١٢"};
  for (const char* value : bad) {
    Settings::Instance().Set(SaveKey::kSetting, value);
    std::string error;
    EXPECT_FALSE(SaveKey::Read(&error).has_value()) << value;
    EXPECT_EQ(error, "the save key (--save-key or SKYSPLIT_SAVE_KEY) must be exactly 32 ASCII digits");
  }
  Settings::Instance().Set(SaveKey::kSetting, "00000000000000000000000000000000");
  EXPECT_EQ(SaveKey::Read(), std::optional<std::string>("00000000000000000000000000000000"));
}

TEST(SaveKey, TheDefaultComesFromTheBuildAndTheEnvironmentOverridesIt) {
  SaveSandbox sandbox;
  EXPECT_EQ(SaveKey::Read(), std::optional<std::string>(kDefaultSaveKey));
  ::setenv("SKYSPLIT_SAVE_KEY", "98765432109876543210987654321098", 1);
  // The variable was set after the first Read, so the environment is looked at on each call and
  // not kept from an earlier one.
  EXPECT_EQ(SaveKey::Read(), std::optional<std::string>("98765432109876543210987654321098"));
  ::unsetenv("SKYSPLIT_SAVE_KEY");
  SaveKey::Define();
  EXPECT_EQ(Settings::Instance().Help().find(kDefaultSaveKey), std::string::npos) << "the usage text never shows it";
}

TEST_F(SaveFileTest, AnotherKeyWritesSavesTheDefaultCannotRead) {
  // Has to come before Boot, which already writes the first save with the key in force.
  Settings::Instance().Set(SaveKey::kSetting, "55555555555555555555555555555555");
  sandbox.Boot();
  EXPECT_EQ(Decipher(FileText()), "(does not decipher)");
  EXPECT_EQ(Decipher(FileText(), "55555555555555555555555555555555").substr(0, 3), kBom);
}

TEST_F(SaveFileTest, AnUnusableKeyLeavesTheFileAloneAndIsNeverLogged) {
  GameData saved;
  saved.key = ThisDevice();
  saved.SetGOLD_COUNT("777");
  WriteSave(saved);
  const std::string file = FileText();
  // Ends in digits that are easy to search for, so the last check can tell whether any of the
  // refused key reached the log.
  Settings::Instance().Set(SaveKey::kSetting, "not-a-key-31415");
  GameDataManager& manager = sandbox.Boot();
  EXPECT_EQ(manager.gameData().GOLD_COUNT(), "500");
  // Without a usable key the game can neither read nor write, so it runs on a fresh record and the
  // 777 gold in the file stays for a later start with the right key.
  EXPECT_FALSE(manager.Save());
  EXPECT_EQ(FileText(), file);
  EXPECT_NE(sandbox.log.find("must be exactly 32 ASCII digits"), std::string::npos);
  EXPECT_EQ(sandbox.log.find("31415"), std::string::npos);
}

}  // namespace
}  // namespace sky
