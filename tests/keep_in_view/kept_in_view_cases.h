// The table of keep-in-view cases (cases.txt), read for the C++ tests; the
// web page's test reads the same file under Node.
#pragma once

#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

struct KeptInViewCase {
  std::string name;
  int start = 0;
  int length = 0;
  int area_start = 0;
  int area_length = 0;
  int kept = 0;
  friend void PrintTo(const KeptInViewCase& given, std::ostream* out) { *out << given.name; }
};

// Every case of the file; a file that cannot be read, or a line that is not
// a case, stops the test run.
inline std::vector<KeptInViewCase> KeptInViewCases() {
  std::ifstream file(QUIZ_KEPT_IN_VIEW_CASES);
  if (!file) throw std::runtime_error("cannot read " QUIZ_KEPT_IN_VIEW_CASES);
  std::vector<KeptInViewCase> cases;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    KeptInViewCase given;
    std::string rest;
    if (!(words >> given.name >> given.start >> given.length >> given.area_start >> given.area_length >> given.kept) ||
        (words >> rest)) {
      throw std::runtime_error("not a case in " QUIZ_KEPT_IN_VIEW_CASES ": " + line);
    }
    cases.push_back(given);
  }
  return cases;
}

inline std::string CaseName(const KeptInViewCase& given) { return given.name; }
