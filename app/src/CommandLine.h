#pragma once
// The program's command line: flags, options that are settings, and the usage text.
#include <string>
#include <vector>

namespace sky {

struct CommandLine {
  bool headless = false;
  bool help = false;
  std::string script;      // "-" for standard input
  std::string screenshot;  // take one after the frames, then quit
  std::string dumpSave;
  std::string record;      // write the run's replay here when it ends
  std::string replay;      // play this replay instead of the devices
  std::string dump;        // write the scene's state (as the script's dump) here when the run ends
  long frames = -1;        // headless without a script: how many frames (-1: until quit)

  /// Fills from argv; options that name settings go to Settings. False with p_error on bad input.
  bool Parse(const std::vector<std::string>& p_args, std::string* p_error);
  static std::string Usage();
};

}  // namespace sky
