#pragma once
// A private data directory for tests of the player record and its save: the game booted into
// it as often as a test likes, the files read and written raw, and the openssl command line as
// an outside reader and writer of saves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "game/data/GameDataManager.h"

namespace sky::test {

/// The key a build uses when nobody sets one.
inline constexpr const char* kDefaultSaveKey = "40817263549018273645091827364501";

class SaveSandbox {
 public:
  SaveSandbox() {
    std::string pattern = (std::filesystem::temp_directory_path() / "skysplit-save-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary directory";
    _dir = pattern;
    Settings::Instance().ResetOverrides();
    Settings::Instance().Set("data-dir", _dir);
    Prefs::Instance().Open(_dir);
    Log::SetQuiet(true);
    Log::Capture(&log);
    Random::Seed(7);
  }
  ~SaveSandbox() {
    _scene.reset();
    Log::Capture(nullptr);
    Log::SetQuiet(false);
    Settings::Instance().ResetOverrides();
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
  }

  /// A new start of the game: the previous scene goes, a new manager loads the save.
  GameDataManager& Boot() {
    _scene.reset();
    _scene = std::make_unique<Scene>();
    return *_scene->CreateNode("God")->AddComponent<GameDataManager>();
  }

  const std::string& dir() const { return _dir; }
  std::string SavePath() const { return _dir + "/" + GameDataManager::dataFileName; }

  static std::string Read(const std::string& p_path) {
    std::ifstream in(p_path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static void Write(const std::string& p_path, const std::string& p_bytes) {
    std::ofstream(p_path, std::ios::binary | std::ios::trunc) << p_bytes;
  }

  static bool HasOpenssl() { return std::system("command -v openssl >/dev/null 2>&1") == 0; }
  static std::string KeyHex(const std::string& p_key) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : p_key) {
      hex.push_back(kDigits[c >> 4]);
      hex.push_back(kDigits[c & 15]);
    }
    return hex;
  }
  /// The deciphered bytes of a save file as the openssl command line sees them.
  std::optional<std::string> OpensslDecipher(const std::string& p_file, const std::string& p_key = kDefaultSaveKey) const {
    const std::string out = _dir + "/openssl.out";
    const std::string command = "openssl enc -d -aes-256-ecb -base64 -A -K " + KeyHex(p_key) + " -in '" + p_file +
                                "' -out '" + out + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    return Read(out);
  }
  /// A save file made by the openssl command line from p_plain.
  bool OpensslEncipher(const std::string& p_plain, const std::string& p_file, const std::string& p_key = kDefaultSaveKey) const {
    const std::string in = _dir + "/openssl.in";
    Write(in, p_plain);
    const std::string command = "openssl enc -aes-256-ecb -base64 -A -K " + KeyHex(p_key) + " -in '" + in +
                                "' -out '" + p_file + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
  }

  std::string log;

 private:
  std::string _dir;
  std::unique_ptr<Scene> _scene;
};

}  // namespace sky::test
