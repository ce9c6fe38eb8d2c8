// A small Qt Widgets program whose needed libraries the bundle tests walk.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("bundle");
    label.show();
    return 0;
}
