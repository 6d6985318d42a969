// Calls the leaky plug-in once through the stand-in loader and exits; the leak
// report at exit is what the test reads.
#include <cstdio>

#include "loader.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: leak_canary PLUGIN\n");
    return 2;
  }
  standin::Plugin plugin(argv[1]);
  standin::call(plugin, {});
  return 0;
}
