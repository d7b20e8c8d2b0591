#include "project1.h"

int main() {
  project1::Main();
  return 0;
}
