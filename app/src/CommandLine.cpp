/*
 * Turns the argument list into the fields of CommandLine and hands each option that names a
 * setting to Settings. Parse walks the arguments once, splits each into a name and an optional
 * "=VALUE", and lets the matching branch decide whether to consume the following argument. The
 * first mistake ends the walk with one line in p_error, and what was stored before it stays.
 * Settings must be defined before Parse and Usage run: Parse asks which names are settings, and
 * Usage lists them.
 */
#include "app/src/CommandLine.h"

#include <climits>

#include "engine/io/Settings.h"

namespace sky {
namespace {

// Negative counts are refused, so the -1 that stands for "no --frames given" can't be typed in.
// The number is read as a long long and compared with LONG_MAX because long is narrower on some
// platforms. On failure p_out keeps its value.
bool ParseCount(const std::string& p_text, long& p_out) {
  long long count = 0;
  if (!Settings::ParseWhole(p_text, count) || count < 0 || count > LONG_MAX) return false;
  p_out = static_cast<long>(count);
  return true;
}

/// A flag alone is on; with "=VALUE" it takes true or false.
bool ParseFlag(const std::string& p_name, bool p_hasValue, const std::string& p_value, bool& p_out,
               std::string* p_error) {
  if (!p_hasValue || p_value == "true") p_out = true;
  else if (p_value == "false") p_out = false;
  else {
    *p_error = "--" + p_name + " got \"" + p_value + "\", takes true or false (or nothing)";
    return false;
  }
  return true;
}

}  // namespace

// The options above are spelled out by hand and must follow Parse; the settings' part comes from
// their definitions.
std::string CommandLine::Usage() {
  return "usage: skysplit [options]\n"
         "  --headless          run without a window (fixed 1/60 s frames)\n"
         "  --script FILE|-     with --headless: run the commands in FILE (- for standard input)\n"
         "  --frames N          with --headless and no script: run N frames, then quit\n"
         "  --screenshot FILE   render a frame to FILE (PNG) after the frames, then quit\n"
         "  --dump-save FILE    print the deciphered XML of a save file\n"
         "  --record FILE       write the run's replay (seed, record, every input) to FILE at the end\n"
         "  --replay FILE       play a replay, windowed or with --headless, and stop where it ends\n"
         "  --dump FILE         write the scene's state to FILE when the run ends\n"
         "  --help              this text\n"
         "settings (also from the environment):\n" +
         Settings::Instance().Help();
}

bool CommandLine::Parse(const std::vector<std::string>& p_args, std::string* p_error) {
  // The lambda next below advances i as well, so an argument taken as a value is not looked at
  // again as an option.
  for (size_t i = 0; i < p_args.size(); ++i) {
    const std::string& arg = p_args[i];
    if (arg.rfind("--", 0) != 0) {
      *p_error = "unexpected argument \"" + arg + "\"";
      return false;
    }
    std::string name = arg.substr(2);
    std::string value;
    bool hasValue = false;
    // Only the first "=" splits: --data-dir=a=b gives the name data-dir and the value a=b.
    // "--frames=" counts as having a value, an empty one.
    if (const size_t eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
      hasValue = true;
    }
    // Fetches the value: the part after "=" if there was one, otherwise the following argument as
    // it stands, even when it begins with dashes.
    auto next = [&]() -> bool {
      if (hasValue) return true;
      if (i + 1 >= p_args.size()) {
        *p_error = "--" + name + " needs a value";
        return false;
      }
      value = p_args[++i];
      return true;
    };
    // The options naming a file: an empty name is a mistake, never "no file".
    auto file = [&](std::string& p_out) -> bool {
      if (!next()) return false;
      if (value.empty()) {
        *p_error = "--" + name + " got \"\", takes a file name" + (name == "script" ? " (or - for standard input)" : "");
        return false;
      }
      p_out = value;
      return true;
    };
    // The flags never call next, so a value must be joined with "=". In "--headless false" the
    // second word is left over and refused as an unexpected argument.
    if (name == "headless") { if (!ParseFlag(name, hasValue, value, headless, p_error)) return false; }
    else if (name == "help") { if (!ParseFlag(name, hasValue, value, help, p_error)) return false; }
    else if (name == "script") { if (!file(script)) return false; }
    else if (name == "screenshot") { if (!file(screenshot)) return false; }
    else if (name == "dump-save") { if (!file(dumpSave)) return false; }
    else if (name == "record") { if (!file(record)) return false; }
    else if (name == "replay") { if (!file(replay)) return false; }
    else if (name == "dump") { if (!file(dump)) return false; }
    else if (name == "frames") {
      if (!next()) return false;
      if (!ParseCount(value, frames)) {
        *p_error = "--frames got \"" + value + "\", takes a whole number 0 to " + std::to_string(LONG_MAX);
        return false;
      }
    } else if (Settings::Instance().IsDefined(name)) {
      // A setting given bare is a switch that turns on.
      if (!hasValue && (i + 1 >= p_args.size() || p_args[i + 1].rfind("--", 0) == 0)) value = "true";
      else if (!next()) return false;
      // The value is stored here without a check of its own; App::Main does that before the start.
      // So a bare --seed is stored as "true" and refused there, as it is no whole number.
      Settings::Instance().Set(name, value);
    } else {
      *p_error = "unknown option --" + name + " (skysplit --help lists them)";
      return false;
    }
  }
  // Checked after the loop, so --script and --headless may come in either order.
  if (!script.empty() && !headless) {
    *p_error = "--script needs --headless";
    return false;
  }
  return true;
}

}  // namespace sky
