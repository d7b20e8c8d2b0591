/*
 * Hands the command line to the application object, then runs the quiz.
 */
#include "project1.h"
#include "toolkit/forms.h"

int main(int argc, char* argv[]) {
  toolkit::Application->SetCommandLine(argc, argv);
  project1::Main();
  return 0;
}
