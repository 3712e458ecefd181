#include "app/src/App.h"

#include <cstdio>

namespace sky {

int App::Main(int, char**) {
  std::puts("skysplit");
  return 0;
}

}  // namespace sky
