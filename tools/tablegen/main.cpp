// tablegen FOLDER: writes the seven shipped tables into FOLDER (assets/Config in the source tree).
// tablegen --summary: prints what the level curve asks of the planned player.
#include <cstdio>
#include <string>

#include "tools/tablegen/TableGenerator.h"

int main(int p_argc, char** p_argv) {
  if (p_argc != 2) {
    std::fprintf(stderr, "usage: tablegen FOLDER | tablegen --summary\n");
    return 2;
  }
  std::string argument = p_argv[1];
  if (argument == "--summary") {
    std::fputs(sky::tablegen::TableGenerator::Summary().c_str(), stdout);
    return 0;
  }
  std::string error;
  if (!sky::tablegen::TableGenerator::WriteAll(argument, &error)) {
    std::fprintf(stderr, "tablegen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
