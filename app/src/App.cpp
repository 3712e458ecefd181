#include "app/src/App.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/src/Boot.h"
#include "app/src/CommandLine.h"
#include "app/src/DumpSave.h"
#include "engine/audio/AudioDevice.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/ScriptRunner.h"
#include "engine/backend/SdlAudio.h"
#include "engine/backend/WindowRunner.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/HostBridge.h"
#include "game/data/SaveKey.h"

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
  settings.Define("audio", "auto", "sound device: auto (sound windowed, silent headless), sdl or null");
  SaveKey::Define();
  DefineGameSettings();
}

void SetUpLog() {
  const std::string level = Settings::Instance().Get("log-level");
  if (level == "debug") Log::SetLevel(LogLevel::Debug);
  else if (level == "warning") Log::SetLevel(LogLevel::Warning);
  else if (level == "error") Log::SetLevel(LogLevel::Error);
  Log::SetFile(Settings::Instance().DataDir() + "/skysplit.log");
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

/// The window from the settings; false (printed) when "window" is not WxH.
bool ReadWindowOptions(const CommandLine& p_cli, WindowOptions& p_options) {
  const std::string size = Settings::Instance().Get("window");
  if (!WindowOptions::ParseSize(size, p_options.width, p_options.height)) {
    std::fprintf(stderr, "skysplit: --window must be WIDTHxHEIGHT (90 to 8192 each), not \"%s\"\n", size.c_str());
    return false;
  }
  p_options.fullscreen = Settings::Instance().GetBool("fullscreen");
  p_options.frames = p_cli.frames;
  p_options.stats = Settings::Instance().GetBool("stats");
  Camera::SetScreenSize(p_options.width, p_options.height);  // screenshots are taken at this size
  return true;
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
  ScriptRunner runner(p_scene, MakeHooks(p_scene));
  if (!p_cli.script.empty()) {
    if (p_cli.script == "-") return runner.Run(std::cin, "stdin");
    std::ifstream file(p_cli.script);
    if (!file) {
      std::fprintf(stderr, "skysplit: cannot read script %s\n", p_cli.script.c_str());
      return 2;
    }
    return runner.Run(file, p_cli.script);
  }
  const long frames = p_cli.frames >= 0 ? p_cli.frames : 600;
  std::string error;
  runner.RunLine("frames " + std::to_string(frames), &error);
  if (!p_cli.screenshot.empty() && runner.RunLine("screenshot " + p_cli.screenshot, &error) != ScriptRunner::kOk) {
    std::fprintf(stderr, "skysplit: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int App::Main(int p_argc, char** p_argv) {
  Settings::Instance().ResetOverrides();  // a fresh run each time (tests call Main repeatedly)
  DefineSettings();
  RegisterAllComponents();
  CommandLine cli;
  std::string error;
  if (!cli.Parse(std::vector<std::string>(p_argv + 1, p_argv + p_argc), &error)) {
    std::fprintf(stderr, "skysplit: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
    return 2;
  }
  if (cli.help) {
    std::fputs(CommandLine::Usage().c_str(), stdout);
    return 0;
  }
  if (!SaveKey::Read(&error)) {
    std::fprintf(stderr, "skysplit: %s\n", error.c_str());
    return 2;
  }
  if (!cli.dumpSave.empty()) return DumpSave(cli.dumpSave);
  WindowOptions window;
  if (!ReadWindowOptions(cli, window)) return 2;
  SetUpLog();
  Random::Seed(static_cast<uint64_t>(Settings::Instance().GetInt("seed", 1)));
  SdlAudio::InstallFromSettings(cli.headless);  // before the boot, which starts the music
  Scene scene;
  if (!BootScene(scene)) return 1;
  const int code = cli.headless ? RunHeadless(scene, cli) : RunWindow(scene, cli, window);
  AudioDevice::Install(nullptr);  // the sound device closes before the program's statics go
  return code;
}

}  // namespace sky
