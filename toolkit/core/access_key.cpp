/*
 * Strips access-key marks from a caption: "&&" shows one '&', and a lone '&' marks the following
 * character, whose code point becomes the key.
 */
#include "toolkit/platform/access_key.h"

#include "toolkit/platform/utf8.h"

namespace toolkit {

MarkedCaption ReadMarkedCaption(std::string_view caption) {
  MarkedCaption marked;
  for (std::size_t at = 0; at < caption.size();) {
    if (caption[at] != '&') {
      const std::size_t length = DecodeUtf8(caption, at).length;
      marked.shown.append(caption.substr(at, length));
      at += length;
      continue;
    }
    ++at;
    if (at == caption.size()) break;
    if (caption[at] == '&') {
      marked.shown.push_back('&');
      ++at;
      continue;
    }
    // Only the first mark sets the key. The marked character is not consumed here, so the next
    // pass still shows it.
    if (marked.key == 0) marked.key = DecodeUtf8(caption, at).code;
  }
  return marked;
}

}  // namespace toolkit
