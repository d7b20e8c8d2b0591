/*
 * Finds the player's gettext catalogue and hands it to the toolkit. UseGettextCatalogue takes the
 * locale from the environment. LanguagesToTry turns it into languages, and CatalogueNames expands
 * each language into the folder names gettext would try, most specific first. ReadCatalogue then
 * reads the files in that order, and the first one that gives a non-empty MoCatalogue goes to
 * UseMoCatalogue, ending the search. When no name has a usable file, no catalogue is installed and
 * nothing reports it.
 */
#include "message_catalogue.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "toolkit/platform/running_program.h"
#include "toolkit/platform/mo_catalogue.h"

namespace toolkit::linux_start {

namespace {

// gettext's normal form of a codeset: letters in lower case and digits, the
// rest left out ("UTF-8" is "utf8"; "ISO-8859-1" is "iso88591").
std::string NormalisedCodeset(const std::string& codeset) {
  std::string normal;
  bool only_digits = true;
  for (const char c : codeset) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) continue;
    only_digits = only_digits && std::isdigit(static_cast<unsigned char>(c)) != 0;
    normal.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  // A codeset of digits alone gets "iso" put before it, so "8859-1" becomes "iso88591" and "UTF-8"
  // stays "utf8".
  return only_digits ? "iso" + normal : normal;
}

std::optional<MoCatalogue> ReadCatalogue(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  MoCatalogue catalogue(bytes);
  // A file that opens but gives an empty catalogue counts as missing, so the search goes on to the
  // next name.
  if (catalogue.Empty()) return std::nullopt;
  return catalogue;
}

}  // namespace

std::string CatalogueFolder(const std::string& running_program, const std::string& textdomaindir) {
  // Without TEXTDOMAINDIR, "/usr/bin/game" gives "/usr/share/locale": the folder two levels up.
  if (!textdomaindir.empty()) return textdomaindir;
  const std::filesystem::path program(running_program);
  return (program.parent_path().parent_path() / "share" / "locale").string();
}

std::vector<std::string> CatalogueNames(const std::string& language) {
  // language[_territory][.codeset][@modifier]
  const std::size_t at = language.find('@');
  // Each part keeps its separator ("@euro", ".UTF-8" without the dot, "_DE"), so names are rebuilt
  // by plain concatenation; a missing separator leaves npos, and substr(0, npos) keeps the whole
  // string.
  const std::string modifier = at == std::string::npos ? "" : language.substr(at);
  const std::string before_modifier = language.substr(0, at);
  const std::size_t dot = before_modifier.find('.');
  const std::string codeset = dot == std::string::npos ? "" : before_modifier.substr(dot + 1);
  const std::string before_codeset = before_modifier.substr(0, dot);
  const std::size_t underscore = before_codeset.find('_');
  const std::string territory = underscore == std::string::npos ? "" : before_codeset.substr(underscore);
  const std::string base = before_codeset.substr(0, underscore);

  std::vector<std::string> codesets;
  if (!codeset.empty()) {
    codesets.push_back("." + codeset);
    // A named string, not "." + a temporary: GCC 12 warns wrongly
    // (-Wrestrict) about a literal put before a temporary string.
    const std::string normalised = NormalisedCodeset(codeset);
    if (normalised != codeset) codesets.push_back("." + normalised);
  }
  // The empty codeset comes last, so every name is tried with its codeset first and then without
  // one.
  codesets.emplace_back();
  std::vector<std::string> territories{territory};
  if (!territory.empty()) territories.emplace_back();
  std::vector<std::string> modifiers{modifier};
  if (!modifier.empty()) modifiers.emplace_back();

  std::vector<std::string> names;
  // The modifier is the outermost loop, so every name with the modifier comes before any name
  // without it, and the territory is dropped before the modifier is.
  for (const std::string& with_modifier : modifiers) {
    for (const std::string& with_territory : territories) {
      for (const std::string& with_codeset : codesets) {
        const std::string name = base + with_territory + with_codeset + with_modifier;
        // A name already listed is not added again, so each name keeps its first and most specific
        // place.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      }
    }
  }
  return names;
}

std::vector<std::string> LanguagesToTry(const std::string& locale, const std::string& language_list) {
  const std::string name = locale.substr(0, locale.find('.'));
  // "C.UTF-8" cuts down to "C" and gives no languages; an empty name is what a missing locale
  // leaves.
  if (name.empty() || name == "C" || name == "POSIX") return {};
  if (language_list.empty()) return {locale};
  std::vector<std::string> languages;
  std::size_t start = 0;
  // The `<=` lets the item after the last colon be read; empty items from "::" or a leading or
  // trailing colon are skipped, so "de::fr:" gives de, fr.
  while (start <= language_list.size()) {
    const std::size_t end = std::min(language_list.find(':', start), language_list.size());
    if (end > start) languages.push_back(language_list.substr(start, end - start));
    start = end + 1;
  }
  return languages;
}

void UseGettextCatalogue(const std::string& domain) {
  // An empty name makes setlocale take the locale from LC_ALL, LC_MESSAGES or LANG; null means the
  // system lacks it, and then no language is tried.
  const char* messages_locale = std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  const std::filesystem::path folder = CatalogueFolder(RunningProgramPath(), Environment("TEXTDOMAINDIR"));
  const std::string file_name = domain + ".mo";
  for (const std::string& language :
       LanguagesToTry(messages_locale != nullptr ? messages_locale : "", Environment("LANGUAGE"))) {
    for (const std::string& name : CatalogueNames(language)) {
      if (std::optional<MoCatalogue> found = ReadCatalogue(folder / name / "LC_MESSAGES" / file_name)) {
        UseMoCatalogue(std::move(*found));
        return;
      }
    }
  }
}

}  // namespace toolkit::linux_start
