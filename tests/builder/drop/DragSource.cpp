// A program that starts a drag when pressed, standing in for a file manager or a browser in
// the test that drags across two processes.
// Usage: drop_drag_source x y format=value...; "\n" and "\r" in a value are line breaks, and
// a format written "name:utf16" is sent as UTF-16 (as browsers send links and HTML).
// Prints "ready" once its window is on screen and "action N" when the drag ends.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

QMimeData* mimeOf(const QStringList& args) {
    auto* data = new QMimeData;
    for (const QString& arg : args) {
        QString format = arg.section('=', 0, 0);
        QString value = arg.section('=', 1);
        value.replace("\\n", "\n").replace("\\r", "\r");
        QByteArray bytes = value.toUtf8();
        if (format.endsWith(":utf16")) {
            format.chop(6);
            bytes = QByteArray(reinterpret_cast<const char*>(value.utf16()), value.size() * 2);
        }
        data->setData(format, bytes);
    }
    return data;
}

class Source : public QWidget {
  public:
    explicit Source(QStringList formats) : formats_(std::move(formats)) {}

  protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* drag = new QDrag(this);
        drag->setMimeData(mimeOf(formats_));
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        std::printf("action %d\n", int(action));
        std::fflush(stdout);
        // The target reads the data after the drop; stay to serve it, as a file manager does.
        QTimer::singleShot(5000, &QApplication::quit);
    }

  private:
    QStringList formats_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) return 2;
    Source source(args.mid(3));
    source.setWindowFlag(Qt::FramelessWindowHint);
    source.setGeometry(args[1].toInt(), args[2].toInt(), 200, 200);
    source.show();
    QTimer::singleShot(300, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    QTimer::singleShot(30000, &app, &QApplication::quit);
    return app.exec();
}
