// The icon the Linux program carries (its MAINICON resource, an .ico file)
// and the window icon the Qt front end makes of it, both checked against the
// pictures rendered from the icon's SVG source by the build.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "ico_file.h"
#include "qt_widgetset.h"
#include "toolkit/forms.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/resources.h"

namespace {

// Listed in directory order, so reader image i is expected to be kCarriedSizes[i] pixels square;
// the window-icon tests walk the same list.
constexpr int kCarriedSizes[] = {256, 128, 64, 48, 32, 16};

// QUIZ_RENDERED_ICON_PATTERN comes from the build and holds a %1 placeholder that arg(size) fills
// with the pixel size.
QString RenderedPath(int size) { return QString(QUIZ_RENDERED_ICON_PATTERN).arg(size); }

// A missing or unreadable file gives a null QImage; the callers check isNull where a clear message
// matters.
QImage Rendered(int size) { return QImage(RenderedPath(size)); }

// Compared as Qt keeps pictures with transparency, so that an image read
// back through a QPixmap compares equal.
bool SamePixels(const QImage& a, const QImage& b) {
  return a.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
         b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A missing MAINICON gives an empty array, which the tests assert against before parsing.
QByteArray MainIcon() {
  const auto data = toolkit::FindRawDataResource("MAINICON");
  return data ? QByteArray(data->data(), static_cast<qsizetype>(data->size())) : QByteArray();
}

class ProgramIcon : public ::testing::Test {
 protected:
  // The Qt front end, which makes the program's icon every window's icon.
  void SetUp() override { toolkit::ResetApplication(toolkit::qt::CreateWidgetSet()); }
  // Clears the application so that the next test does not inherit this test's front end.
  void TearDown() override { toolkit::ResetApplication(nullptr); }
};

TEST_F(ProgramIcon, ResourceHoldsSixSizesAt32BitsEachThePictureRenderedFromTheSource) {
  QByteArray bytes = MainIcon();
  ASSERT_FALSE(bytes.isEmpty()) << "the program carries no MAINICON";
  // Read with Qt's own .ico reader, not with the front end's.
  QBuffer buffer(&bytes);
  // Qt's ico plugin exposes each directory entry as its own image, counted by imageCount and
  // chosen with jumpToImage.
  QImageReader reader(&buffer, "ico");
  ASSERT_EQ(reader.imageCount(), 6);
  for (int index = 0; index < 6; ++index) {
    const int size = kCarriedSizes[index];
    ASSERT_TRUE(reader.jumpToImage(index));
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), QSize(size, size)) << index;
    // Qt's ico reader records each entry's stored bit depth under this text key, so "32" shows
    // that every size was stored at 32 bits per pixel.
    EXPECT_EQ(image.text("_q_icoOrigDepth"), "32") << size;
    const QImage rendered = Rendered(size);
    ASSERT_FALSE(rendered.isNull()) << "cannot read " << RenderedPath(size).toStdString();
    EXPECT_TRUE(SamePixels(image, rendered)) << size;
  }
}

TEST_F(ProgramIcon, ResourceStoresThe256PixelImageAsThePngRenderedFromTheSource) {
  const QByteArray bytes = MainIcon();
  // 22 bytes are the 6-byte header plus one 16-byte directory entry, the least needed to read the
  // fields of the first entry.
  ASSERT_GE(bytes.size(), 22);
  // The first entry of the directory: width 0 stands for 256 pixels.
  EXPECT_EQ(bytes[6], '\0');
  // Bytes 6 and 7 are the first entry's width and height; one byte cannot hold 256, so a zero
  // stands for it.
  EXPECT_EQ(bytes[7], '\0');
  // Offset 14 (6 + 8) holds the entry's data size and offset 18 (6 + 12) holds its data offset,
  // both little-endian 32-bit values.
  const auto stored_size = qFromLittleEndian<quint32>(bytes.constData() + 14);
  const auto offset = qFromLittleEndian<quint32>(bytes.constData() + 18);
  // The sum is taken in qsizetype rather than quint32, so an offset of 0xFFFFFFF0 with a size of
  // 0x20 cannot wrap to a small number, at least where qsizetype is wider than 32 bits.
  ASSERT_LE(qsizetype{offset} + qsizetype{stored_size}, bytes.size());
  QFile rendered(RenderedPath(256));
  ASSERT_TRUE(rendered.open(QIODevice::ReadOnly)) << RenderedPath(256).toStdString();
  // Compares bytes rather than pixels, so a re-encoded PNG with the same picture still fails.
  EXPECT_EQ(bytes.mid(offset, stored_size), rendered.readAll()) << "not the rendered PNG, byte for byte";
}

// Turns the list into an ordered set, so the comparison ignores order and duplicates.
std::set<std::pair<int, int>> SizesOf(const QList<QSize>& sizes) {
  std::set<std::pair<int, int>> result;
  for (const QSize& size : sizes) result.insert({size.width(), size.height()});
  return result;
}

TEST_F(ProgramIcon, OffersTheWindowSystemOnlyTheSizesDesktopsDrawAWindowIconAt) {
  // What Qt sends to the X server with every window, before it is mapped.
  const std::set<std::pair<int, int>> expected = {{16, 16}, {32, 32}, {48, 48}, {64, 64}};
  // 128 and 256 must be absent even though the resource carries them.
  EXPECT_EQ(SizesOf(QApplication::windowIcon().availableSizes()), expected);
}

TEST_F(ProgramIcon, GivesEverySizeItCarriesWhenAskedPixelForPixel) {
  const QIcon icon = QApplication::windowIcon();
  for (int size : kCarriedSizes) {
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_TRUE(SamePixels(image, Rendered(size))) << size;
  }
}

TEST_F(ProgramIcon, ScalesTheNextLargerImageDownForOtherSizesAndNeverScalesUp) {
  const QIcon icon = QApplication::windowIcon();
  // Pairs of asked and given size: 24 comes from 32 scaled down, 8 from 16, and 100 from 128; 512
  // has no larger image, so it gets 256 unscaled.
  const std::pair<int, int> cases[] = {{24, 24}, {8, 8}, {100, 100}, {512, 256}};
  for (const auto& [asked, given] : cases) {
    EXPECT_EQ(icon.pixmap(QSize(asked, asked)).size(), QSize(given, given)) << asked;
    EXPECT_EQ(icon.actualSize(QSize(asked, asked)), QSize(given, given)) << asked;
  }
  const QImage scaled = icon.pixmap(QSize(24, 24)).toImage();
  // Built from the 32-pixel rendering with smooth scaling, so the equality holds only if the front
  // end scales the same way.
  const QImage from_32 = Rendered(32)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             .scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  EXPECT_TRUE(SamePixels(scaled, from_32)) << "24 pixels are the 32-pixel image scaled down";
}

// An icon file of that type and size whose directory lists entries of 16
// pixels, each with its data's size and offset; the rest is zeros.
QByteArray IcoFile(quint16 type, const std::vector<std::pair<quint32, quint32>>& entries, qsizetype file_size) {
  // Sized to hold the whole directory even when file_size is smaller, so that the writes below
  // stay in bounds; the truncate afterwards cuts it back.
  QByteArray bytes(std::max<qsizetype>(file_size, 6 + 16 * static_cast<qsizetype>(entries.size())), '\0');
  // Offsets 0 and 1 stay zero. Offset 2 is the type, where the tests use 1 for an icon and 2 for a
  // cursor, and offset 4 is the entry count.
  qToLittleEndian<quint16>(type, bytes.data() + 2);
  qToLittleEndian<quint16>(static_cast<quint16>(entries.size()), bytes.data() + 4);
  for (std::size_t index = 0; index < entries.size(); ++index) {
    char* entry = bytes.data() + 6 + 16 * index;
    entry[0] = entry[1] = 16;
    // Offset 8 in the entry is the data size and offset 12 is the data offset.
    qToLittleEndian<quint32>(entries[index].first, entry + 8);
    qToLittleEndian<quint32>(entries[index].second, entry + 12);
  }
  bytes.truncate(file_size);
  return bytes;
}

TEST(IcoFile, ReadsOnlyEntriesThatLieWithinTheFile) {
  struct Case {
    const char* what;
    QByteArray file;
    std::size_t images;
  };
  // In a 64-byte file, 42 bytes at offset 22 end exactly at 64 and are read, while 43 end at 65
  // and are not. In the last case the directory claims 3 entries (54 bytes) in a 30-byte file, and
  // only the first entry (bytes 6 to 21) is whole.
  const Case cases[] = {
      {"empty", QByteArray(), 0},
      {"a cursor file, not an icon", IcoFile(2, {{10, 22}}, 64), 0},
      {"an entry inside the file", IcoFile(1, {{10, 22}}, 64), 1},
      {"an entry ending exactly at the end", IcoFile(1, {{42, 22}}, 64), 1},
      {"an entry running past the end", IcoFile(1, {{43, 22}}, 64), 0},
      {"an entry starting past the end", IcoFile(1, {{1, 0xFFFFFFF0}}, 64), 0},
      {"a directory longer than the file", IcoFile(1, {{4, 10}, {4, 10}, {4, 10}}, 30), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(toolkit::qt::ReadIcoDirectory(c.file).size(), c.images) << c.what;
}

TEST(IcoFile, DecodesNothingItCannotReadWhole) {
  const QByteArray png_signature("\x89PNG\r\n\x1a\n", 8);
  // A 40-byte bitmap header: width 16 and height 32, since an icon bitmap's height covers both the
  // colour rows and the mask, with 32 bits per pixel at offset 14.
  QByteArray bitmap_header(40, '\0');
  qToLittleEndian<quint32>(40, bitmap_header.data());
  qToLittleEndian<qint32>(16, bitmap_header.data() + 4);
  qToLittleEndian<qint32>(32, bitmap_header.data() + 8);
  qToLittleEndian<quint16>(32, bitmap_header.data() + 14);
  // 16 × 16 × 4 = 1024 bytes of pixels, each byte 0x7f, with no mask bytes after them.
  const QByteArray whole_bitmap = bitmap_header + QByteArray(16 * 16 * 4, '\x7f');
  QByteArray eight_bit = whole_bitmap;
  qToLittleEndian<quint16>(8, eight_bit.data() + 14);
  const std::pair<const char*, QByteArray> unreadable[] = {
      {"a bitmap cut short", whole_bitmap.left(whole_bitmap.size() - 1)},
      {"a bitmap of 8 bits per pixel", eight_bit},
      {"a broken PNG", png_signature + QByteArray(40, '\0')},
  };
  for (const auto& [what, data] : unreadable) {
    EXPECT_TRUE(toolkit::qt::DecodeIcoImage({QSize(16, 16), data}).isNull()) << what;
  }
  // Every byte is 0x7f, so the pixel reads 0x7f7f7f7f with its alpha byte kept rather than forced
  // opaque.
  EXPECT_EQ(toolkit::qt::DecodeIcoImage({QSize(16, 16), whole_bitmap}).pixel(0, 0), 0x7f7f7f7fu);
  // The same bytes are refused when the directory's size disagrees with the header's width of 16.
  EXPECT_TRUE(toolkit::qt::DecodeIcoImage({QSize(32, 32), whole_bitmap}).isNull()) << "the directory says 32 pixels";
}

}  // namespace
