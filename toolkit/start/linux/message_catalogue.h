// The Linux program's words in the player's language, chosen by GNU gettext's
// rules: the locale of LC_ALL, LC_MESSAGES or LANG (the first one set) must
// be one the system has and not "C" (nor "C.UTF-8"); then LANGUAGE's list, or else that
// locale's name, names the languages to try in order. The catalogue
// <domain>.mo of the first that has one, in <folder>/<language>/LC_MESSAGES,
// is read and checked whole before any of it is used.
#pragma once

#include <string>
#include <vector>

namespace toolkit::linux_start {

// The folder of the catalogues: TEXTDOMAINDIR where it is set, otherwise
// share/locale beside the folder of the running program (so that /usr/bin,
// an unpacked package and the build tree each find their own).
std::string CatalogueFolder(const std::string& running_program, const std::string& textdomaindir);

// The names gettext tries for one language, most specific first:
// "de_DE.UTF-8@euro" gives de_DE.UTF-8@euro, de_DE.utf8@euro, de_DE@euro,
// de.UTF-8@euro, ..., de_DE.UTF-8, de_DE.utf8, de_DE, de.UTF-8, de.utf8, de.
std::vector<std::string> CatalogueNames(const std::string& language);

// The languages to try: `language_list` (LANGUAGE) where the messages'
// `locale` is a real one, else the locale alone; none for "C", "C.<codeset>"
// and "POSIX".
std::vector<std::string> LanguagesToTry(const std::string& locale, const std::string& language_list);

// Takes the locale's language and character set from the environment and
// makes the toolkit's words come from the catalogue of `domain`.
void UseGettextCatalogue(const std::string& domain);

}  // namespace toolkit::linux_start
