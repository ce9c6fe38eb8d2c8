// bare-image: the yardstick for the image saver's start. The least a Qt program does to
// show a picture full screen: read it scaled to the screen with QImageReader and show it in
// a full-screen QLabel.
//
//   bare-image PICTURE
#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    reader.setScaledSize(reader.size().scaled(app.primaryScreen()->size(), Qt::KeepAspectRatio));
    QLabel label;
    label.setAlignment(Qt::AlignCenter);
    label.setStyleSheet("background: black");
    label.setPixmap(QPixmap::fromImage(reader.read()));
    label.showFullScreen();
    return app.exec();
}
