// Runs a program to its end with a chosen environment and collects what it
// wrote; standard input is /dev/null, so the program has no terminal.
#pragma once

#include <string>
#include <vector>

struct Finished {
  int exit_status = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

// `environment` entries are NAME=value; nothing else is passed on. With an
// `output_file`, standard output goes there instead of into `out`.
Finished RunToEnd(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                  const std::string& output_file = "");
