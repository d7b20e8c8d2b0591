#include "qt_program_icon.h"

#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "toolkit/resources.h"

namespace toolkit::qt {

void UseProgramIcon() {
  const auto data = FindRawDataResource("MAINICON");
  if (!data) return;
  QByteArray bytes = QByteArray::fromRawData(data->data(), static_cast<qsizetype>(data->size()));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "ico");
  QIcon icon;
  for (int index = 0; index < reader.imageCount(); ++index) {
    if (!reader.jumpToImage(index)) break;
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace toolkit::qt
