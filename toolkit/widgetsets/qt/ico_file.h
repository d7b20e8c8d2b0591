// Reading a Windows icon file (.ico) image by image: the directory tells
// every image's size without decoding any of them, and each image is decoded
// only when it is needed.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <vector>

namespace toolkit::qt {

struct IcoImage {
  QSize size;
  QByteArrayView data;  // a PNG file or a bitmap without its file header
};

// The images the file's directory lists, in its order; an entry that points
// outside the file is left out, and a file that is no icon has none.
std::vector<IcoImage> ReadIcoDirectory(QByteArrayView file);

// The image as 32-bit ARGB. Reads PNG images and 32-bit bitmaps with an
// alpha channel, the two kinds Windows icons have held since Vista; anything
// else gives a null image.
QImage DecodeIcoImage(const IcoImage& image);

}  // namespace toolkit::qt
