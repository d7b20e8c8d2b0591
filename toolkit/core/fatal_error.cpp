#include "toolkit/platform/fatal_error.h"

#include <cstdio>
#include <string>

#include "toolkit/platform/translation.h"
#include "toolkit/platform/utf8.h"

namespace toolkit {

namespace {

// The program's name comes from its file name, which anyone can choose: its
// control characters (and bytes that are no character, which an 8-bit
// terminal may take for one) become '?', so that no escape sequence in it
// reaches the terminal.
std::string Printable(std::string_view name) {
  std::string printable;
  for (std::size_t at = 0; at < name.size();) {
    const Utf8Character character = DecodeUtf8(name, at);
    const bool control = character.code < 0x20 || (character.code >= 0x7F && character.code <= 0x9F);
    if (control || !character.well_formed) {
      printable.push_back('?');
    } else {
      printable.append(name.substr(at, character.length));
    }
    at += character.length;
  }
  return printable;
}

}  // namespace

void WriteFatalError(std::string_view program, std::string_view message) {
  // TRANSLATORS: the program's name, then what went wrong; the whole line
  // stays one line.
  const std::string line = ConsoleText(Fill(Tr("%s: error: %s"), {Printable(program), message}) + "\n");
  std::fflush(stderr);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace toolkit
