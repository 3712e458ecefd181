#include <cstdio>
#include <exception>

#include "app/src/App.h"

int main(int argc, char** argv) {
  // A fault that escapes the game (a manager the boot never provided) ends the run with its
  // message instead of an abort without one.
  try {
    return sky::App::Main(argc, argv);
  } catch (const std::exception& p_error) {
    std::fprintf(stderr, "skysplit: %s\n", p_error.what());
    return 1;
  }
}
