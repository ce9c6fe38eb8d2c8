// Every other picture type goes through the generic loader, Qt's image reader, by the
// file's extension. The first input byte picks the extension, the rest is the file.

#include <QGuiApplication>

#include <cstdlib>

#include "PictureChecks.h"
#include "ScratchFile.h"
#include "transition/qt/QtPictureSupport.h"

using namespace vexil;

namespace {

const char* const kExtensions[] = {".bmp", ".png", ".ico", ".webp", ".tif", ".svg", ".tga", ".ppm"};

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Bad pictures make the readers warn on every input.
    qInstallMessageHandler(dropMessage);
    static int argc = 1;
    static char name[] = "fuzz_qt_picture";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    InstallQtPictureLoader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    constexpr size_t kCount = sizeof(kExtensions) / sizeof(kExtensions[0]);
    std::string name = std::string("input") + kExtensions[data[0] % kCount];
    fuzz::LoadFittedAndCheck(fuzz::WriteScratchFile(name, data + 1, size - 1));
    return 0;
}
