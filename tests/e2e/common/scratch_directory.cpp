/*
 * Makes a uniquely named directory under the system's temporary directory, deletes it with
 * everything in it on destruction, and reads a file in it whole.
 */
#include "scratch_directory.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace e2e {

ScratchDirectory::ScratchDirectory(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp fills in the six X's in place; on failure path_ stays empty, so Made() is false and
  // nothing is removed.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDirectory::Contents(const std::string& name) const {
  std::ifstream file(PathOf(name));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace e2e
