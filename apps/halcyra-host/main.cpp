#include <cstdio>

int main() {
  std::puts("halcyra-host");
  return 0;
}
