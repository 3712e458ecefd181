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
#include "engine/backend/ScriptRunner.h"
#include "engine/backend/SdlAudio.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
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
  settings.Define("audio", "auto", "sound device: auto (sound windowed, silent headless), sdl or null");
  SaveKey::Define();
}

void SetUpLog() {
  const std::string level = Settings::Instance().Get("log-level");
  if (level == "debug") Log::SetLevel(LogLevel::Debug);
  else if (level == "warning") Log::SetLevel(LogLevel::Warning);
  else if (level == "error") Log::SetLevel(LogLevel::Error);
  Log::SetFile(Settings::Instance().DataDir() + "/skysplit.log");
}

ScriptHooks MakeHooks() {
  ScriptHooks hooks;
  return hooks;
}

int RunHeadless(Scene& p_scene, const CommandLine& p_cli) {
  ScriptRunner runner(p_scene, MakeHooks());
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
  SetUpLog();
  Random::Seed(static_cast<uint64_t>(Settings::Instance().GetInt("seed", 1)));
  SdlAudio::InstallFromSettings(cli.headless);  // before the boot, which starts the music
  Scene scene;
  if (!BootScene(scene)) return 1;
  if (!cli.headless) {
    std::puts("skysplit: this build has no window yet; running the headless demo scene instead");
  }
  const int code = RunHeadless(scene, cli);
  AudioDevice::Install(nullptr);  // the sound device closes before the program's statics go
  return code;
}

}  // namespace sky
