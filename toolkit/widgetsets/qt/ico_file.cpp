/*
 * Parses a Windows icon file in two steps. ReadIcoDirectory checks the 6-byte header and walks the
 * 16-byte directory entries, pairing each entry's pixel size with a view sliced out of the file
 * bytes, so those bytes must outlive the results. DecodeIcoImage then picks PNG or 32-bit bitmap
 * decoding by the data's leading signature, and keeps the result only if its size matches what the
 * directory said.
 */
#include "ico_file.h"

#include <QtEndian>
#include <cstdint>

namespace toolkit::qt {

namespace {

constexpr qsizetype kFileHeaderSize = 6;
constexpr qsizetype kDirectoryEntrySize = 16;
constexpr qsizetype kBitmapHeaderSize = 40;
constexpr std::uint16_t kIconType = 1;
constexpr std::uint32_t kUncompressed = 0;
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

template <typename T>
T Read(QByteArrayView bytes, qsizetype offset) {
  return qFromLittleEndian<T>(bytes.data() + offset);
}

// A size of 0 in the directory stands for 256 pixels.
int DirectorySize(std::uint8_t stored) { return stored == 0 ? 256 : stored; }

QImage DecodeBitmap(QByteArrayView data) {
  if (data.size() < kBitmapHeaderSize) return {};
  const auto header_size = Read<std::uint32_t>(data, 0);
  const auto width = Read<std::int32_t>(data, 4);
  // The stored height counts the colour rows and the transparency mask below
  // them; with an alpha channel the mask is not needed.
  const auto height = Read<std::int32_t>(data, 8) / 2;
  const auto bit_count = Read<std::uint16_t>(data, 14);
  const auto compression = Read<std::uint32_t>(data, 16);
  if (header_size < kBitmapHeaderSize || width <= 0 || width > 256 || height <= 0 || height > 256 || bit_count != 32 ||
      compression != kUncompressed) {
    return {};
  }
  // Four bytes per pixel: width 32 gives 128 bytes a row, so 32 rows need 4096 bytes after the
  // header.
  const qsizetype row_bytes = qsizetype{width} * 4;
  // Computed in qsizetype, so at most 256 by 256 pixels cannot overflow.
  if (data.size() < qsizetype{header_size} + row_bytes * height) return {};
  QImage image(width, height, QImage::Format_ARGB32);
  // Rows are stored bottom-up; each pixel is blue, green, red, alpha.
  for (int row = 0; row < height; ++row) {
    // The rows start after header_size, not after 40 bytes, so a longer header is skipped whole.
    const char* source = data.data() + header_size + row_bytes * (height - 1 - row);
    auto* target = reinterpret_cast<QRgb*>(image.scanLine(row));
    // Bytes stored as blue, green, red, alpha, read little-endian, form 0xAARRGGBB, which is
    // QRgb's own layout.
    for (int column = 0; column < width; ++column)
      target[column] = qFromLittleEndian<std::uint32_t>(source + 4 * column);
  }
  return image;
}

}  // namespace

std::vector<IcoImage> ReadIcoDirectory(QByteArrayView file) {
  std::vector<IcoImage> images;
  // The reserved word must be 0 and the type 1; otherwise the result is empty.
  if (file.size() < kFileHeaderSize || Read<std::uint16_t>(file, 0) != 0 || Read<std::uint16_t>(file, 2) != kIconType) {
    return images;
  }
  const int count = Read<std::uint16_t>(file, 4);
  for (int index = 0; index < count; ++index) {
    const qsizetype entry = kFileHeaderSize + kDirectoryEntrySize * index;
    // A directory cut short by the file's end stops the walk instead of reading past it.
    if (entry + kDirectoryEntrySize > file.size()) break;
    const auto size = Read<std::uint32_t>(file, entry + 8);
    const auto offset = Read<std::uint32_t>(file, entry + 12);
    // The offset is checked first so that file.size() - offset cannot go negative.
    if (qsizetype{offset} > file.size() || qsizetype{size} > file.size() - qsizetype{offset}) continue;
    // Bytes 0 and 1 of an entry hold the width and height.
    const QSize pixels(DirectorySize(static_cast<std::uint8_t>(file[entry])),
                       DirectorySize(static_cast<std::uint8_t>(file[entry + 1])));
    images.push_back({pixels, file.sliced(offset, size)});
  }
  return images;
}

QImage DecodeIcoImage(const IcoImage& image) {
  // The minus one drops the terminating NUL from the literal's size.
  const QByteArrayView png_signature(kPngSignature, sizeof kPngSignature - 1);
  // PNGs are converted so that both paths give Format_ARGB32.
  QImage decoded = image.data.startsWith(png_signature)
                       ? QImage::fromData(image.data, "png").convertToFormat(QImage::Format_ARGB32)
                       : DecodeBitmap(image.data);
  // The directory and the image itself must agree.
  return decoded.size() == image.size ? decoded : QImage();
}

}  // namespace toolkit::qt
