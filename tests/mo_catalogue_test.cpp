// The compiled catalogue the Windows program and the page carry: read in
// either byte order, and holding nothing at all where any part of it is
// damaged, cut off or not UTF-8, so that English shows instead.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/platform/mo_catalogue.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The entry with an empty original is the header, whose charset the reader checks; the
// DeclaredLatin1 and NoHeader cases change only this entry.
const Entries kGerman{{"", "Language: de\nContent-Type: text/plain; charset=UTF-8\n"},
                      {"close window",
                       "Fenster schlie\xc3\x9f"
                       "en"},
                      {"unknown error", "unbekannter Fehler"}};

// Writes one 32-bit word in place, so the string must already reach at+4. For example, 28 becomes
// the bytes 28,0,0,0 little-endian or 0,0,0,28 big-endian.
void PutWord(std::string& bytes, std::size_t at, std::uint32_t word, bool little_endian) {
  for (int i = 0; i < 4; ++i) {
    const int shift = little_endian ? 8 * i : 8 * (3 - i);
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((word >> shift) & 0xff);
  }
}

// A catalogue as msgfmt lays it out: header, the two tables, the strings.
std::string Compiled(const Entries& entries, bool little_endian = true) {
  // The header takes 28 bytes, and each table entry takes 8 (length, then offset). For three
  // entries, originals start at 28, translations at 52 and the strings at 76.
  const auto count = static_cast<std::uint32_t>(entries.size());
  const std::uint32_t originals = 28;
  const std::uint32_t translations = originals + 8 * count;
  // Bytes 4 and 20 to 27 stay zero: revision 0 and no hash table.
  std::string bytes(translations + 8 * count, '\0');
  // The magic number of the .mo format; a reader that sees it in either order learns the file's
  // byte order.
  PutWord(bytes, 0, 0x950412de, little_endian);
  PutWord(bytes, 8, count, little_endian);
  PutWord(bytes, 12, originals, little_endian);
  PutWord(bytes, 16, translations, little_endian);
  for (std::uint32_t index = 0; index < count; ++index) {
    // Each entry's original string is followed by its translation.
    for (const bool translated : {false, true}) {
      const std::string& text = translated ? entries[index].second : entries[index].first;
      const std::uint32_t table = translated ? translations : originals;
      PutWord(bytes, table + 8 * index, static_cast<std::uint32_t>(text.size()), little_endian);
      // The offset is the current size, which is where the text appended next begins. The length
      // excludes the NUL added after it.
      PutWord(bytes, table + 8 * index + 4, static_cast<std::uint32_t>(bytes.size()), little_endian);
      bytes += text;
      bytes.push_back('\0');
    }
  }
  return bytes;
}

TEST(MoCatalogue, ReadsEitherByteOrder) {
  for (const bool little_endian : {true, false}) {
    const toolkit::MoCatalogue catalogue(Compiled(kGerman, little_endian));
    ASSERT_NE(catalogue.Find("close window"), nullptr) << little_endian;
    EXPECT_STREQ(catalogue.Find("close window"),
                 "Fenster schlie\xc3\x9f"
                 "en");
    EXPECT_STREQ(catalogue.Find("unknown error"), "unbekannter Fehler");
    EXPECT_EQ(catalogue.Find("a sentence it does not hold"), nullptr);
  }
}

// If the file cannot be opened, bytes stays empty, and the ASSERT fails with the path printed.
TEST(MoCatalogue, ReadsTheProgramsOwnGermanCatalogue) {
  std::ifstream file(QUIZ_GERMAN_CATALOGUE, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const toolkit::MoCatalogue catalogue(bytes);
  ASSERT_NE(catalogue.Find("unknown error"), nullptr) << QUIZ_GERMAN_CATALOGUE;
  EXPECT_STREQ(catalogue.Find("unknown error"), "unbekannter Fehler");
}

struct DamageCase {
  std::string name;
  // A function, so each case builds its bytes when the test runs.
  std::function<std::string()> bytes;
  friend void PrintTo(const DamageCase& given, std::ostream* out) { *out << given.name; }
};

class DamagedCatalogues : public ::testing::TestWithParam<DamageCase> {};

// A damaged catalogue must hold nothing at all, not just the entries that still read well.
TEST_P(DamagedCatalogues, HoldNothing) {
  const toolkit::MoCatalogue catalogue(GetParam().bytes());
  EXPECT_TRUE(catalogue.Empty());
  EXPECT_EQ(catalogue.Find("close window"), nullptr);
}

// Overwrites one little-endian word of an otherwise sound catalogue.
std::string WithWord(std::size_t at, std::uint32_t word) {
  std::string bytes = Compiled(kGerman);
  PutWord(bytes, at, word, true);
  return bytes;
}

// Cutting to 10 bytes ends inside the 28-byte header, and cutting to 40 ends inside the tables.
// Word 4 is the revision, 8 the entry count and 16 the translation table's offset. Word 32 is the
// first original's offset, so 0x7fffffff points past the end.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedCatalogues,
    ::testing::Values(DamageCase{"Empty", [] { return std::string(); }},
                      DamageCase{"NoCatalogueAtAll", [] { return std::string(200, '\xff'); }},
                      DamageCase{"CutOffInTheHeader", [] { return Compiled(kGerman).substr(0, 10); }},
                      DamageCase{"CutOffInTheTables", [] { return Compiled(kGerman).substr(0, 40); }},
                      DamageCase{"CutOffInTheLastString",
                                 [] {
                                   const std::string all = Compiled(kGerman);
                                   // Dropping three bytes leaves the last translation shorter than
                                   // its recorded length.
                                   return all.substr(0, all.size() - 3);
                                 }},
                      DamageCase{"WithoutTheLastNul",
                                 [] {
                                   const std::string all = Compiled(kGerman);
                                   // Every length still fits, but the last string lacks its
                                   // terminating NUL.
                                   return all.substr(0, all.size() - 1);
                                 }},
                      DamageCase{"AnotherRevision", [] { return WithWord(4, 0x00010000); }},
                      DamageCase{"MoreEntriesThanItHolds", [] { return WithWord(8, 0xffffffff); }},
                      DamageCase{"TableBeyondTheEnd", [] { return WithWord(16, 0xfffffff0); }},
                      DamageCase{"StringBeyondTheEnd", [] { return WithWord(28 + 4, 0x7fffffff); }},
                      DamageCase{"TranslationNotUtf8",
                                 [] {
                                   Entries entries = kGerman;
                                   // Bytes the reader must reject as not UTF-8, while the header
                                   // still declares UTF-8.
                                   entries[1].second =
                                       "Fenster schlie\xdf"
                                       "en";
                                   return Compiled(entries);
                                 }},
                      DamageCase{"DeclaredLatin1",
                                 [] {
                                   Entries entries = kGerman;
                                   // Valid strings, but the header names a charset other than
                                   // UTF-8.
                                   entries[0].second = "Language: de\nContent-Type: text/plain; charset=ISO-8859-1\n";
                                   return Compiled(entries);
                                 }},
                      DamageCase{"NoHeader", [] { return Compiled(Entries(kGerman.begin() + 1, kGerman.end())); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
