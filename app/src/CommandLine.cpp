#include "app/src/CommandLine.h"

#include <cstdlib>

#include "engine/io/Settings.h"

namespace sky {
namespace {

bool ParseCount(const std::string& p_text, long& p_out) {
  if (p_text.empty()) return false;
  char* end = nullptr;
  p_out = std::strtol(p_text.c_str(), &end, 10);
  return *end == '\0' && p_out >= 0;
}

}  // namespace

std::string CommandLine::Usage() {
  return "usage: skysplit [options]\n"
         "  --headless          run without a window (fixed 1/60 s frames)\n"
         "  --script FILE|-     with --headless: run the commands in FILE (- for standard input)\n"
         "  --frames N          with --headless and no script: run N frames, then quit\n"
         "  --screenshot FILE   render a frame to FILE (PNG) after the frames, then quit\n"
         "  --dump-save FILE    print the deciphered XML of a save file\n"
         "  --help              this text\n"
         "settings (also from the environment):\n" +
         Settings::Instance().Help();
}

bool CommandLine::Parse(const std::vector<std::string>& p_args, std::string* p_error) {
  for (size_t i = 0; i < p_args.size(); ++i) {
    const std::string& arg = p_args[i];
    if (arg.rfind("--", 0) != 0) {
      *p_error = "unexpected argument \"" + arg + "\"";
      return false;
    }
    std::string name = arg.substr(2);
    std::string value;
    bool hasValue = false;
    if (const size_t eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
      hasValue = true;
    }
    auto next = [&]() -> bool {
      if (hasValue) return true;
      if (i + 1 >= p_args.size()) {
        *p_error = "--" + name + " needs a value";
        return false;
      }
      value = p_args[++i];
      return true;
    };
    if (name == "headless") headless = true;
    else if (name == "help") help = true;
    else if (name == "script") { if (!next()) return false; script = value; }
    else if (name == "screenshot") { if (!next()) return false; screenshot = value; }
    else if (name == "dump-save") { if (!next()) return false; dumpSave = value; }
    else if (name == "frames") {
      if (!next()) return false;
      if (!ParseCount(value, frames)) {
        *p_error = "--frames needs a count, not \"" + value + "\"";
        return false;
      }
    } else if (Settings::Instance().IsDefined(name)) {
      // A setting given bare is a switch that turns on.
      if (!hasValue && (i + 1 >= p_args.size() || p_args[i + 1].rfind("--", 0) == 0)) value = "true";
      else if (!next()) return false;
      Settings::Instance().Set(name, value);
    } else {
      *p_error = "unknown option --" + name;
      return false;
    }
  }
  if (!script.empty() && !headless) {
    *p_error = "--script needs --headless";
    return false;
  }
  return true;
}

}  // namespace sky
