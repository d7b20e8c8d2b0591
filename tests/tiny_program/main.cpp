/*
 * Hands the command line to the application, then runs greeting.
 */
#include "greeting.h"
#include "toolkit/forms.h"

int main(int argc, char* argv[]) {
  toolkit::Application->SetCommandLine(argc, argv);
  greeting::Run();
  return 0;
}
