#include "app/src/App.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/src/Boot.h"
#include "app/src/CommandLine.h"
#include "app/src/DumpSave.h"
#include "app/src/RunTape.h"
#include "engine/audio/AudioDevice.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/ScriptRunner.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Input.h"
#include "engine/scene/InputTape.h"
#include "engine/time/Time.h"
#include "engine/backend/SdlAudio.h"
#include "engine/backend/WindowRunner.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/HostBridge.h"
#include "game/data/GameDataManager.h"
#include "game/data/SaveKey.h"
#include "game/ui/battle/View_prompt.h"

namespace sky {
namespace {

void DefineSettings() {
  Settings& settings = Settings::Instance();
  settings.Define("seed", "1", "seed of the game's random numbers");
  settings.Define("data-dir", "", "where the save, the prefs and the log live");
  settings.Define("log-level", "info", "debug, info, warning or error");
  settings.Define("window", "540x960", "window size WxH");
  settings.Define("fullscreen", "false", "start fullscreen (F11 toggles)");
  settings.Define("stats", "false", "windowed: print the median, 99th percentile and worst frame at exit");
  settings.Define("audio", "auto", "sound device: auto (sound windowed, silent headless), sdl, null, or record:FILE (mix silently into a WAV file)");
  settings.Define("save-storm", "0", "testing: save the record N times after the boot, then run on");
  SaveKey::Define();
  DefineGameSettings();
  settings.Restrict("save-storm", Settings::Whole(0, INT_MAX));
  settings.Restrict("seed", Settings::Whole(INT_MIN, INT_MAX));
  settings.Restrict("data-dir", {"a directory", [](const std::string& p_value) { return !p_value.empty(); }});
  settings.Restrict("log-level", Settings::OneOf({"debug", "info", "warning", "error"}));
  settings.Restrict("window", {"WIDTHxHEIGHT, 90 to 8192 each", [](const std::string& p_value) {
                                 int width = 0, height = 0;
                                 return WindowOptions::ParseSize(p_value, width, height);
                               }});
  settings.Restrict("fullscreen", Settings::Switch());
  settings.Restrict("audio", {"auto, sdl, null or record:FILE", SdlAudio::AcceptsMode});
}

/// The first thing the run needs from outside that can't be used, as one line; nothing when all is fine.
std::optional<std::string> RefusedBeforeStart(const CommandLine& p_cli) {
  if (auto refused = Settings::Instance().FirstRefused()) return refused;
  if (!p_cli.script.empty() && p_cli.script != "-" && !std::filesystem::is_regular_file(p_cli.script))
    return "--script got \"" + p_cli.script + "\", takes a script file (or - for standard input)";
  std::string error;
  if (!SaveKey::Read(&error)) return error;
  if (p_cli.dumpSave.empty() && !Settings::Instance().PrepareDataDir(&error)) return error;
  return std::nullopt;
}

void SetUpLog() {
  const std::string level = Settings::Instance().Get("log-level");
  if (level == "debug") Log::SetLevel(LogLevel::Debug);
  else if (level == "warning") Log::SetLevel(LogLevel::Warning);
  else if (level == "error") Log::SetLevel(LogLevel::Error);
  const std::string dataDir = Settings::Instance().DataDir();
  Log::SetFile(dataDir + "/skysplit.log");
  // A run killed in the middle of a save leaves the temporary it was writing; the save itself is whole.
  Files::RemoveLeftovers(dataDir);
  Log::Debug("assets from {}", Resources::Instance().roots().front());
}

ScriptHooks MakeHooks(Scene& p_scene) {
  ScriptHooks hooks;
  hooks.screenshot = [&p_scene](const std::string& p_file, std::string* p_error) {
    return SaveScreenshot(p_scene, p_file, p_error);
  };
  // A UI node's position is its pivot; a click lands in the middle of its rect.
  hooks.clickPoint = [](Node* p_node) { return RectTransform::ClickPoint(p_node); };
  // Host messages reach the game between frames, as the host activity would send them.
  hooks.host = [](const std::string& p_message, const std::string& p_arg) { HostBridge::Receive(p_message, p_arg); };
  return hooks;
}

/// The window from the settings (checked before the start).
void ReadWindowOptions(const CommandLine& p_cli, WindowOptions& p_options) {
  WindowOptions::ParseSize(Settings::Instance().Get("window"), p_options.width, p_options.height);
  p_options.fullscreen = Settings::Instance().GetBool("fullscreen");
  p_options.frames = p_cli.frames;
  p_options.onScreenshot = [](const std::string& p_path, const std::string& p_error) {
    View_prompt::ShowScreenshot(p_path, p_error);
  };
  p_options.stats = Settings::Instance().GetBool("stats");
  Camera::SetScreenSize(p_options.width, p_options.height);  // screenshots are taken at this size
}

/// The kill trials' storm: saves back to back, so a kill lands in the middle of one.
void RunSaveStorm() {
  const int saves = Settings::Instance().GetInt("save-storm", 0);
  GameDataManager* data = GameDataManager::Instance();
  if (saves <= 0 || !data) return;
  std::fprintf(stderr, "save storm: %d saves\n", saves);
  int failed = 0;
  for (int i = 0; i < saves; ++i) failed += data->Save() ? 0 : 1;
  std::fprintf(stderr, "save storm: done, %d failed\n", failed);
}

int RunWindow(Scene& p_scene, const CommandLine& p_cli, const WindowOptions& p_options) {
  const int code = RunWindowed(p_scene, p_options);
  std::string error;
  if (code == 0 && !p_cli.screenshot.empty() && !SaveScreenshot(p_scene, p_cli.screenshot, &error)) {
    std::fprintf(stderr, "skysplit: %s\n", error.c_str());
    return 1;
  }
  return code;
}

int RunHeadless(Scene& p_scene, const CommandLine& p_cli) {
  // The end of a headless run is the app quitting, as the window's closing is.
  struct QuitReport {
    ~QuitReport() { AppLifecycle::Instance().Report(AppEvent::Quitting); }
  } quit;
  ScriptRunner runner(p_scene, MakeHooks(p_scene));
  if (!p_cli.script.empty()) {
    if (p_cli.script == "-") return runner.Run(std::cin, "stdin");
    std::ifstream file(p_cli.script);
    if (!file) {
      std::fprintf(stderr, "skysplit: --script got \"%s\", which cannot be read\n", p_cli.script.c_str());
      return 2;
    }
    return runner.Run(file, p_cli.script);
  }
  const long frames = Input::Instance().playing() ? Input::Instance().playing()->frameCount()
                     : p_cli.frames >= 0                  ? p_cli.frames
                                                          : 600;
  std::string error;
  runner.RunLine("frames " + std::to_string(frames), &error);
  if (!p_cli.screenshot.empty() && runner.RunLine("screenshot " + p_cli.screenshot, &error) != ScriptRunner::kOk) {
    std::fprintf(stderr, "skysplit: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

/// What a run leaves when it ends: its replay, its state.
int Finish(Scene& p_scene, const CommandLine& p_cli, const InputTape& p_tape, int p_code) {
  std::string error;
  if (!p_cli.record.empty() && !p_tape.Save(p_cli.record, &error)) {
    std::fprintf(stderr, "skysplit: --record: %s\n", error.c_str());
    if (p_code == 0) p_code = 1;
  }
  if (!p_cli.dump.empty() && !Files::WriteAtomic(p_cli.dump, ScriptRunner::Dump(p_scene.root()), &error)) {
    std::fprintf(stderr, "skysplit: --dump: %s\n", error.c_str());
    if (p_code == 0) p_code = 1;
  }
  return p_code;
}

/// The tape the run plays from or records onto, let go of when the run ends.
struct TapeInUse {
  ~TapeInUse() {
    Input::Instance().Record(nullptr);
    Input::Instance().Play(nullptr, 0);
    if (!replayDir.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(replayDir, ignored);
    }
  }
  InputTape tape;
  std::string replayDir;
};

}  // namespace

int App::Main(int p_argc, char** p_argv) {
  Settings::Instance().ResetOverrides();  // a fresh run each time (tests call Main repeatedly)
  AppLifecycle::Instance().ForgetQuit();
  AppLifecycle::Instance().SetFullscreen(false);
  DefineSettings();
  RegisterAllComponents();
  CommandLine cli;
  std::string error;
  if (!cli.Parse(std::vector<std::string>(p_argv + 1, p_argv + p_argc), &error)) {
    std::fprintf(stderr, "skysplit: %s\n", error.c_str());
    return 2;
  }
  if (cli.help) {
    std::fputs(CommandLine::Usage().c_str(), stdout);
    return 0;
  }
  // On the heap, as the scene below: the input records onto it while the browser's frames run.
  auto taped = std::make_unique<TapeInUse>();
  if (!cli.replay.empty()) {
    if (!cli.record.empty()) {
      std::fprintf(stderr, "skysplit: --record and --replay go one at a time\n");
      return 2;
    }
    if (const auto refused = RunTape::Prepare(cli.replay, taped->tape, taped->replayDir)) {
      std::fprintf(stderr, "skysplit: %s\n", refused->c_str());
      return 2;
    }
  }
  if (const auto refused = RefusedBeforeStart(cli)) {
    std::fprintf(stderr, "skysplit: %s\n", refused->c_str());
    return 2;
  }
  if (!cli.dumpSave.empty()) return DumpSave(cli.dumpSave);
  WindowOptions window;
  ReadWindowOptions(cli, window);
  SetUpLog();
  // Every run starts from nothing the last one left (tests run several in one process).
  Prefs::Instance().Open(Settings::Instance().DataDir());
  Time::Reset();
  Input::Instance().Clear();
  Random::Seed(static_cast<uint64_t>(Settings::Instance().GetInt("seed", 1)));
  // Only a run recorded on purpose pins the device clock to its frames; the replay the result
  // screen keeps rides along on the system's clock.
  if (cli.replay.empty()) RunTape::Begin(taped->tape, !cli.record.empty());
  else RunTape::Play(taped->tape);
  if (!cli.replay.empty()) window.frames = taped->tape.frameCount();
  SdlAudio::InstallFromSettings(cli.headless);  // before the boot, which starts the music
  // On the heap: in a browser the frames go on after this function has been left.
  auto scene = std::make_unique<Scene>();
  if (!BootScene(*scene)) return 1;
  if (const auto refused = LevelRefused()) {
    std::fprintf(stderr, "skysplit: %s\n", refused->c_str());
    return 2;
  }
  RunSaveStorm();
  const int code = Finish(*scene, cli, taped->tape, cli.headless ? RunHeadless(*scene, cli) : RunWindow(*scene, cli, window));
  AudioDevice::Install(nullptr);  // the sound device closes before the program's statics go
  return code;
}

}  // namespace sky
