#include "app/src/App.h"

int main(int argc, char** argv) { return sky::App::Main(argc, argv); }
