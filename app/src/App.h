#pragma once
// The program: reads the command line, picks the backend and runs the frame loop.
namespace sky {

class App {
 public:
  static int Main(int p_argc, char** p_argv);
};

}  // namespace sky
