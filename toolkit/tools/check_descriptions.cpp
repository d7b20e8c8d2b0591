// Usage: check_descriptions RESOURCE=FILE...
// Run by the build on each program's window descriptions (toolkit_add_program):
// reads each one and builds it into a window on the in-memory widget set, as
// the program does when it creates the window, so that a description that
// cannot be read or built stops the build with the program's own message (the
// resource, the line and what was expected) instead of reaching the player.
//
// The window classes are the program's, which this tool does not hold: the
// window is built on a stand-in of the class the description names that
// takes every handler the description names. Whether the program's class
// has those members and handlers is told by the program's start and its
// tests.
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/platform/description.h"
#include "toolkit/forms.h"

namespace {

// The window class a description names, holding a do-nothing handler for each
// name the description gives a property as a word.
class StandInForm : public toolkit::TForm {
 public:
  explicit StandInForm(const toolkit::ObjectDescription& description) : class_name_(description.class_name) {
    CollectWords(description);
  }

  std::string ClassName() const override { return class_name_; }

  void DeclarePublished(toolkit::TPublished& published) override {
    for (const std::string& word : words_) published.Method(word, this, &StandInForm::Ignore);
  }

 private:
  void CollectWords(const toolkit::ObjectDescription& object) {
    for (const toolkit::PropertyAssignment& property : object.properties) {
      if (const auto* word = std::get_if<toolkit::Identifier>(&property.value)) words_.push_back(word->name);
    }
    for (const toolkit::ObjectDescription& child : object.children) CollectWords(child);
  }

  void Ignore(toolkit::TObject*) {}

  std::string class_name_;
  std::vector<std::string> words_;
};

// Reads and builds one description; false (and the reason on stderr, as
// "FILE:LINE: error: ...", which editors jump to) where it fails.
bool Check(const std::string& resource, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (!(in && text << in.rdbuf())) {
    std::cerr << file << ": error: cannot read the description " << resource << "\n";
    return false;
  }
  try {
    const toolkit::ObjectDescription description = toolkit::ParseDescription(resource, text.str());
    StandInForm form(description);
    toolkit::BuildForm(form, resource, description);
  } catch (const toolkit::EDescriptionError& error) {
    std::cerr << file << ":" << error.Line() << ": error: " << error.what() << "\n";
    return false;
  } catch (const std::exception& error) {
    std::cerr << file << ": error: " << resource << ": " << error.what() << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::cerr << "usage: check_descriptions RESOURCE=FILE...\n";
    return 2;
  }
  toolkit::Application->Initialize();
  bool all_good = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const auto equals = argument.find('=');
    if (equals == std::string_view::npos || equals == 0) {
      std::cerr << "check_descriptions: '" << argument << "' is not RESOURCE=FILE\n";
      return 2;
    }
    if (!Check(std::string(argument.substr(0, equals)), std::string(argument.substr(equals + 1)))) all_good = false;
  }
  return all_good ? 0 : 1;
}
