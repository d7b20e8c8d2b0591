// Captions with `&` and what every widget set shows of them: the one table
// each widget set's peers are checked against.
#pragma once

#include <string>

struct AccessKeyCase {
  const char* name;
  std::string caption;
  std::string shown;
  char32_t key;  // 0 for none
};

inline const AccessKeyCase kAccessKeyCases[] = {
    {"Plain", "Weiter", "Weiter", 0},
    {"KeyFirst", "&Weiter", "Weiter", U'W'},
    {"KeyInside", "Wei&ter", "Weiter", U't'},
    {"DoubledShowsOne", "Frage && Antwort", "Frage & Antwort", 0},
    {"DoubledThenKey", "A&&&B", "A&B", U'B'},
    {"KeyBeyondAscii",
     "&\xC3\x9C"
     "bung",
     "\xC3\x9C"
     "bung",
     U'\u00DC'},
};
