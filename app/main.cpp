#include <cstdio>

int main() {
  std::fputs(
      "Plyfold's window is not built yet: the estimating libraries and their tests are all this "
      "build has.\n",
      stderr);
  return 1;
}
