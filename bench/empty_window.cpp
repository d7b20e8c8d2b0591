// Baseline (a): the least any Qt 6 program does to put Form1's window on the
// screen: one empty window of the same size, place and title.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Form1");
  window.move(495, 179);
  window.resize(599, 398);
  window.show();
  return QApplication::exec();
}
