/*
 * Creates the three quiz windows on the application object, Form1 first, and then runs its event
 * loop.
 */
#include "project1.h"

#include "toolkit/forms.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"

namespace project1 {

void Main() {
  toolkit::RequireDerivedFormResource = true;
  toolkit::Application->Initialize();
  toolkit::Application->CreateForm(Unit1::Form1);
  toolkit::Application->CreateForm(Unit2::Form2);
  toolkit::Application->CreateForm(Unit3::Form3);
  toolkit::Application->Run();
}

}  // namespace project1
