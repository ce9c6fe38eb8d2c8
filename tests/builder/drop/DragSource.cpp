// A program that starts a drag of files when pressed: a file manager stand-in for the test
// that drags across two processes. Usage: drop_drag_source x y uri... ; prints "ready" once
// its window is on screen and the action the target chose when the drag ends.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class Source : public QWidget {
  public:
    explicit Source(QByteArray uris) : uris_(std::move(uris)) {}

  protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setData("text/uri-list", uris_);
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        std::printf("action %d\n", int(action));
        std::fflush(stdout);
        // The target reads the data after the drop; stay to serve it, as a file manager does.
        QTimer::singleShot(5000, &QApplication::quit);
    }

  private:
    QByteArray uris_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) return 2;
    QByteArray uris;
    for (int i = 3; i < argc; ++i) uris += QByteArray(argv[i]) + "\r\n";
    Source source(uris);
    source.setWindowFlag(Qt::FramelessWindowHint);
    source.setGeometry(atoi(argv[1]), atoi(argv[2]), 200, 200);
    source.show();
    QTimer::singleShot(300, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    QTimer::singleShot(30000, &app, &QApplication::quit);
    return app.exec();
}
