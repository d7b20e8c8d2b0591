// Mouse clicks as terminals report them: a press and a release of the left
// button on a cell (counted from 0), in the old X10 form (button and cell as
// bytes offset by 32, the cell counted from 1, release as button 3) or in
// the SGR form (decimal numbers, release with a final 'm').
#pragma once

#include <string>

namespace mouse_reports {

inline std::string X10(int button, int column, int line) {
  return std::string("\x1b[M") + static_cast<char>(32 + button) + static_cast<char>(33 + column) +
         static_cast<char>(33 + line);
}

inline std::string X10Click(int column, int line) { return X10(0, column, line) + X10(3, column, line); }

inline std::string SgrClick(int column, int line) {
  const std::string cell = std::to_string(column + 1) + ";" + std::to_string(line + 1);
  return "\x1b[<0;" + cell + "M\x1b[<0;" + cell + "m";
}

}  // namespace mouse_reports
