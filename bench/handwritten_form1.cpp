// Baselines (b) and (c): the quiz's first window as a Qt developer would
// write it by hand: the same group box, answers, button and texts at the same
// places, and nothing else (no other windows, no descriptions, no toolkit).
// Built twice: (b) with the quiz's own .ico as its window icon, compiled in
// as a Qt resource and handed to Qt the way any Qt program does it, and (c)
// without an icon, so that the icon's own cost shows.
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
#ifdef HANDWRITTEN_WINDOW_ICON
  QApplication::setWindowIcon(QIcon(HANDWRITTEN_WINDOW_ICON));
#endif
  QWidget window;
  window.setWindowTitle("Form1");
  window.move(495, 179);
  window.resize(599, 398);

  auto* question = new QGroupBox("Was ist ein Glaukom?", &window);
  question->setGeometry(38, 25, 256, 271);
  const char* answers[] = {"eine Augenerkrankung", "ein Fahrzeug", "eine Schwellung im Gesicht", "ein Molekül"};
  const int tops[] = {18, 81, 144, 207};
  const int heights[] = {63, 63, 63, 62};
  for (int i = 0; i < 4; ++i) {
    auto* answer = new QRadioButton(QString::fromUtf8(answers[i]), question);
    answer->setGeometry(8, tops[i], 240, heights[i]);
  }
  auto* button = new QPushButton("Button1", &window);
  button->setGeometry(453, 321, 105, 39);

  window.show();
  return QApplication::exec();
}
