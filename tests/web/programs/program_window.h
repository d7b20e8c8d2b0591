// What the browser tests' own programs share: a started application with its
// one window made in code, and controls put into that window at a place.
#pragma once

#include <memory>

#include "toolkit/forms.h"

inline toolkit::TForm& StartWithWindow(int argc, char* argv[], const char* caption, const toolkit::TRect& bounds) {
  toolkit::Application->SetCommandLine(argc, argv);
  toolkit::Application->Initialize();
  toolkit::TForm* form = nullptr;
  toolkit::Application->CreateForm(form);
  form->SetCaption(caption);
  form->SetBounds(bounds);
  return *form;
}

template <class T>
T& AddControl(toolkit::TForm& form, const toolkit::TRect& bounds) {
  T& control = form.InsertComponent(std::make_unique<T>());
  control.SetParent(&form);
  control.SetBounds(bounds);
  return control;
}
