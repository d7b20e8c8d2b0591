// The toolkit's platform side (widget sets, the core, tests): not meant for programs.
// The one rule for `&` in the captions of buttons, groups and answers, the
// toolkit's convention on Windows: `&` marks the character after it as the
// access key and is not shown, `&&` shows one `&`. A window's title and a
// label's text are shown as they are written.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

struct MarkedCaption {
  std::string shown;  // UTF-8, without the marks
  char32_t key = 0;   // the access key's character as shown; 0 for none
};

// The first `&` that marks a character names the key; a later one is only
// taken out. A `&` at the very end marks nothing and is not shown.
MarkedCaption ReadMarkedCaption(std::string_view caption);

}  // namespace toolkit
