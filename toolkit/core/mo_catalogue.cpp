/*
 * Parses a binary message catalogue into a map from English text to translation and installs it as
 * the one Tr consults. Reader reads 32-bit words in the byte order the magic number shows, and
 * returns table strings only when they lie inside the bytes. The constructor takes a catalogue
 * whole or not at all. UseMoCatalogue keeps it in a function-local static that a plain-function
 * lookup reads.
 */
#include "toolkit/platform/mo_catalogue.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "toolkit/platform/translation.h"
#include "toolkit/platform/utf8.h"

namespace toolkit {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<std::uint32_t> Word(std::size_t at) const {
    // Tested in this order so that size - at cannot wrap when at lies past the end.
    if (at > bytes_.size() || bytes_.size() - at < 4) return std::nullopt;
    const auto byte = [&](std::size_t i) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at + i]));
    };
    // Bytes 01 02 03 04 read as 0x04030201 little-endian, 0x01020304 otherwise.
    if (little_endian_) return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    return byte(3) | byte(2) << 8 | byte(1) << 16 | byte(0) << 24;
  }

  // The file's byte order, from its magic number; false where it has none.
  bool ReadMagic() {
    const std::optional<std::uint32_t> magic = Word(0);
    // The magic is read little-endian first; a file in the other order shows the byte-reversed
    // value, so every later read flips. A second call would flip it back.
    if (magic == kSwappedMagic) little_endian_ = !little_endian_;
    return magic == kMagic || magic == kSwappedMagic;
  }

  // The string of the table entry `index` in the table at `table`: its
  // length and place, which must lie wholly inside the file.
  std::optional<std::string_view> String(std::uint32_t table, std::uint32_t index) const {
    // Each entry is 8 bytes, length then offset, computed in size_t rather than 32 bits.
    const std::size_t entry = static_cast<std::size_t>(table) + static_cast<std::size_t>(index) * 8;
    const std::optional<std::uint32_t> length = Word(entry);
    const std::optional<std::uint32_t> offset = Word(entry + 4);
    // The test is <=, so at least one byte must follow the string inside the file.
    if (!length || !offset || *offset > bytes_.size() || bytes_.size() - *offset <= *length) return std::nullopt;
    return bytes_.substr(*offset, *length);
  }

 private:
  std::string_view bytes_;
  bool little_endian_ = true;
};

MoCatalogue& CatalogueInUse() {
  static MoCatalogue catalogue;
  return catalogue;
}

const char* FindInCatalogueInUse(const char* english) { return CatalogueInUse().Find(english); }

bool DeclaresUtf8(std::string_view header) {
  return header.find("charset=UTF-8") != std::string_view::npos ||
         header.find("charset=utf-8") != std::string_view::npos;
}

}  // namespace

MoCatalogue::MoCatalogue(std::string_view bytes) {
  Reader reader(bytes);
  // Every early return leaves entries_ empty, so Find answers nullptr and Tr keeps the English.
  if (!reader.ReadMagic()) return;
  const std::optional<std::uint32_t> revision = reader.Word(4);
  const std::optional<std::uint32_t> count = reader.Word(8);
  const std::optional<std::uint32_t> originals = reader.Word(12);
  const std::optional<std::uint32_t> translations = reader.Word(16);
  if (!revision || (*revision >> 16) != 0 || !count || !originals || !translations) return;
  std::unordered_map<std::string, std::string> entries;
  for (std::uint32_t index = 0; index < *count; ++index) {
    const std::optional<std::string_view> english = reader.String(*originals, index);
    const std::optional<std::string_view> translated = reader.String(*translations, index);
    // One bad entry drops the whole catalogue, not only that entry.
    if (!english || !translated || !IsValidUtf8(*translated)) return;
    // For a repeated English text, emplace keeps the first translation.
    entries.emplace(std::string(*english), std::string(*translated));
  }
  const auto header = entries.find("");
  // The header is the translation of the empty original; without it, or without a UTF-8 charset,
  // nothing is taken.
  if (header == entries.end() || !DeclaresUtf8(header->second)) return;
  entries_ = std::move(entries);
}

void UseMoCatalogue(MoCatalogue catalogue) {
  CatalogueInUse() = std::move(catalogue);
  UseMessageCatalogue(FindInCatalogueInUse);
}

const char* MoCatalogue::Find(const char* english) const {
  const auto entry = entries_.find(english);
  // The pointer lives only as long as these entries; a later UseMoCatalogue replaces them, so
  // callers copy at once, as Tr does.
  return entry != entries_.end() ? entry->second.c_str() : nullptr;
}

}  // namespace toolkit
