#include "qt_program_icon.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <vector>

#include "ico_file.h"
#include "toolkit/platform/resources.h"

namespace toolkit::qt {

namespace {

// The largest size offered to the window system for a window's icon.
// Desktops draw a window's icon in title bars, task bars and window
// switchers at 16 to 64 pixels; launchers take bigger pictures from the
// icon theme the package installs. Qt hands every offered size to the X
// server as raw pixels before the window is mapped, and the 128- and
// 256-pixel images alone would be 320 KiB of them.
constexpr int kLargestWindowIconSize = 64;

// An icon over the images of an .ico file that stays in memory for the whole
// run (a resource of the program). Qt's own icon from an .ico file decodes
// every image at once, through an image plugin it loads first.
class IcoIconEngine final : public QIconEngine {
 public:
  explicit IcoIconEngine(const std::vector<IcoImage>& images) {
    for (const IcoImage& image : images) entries_.push_back({image, QPixmap()});
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    Entry* entry = BestEntry(size);
    if (entry == nullptr) return {};
    if (entry->decoded.isNull()) entry->decoded = QPixmap::fromImage(DecodeIcoImage(entry->image));
    // Never larger than asked for, as Qt's icons promise.
    if (entry->decoded.width() > size.width() || entry->decoded.height() > size.height()) {
      return entry->decoded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return entry->decoded;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPixmap picture = pixmap(rect.size(), mode, state);
    QRect target(QPoint(), picture.size());
    target.moveCenter(rect.center());
    painter->drawPixmap(target, picture);
  }

  QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const Entry* entry = BestEntry(size);
    return entry != nullptr ? entry->image.size.boundedTo(size) : QSize();
  }

  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    QList<QSize> sizes;
    for (const Entry& entry : entries_) {
      const QSize size = entry.image.size;
      if (size.width() <= kLargestWindowIconSize && size.height() <= kLargestWindowIconSize) sizes.push_back(size);
    }
    return sizes;
  }

  QIconEngine* clone() const override { return new IcoIconEngine(*this); }

  QString key() const override { return QStringLiteral("IcoIconEngine"); }

 private:
  struct Entry {
    IcoImage image;
    QPixmap decoded;  // null until first asked for
  };

  static bool Covers(QSize image, QSize size) {
    return image.width() >= size.width() && image.height() >= size.height();
  }
  static int Area(QSize size) { return size.width() * size.height(); }

  // The image of exactly that size, else the smallest larger one (to be
  // scaled down), else the largest there is.
  Entry* BestEntry(QSize size) {
    Entry* smallest_larger = nullptr;
    Entry* largest = nullptr;
    for (Entry& entry : entries_) {
      const QSize candidate = entry.image.size;
      if (candidate == size) return &entry;
      if (Covers(candidate, size) &&
          (smallest_larger == nullptr || Area(candidate) < Area(smallest_larger->image.size))) {
        smallest_larger = &entry;
      }
      if (largest == nullptr || Area(candidate) > Area(largest->image.size)) largest = &entry;
    }
    return smallest_larger != nullptr ? smallest_larger : largest;
  }

  std::vector<Entry> entries_;
};

}  // namespace

void UseProgramIcon() {
  const auto data = FindRawDataResource("MAINICON");
  if (!data) return;
  const std::vector<IcoImage> images =
      ReadIcoDirectory(QByteArrayView(data->data(), static_cast<qsizetype>(data->size())));
  if (!images.empty()) QApplication::setWindowIcon(QIcon(new IcoIconEngine(images)));
}

}  // namespace toolkit::qt
