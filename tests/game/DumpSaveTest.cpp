// The save dump: the XML of a good save on standard output, one error line for anything else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/src/DumpSave.h"
#include "engine/io/Aes256Ecb.h"
#include "engine/io/Base64.h"
#include "engine/io/Settings.h"
#include "game/data/GameData.h"
#include "game/data/SaveKey.h"
#include "game/data/XmlSaver.h"

namespace sky {
namespace {

// Writes save files of different quality, runs DumpSave on them and checks the exit code, standard
// output and standard error together. Dump stores both streams in the fixture, where the tests
// read them after the call. The tests encrypt with this key and set no override for good saves, so
// it has to match the key DumpSave falls back on. Overrides live in the shared Settings and are
// cleared around each test.
constexpr const char* kDefaultKey = "40817263549018273645091827364501";

class DumpSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, which then
    // holds the real directory name.
    std::string pattern = (std::filesystem::temp_directory_path() / "skysplit-dump-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    file = dir + "/PlaneData8.dat";
    Settings::Instance().ResetOverrides();
  }
  void TearDown() override {
    Settings::Instance().ResetOverrides();
    std::filesystem::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // Dump opens it.
  void Write(const std::string& p_bytes) const { std::ofstream(file, std::ios::binary) << p_bytes; }

  // Runs the dump and keeps what it printed.
  int Dump() {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = DumpSave(file);
    out = testing::internal::GetCapturedStdout();
    err = testing::internal::GetCapturedStderr();
    return code;
  }

  std::string dir, file, out, err;
};

TEST_F(DumpSaveTest, PrintsTheXmlOfASave) {
  GameData record;
  record.key = "abc";
  XmlSaver saver(kDefaultKey);
  const std::string xml = saver.SerializeObject(record);
  ASSERT_TRUE(saver.CreateXML(file, xml));
  EXPECT_EQ(Dump(), 0);
  // The byte-order mark takes three bytes in UTF-8, hence substr(3).
  EXPECT_EQ(out, xml.substr(3) + "\n") << "without the byte-order mark, ending its line";
  EXPECT_EQ(err, "");
}

TEST_F(DumpSaveTest, PrintsASaveTheGameWouldRefuseWithANote) {
  Write(Base64::Encode(*Aes256Ecb::Encrypt(kDefaultKey, "<GameData><GOLD_COUNT>lots</GOLD_COUNT></GameData>")));
  // A save whose values can't be loaded still decrypts to XML, so the exit code stays 0 and the
  // complaint goes to standard error, leaving the output pure XML.
  EXPECT_EQ(Dump(), 0);
  EXPECT_EQ(out, "<GameData><GOLD_COUNT>lots</GOLD_COUNT></GameData>\n");
  EXPECT_NE(err.find("would not load this save: /GameData/GOLD_COUNT holds \"lots\""), std::string::npos) << err;
}

TEST_F(DumpSaveTest, AnythingElseIsOneErrorLine) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* key;
    const char* says;
  };
  // The 12 bytes of XML fill one 16-byte block, or 24 Base64 characters. Dropping the last four
  // leaves valid Base64 for 15 bytes, so the truncated case gets past decoding and fails on the
  // block size.
  const std::string save = Base64::Encode(*Aes256Ecb::Encrypt(kDefaultKey, "<GameData />"));
  const Case cases[] = {
      {"garbage", "not base64 !", nullptr, "not Base64 text"},
      {"truncated", save.substr(0, save.size() - 4), nullptr, "not a whole number of cipher blocks"},
      {"another key", save, "12345678901234567890123456789012", "wrong key or damaged data"},
      {"an unusable key", save, "12345", "must be exactly 32 ASCII digits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.bytes);
    // Clears the key of the previous case, so a case with a null key runs with the default one.
    Settings::Instance().ResetOverrides();
    if (c.key) Settings::Instance().Set(SaveKey::kSetting, c.key);
    EXPECT_EQ(Dump(), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    if (c.key) {
      EXPECT_EQ(err.find(c.key), std::string::npos) << "the key is never printed";
    }
  }
  // The last case left an unusable key set; without this reset, that key could be the reason for
  // the failure instead of the missing file.
  Settings::Instance().ResetOverrides();
  std::filesystem::remove(file);
  EXPECT_EQ(Dump(), 1);
  EXPECT_EQ(err, "skysplit: no save file " + file + "\n");
}

}  // namespace
}  // namespace sky
