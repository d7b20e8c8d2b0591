// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// A compiled gettext catalogue (.mo) read from bytes the program carries, for
// platforms whose C library has no gettext (Windows, the page). A catalogue
// that is damaged anywhere, is cut off or is not UTF-8 holds no entry at all,
// so that the English sentences show rather than garbled ones.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace toolkit {

class MoCatalogue {
 public:
  MoCatalogue() = default;
  explicit MoCatalogue(std::string_view bytes);

  // The translation of `english` (the header for ""), or nullptr.
  const char* Find(const char* english) const;
  bool Empty() const { return entries_.empty(); }

 private:
  std::unordered_map<std::string, std::string> entries_;
};

// Makes the toolkit's words come from `catalogue`, kept until the next call.
void UseMoCatalogue(MoCatalogue catalogue);

}  // namespace toolkit
