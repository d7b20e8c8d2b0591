// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// The program's own words in the player's language: the toolkit's key hints,
// notes, error lines and help. The texts of the program written on the
// toolkit (captions, questions, answers, the notices' texts) never pass
// through here: its windows and handlers give them exactly as they are.
//
// The sentences are written in English in the code, marked with Tr() so that
// xgettext finds them; a platform names the catalogue that translates them.
// Where there is no catalogue, or no entry in it, the English sentence shows.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace toolkit {

// Looks an English sentence up; returns it translated (UTF-8), or nullptr
// where the catalogue has no entry for it.
using MessageCatalogue = const char* (*)(const char* english);

// The platform's catalogue; nullptr puts back English.
void UseMessageCatalogue(MessageCatalogue catalogue);

// The sentence in the player's language, as UTF-8.
std::string Tr(const char* english);

// The language of the catalogue in use, as its header names it ("de"), or
// "en" where the English sentences show.
std::string MessageLanguage();

// A translated pattern with its values put in: "%s" takes the next value,
// "%2$s" the second, "%%" is one '%'. Positions let a language order the
// values its own way.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// A UTF-8 text as the console shows it: in the character set of the
// C library's character locale where one is set, as it is otherwise.
std::string ConsoleText(std::string_view utf8);

}  // namespace toolkit
