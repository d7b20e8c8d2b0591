// A private directory for one test's sockets and logs, removed with
// everything in it when the test is done.
#pragma once

#include <string>

namespace e2e {

class ScratchDirectory {
 public:
  // Made under the system's temporary directory; `prefix` names what it is for.
  explicit ScratchDirectory(const std::string& prefix);
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  bool Made() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  std::string PathOf(const std::string& name) const { return path_ + "/" + name; }
  // What a file in it holds; empty if there is no such file.
  std::string Contents(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace e2e
