#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel placeholder("Quillix: the calculator window is not built yet.");
  placeholder.show();
  return app.exec();
}
