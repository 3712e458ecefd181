/*
 * Writes a run's starting state into the header of an input tape and restores it for a replay.
 * Begin fills the header and then starts recording. Prepare loads a tape, puts its settings into
 * Settings and its files into a temporary data directory; Play then feeds the input. Prepare has
 * to run after the command line is parsed and before the settings are checked, so that taped
 * values win over typed ones and still pass the same checks.
 */
#include "app/src/RunTape.h"

#include <unistd.h>

#include <filesystem>
#include <set>

#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/io/Settings.h"
#include "engine/time/DeviceClock.h"
#include "game/data/GameDataManager.h"

namespace sky {
namespace {

constexpr const char* kSettingPrefix = "set.";

// Settings of this machine rather than of the run: where files go, the window, the sound.
const std::set<std::string>& MachineSettings() {
  // Used in both directions: Begin leaves these names out of the tape, and Prepare ignores them if
  // a tape holds them anyway.
  static const std::set<std::string> kNames = {"data-dir", "window", "fullscreen", "audio", "log-level", "save-storm"};
  return kNames;
}

// The files of the data directory a run starts from, by their header key.
struct StartFile {
  const char* key;
  const char* name;
};
constexpr StartFile kStartFiles[] = {{"record", GameDataManager::dataFileName}, {"prefs", Prefs::kFileName}};

}  // namespace

std::string RunTape::Version() { return SKYSPLIT_VERSION; }

void RunTape::Begin(InputTape& p_tape, bool p_pinClock) {
  const Settings& settings = Settings::Instance();
  p_tape.header.clear();
  p_tape.SetHeader("version", Version());
  p_tape.SetHeader("seed", settings.Get("seed"));
  p_tape.SetHeader("clock", std::to_string(DeviceClock::UtcTicks()));
  const std::filesystem::path dir = settings.DataDir();
  for (const StartFile& file : kStartFiles) {
    // A first run has no record yet: the replay starts without one too.
    if (const auto bytes = Files::Read((dir / file.name).string())) p_tape.SetHeader(file.key, Base64::Encode(*bytes));
  }
  // The same version has the same defaults: what was given is what made this run differ.
  for (const auto& [name, value] : settings.GivenValues()) {
    // The seed already has a header of its own.
    if (name == "seed" || MachineSettings().contains(name)) continue;
    p_tape.SetHeader(kSettingPrefix + name, value);
  }
  // Comes last, when the header is complete. Input records through this pointer, so the tape must
  // live until Record(nullptr), which App's TapeInUse calls when it is destroyed.
  Input::Instance().Record(&p_tape, p_pinClock);
}

std::optional<std::string> RunTape::Prepare(const std::string& p_path, InputTape& p_tape, std::string& p_dataDir) {
  std::string error;
  if (!p_tape.Load(p_path, &error)) return "--replay: " + error;
  const std::string version = p_tape.Header("version").value_or("unknown");
  // Compared before anything is restored, so a tape from another version leaves the settings as
  // they were.
  if (version != Version())
    return "--replay " + p_path + " was recorded by version " + version + " of the game; this is version " +
           Version() + ", which would not play it the same: record it again with this version";
  for (const auto& [key, value] : p_tape.header) {
    if (key.rfind(kSettingPrefix, 0) != 0) continue;
    const std::string name = key.substr(std::string(kSettingPrefix).size());
    // The key "set.level" sets level; a name that is not defined is skipped without a message.
    if (Settings::Instance().IsDefined(name) && !MachineSettings().contains(name)) Settings::Instance().Set(name, value);
  }
  Settings::Instance().Set("seed", p_tape.Header("seed").value_or("1"));
  // mkdtemp replaces the six X in place, so pattern holds the real directory name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "skysplit-replay-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return "--replay: cannot make a data directory for the replay";
  // Handed out before the files are written: if a later step fails, the caller still knows which
  // directory to remove.
  p_dataDir = pattern;
  Settings::Instance().Set("data-dir", p_dataDir);
  for (const StartFile& file : kStartFiles) {
    const auto text = p_tape.Header(file.key);
    // The run had no such file when it was recorded, so the replay starts without it too.
    if (!text) continue;
    const auto bytes = Base64::Decode(*text);
    if (!bytes) return "--replay " + p_path + ": its " + file.key + " is not base64";
    if (!Files::WriteAtomic((std::filesystem::path(p_dataDir) / file.name).string(), *bytes, &error))
      return "--replay: " + error;
  }
  return std::nullopt;
}

void RunTape::Play(const InputTape& p_tape) {
  long long clock = 0;
  // A tape whose clock is missing or not a whole number plays from the present device time.
  if (!Settings::ParseWhole(p_tape.Header("clock").value_or(""), clock)) clock = DeviceClock::UtcTicks();
  Input::Instance().Play(&p_tape, clock);
}

}  // namespace sky
