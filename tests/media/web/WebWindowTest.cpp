// The web saver window and its browser on real Qt WebEngine in a real X server, with real
// pages from files and from a loopback web server: what the browser fetches, runs and
// shows under each option, pop-ups and script dialogs, the page cycle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>

#include "app/Startup.h"
#include "media/web/PageServer.h"
#include "media/web/qt/EmbeddedWB.h"
#include "media/web/qt/WebFullscreenForm.h"
#include "support/TempFolder.h"

namespace vexil {
namespace {

class WebWindowTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        std::filesystem::create_directories(dir() / "site");
        std::filesystem::create_directories(dir() / "server");
        writeFile(dir() / "site/pic.png", pngBytes());
        server_.emplace(dir() / "site", dir() / "server");
        ASSERT_GT(server_->port(), 0) << "the page server did not start";
    }
    void TearDown() override {
        form_.reset();
        server_.reset();
        TempFolderTest::TearDown();
    }
    // A page of the server's folder; returns its address.
    std::string servePage(const std::string& name, const std::string& html) {
        writeFile(dir() / "site" / name, html);
        return server_->url("/" + name);
    }
    // A window showing `pages`, with the settings changed by `adjust`.
    TWebFullscreenForm& show(std::vector<std::string> pages,
                             const std::function<void(TSaverSetting&)>& adjust = {}) {
        globals_.settings = TSaverSetting{};
        globals_.settings.Web = std::move(pages);
        globals_.settings.WebShowStatus = 1;
        if (adjust) adjust(globals_.settings);
        form_ = std::make_unique<TWebFullscreenForm>(globals_);
        form_->showSaver();
        return *form_;
    }
    // Waits until the window's page has completed (the title set by the page's script, or
    // the browser's own report).
    bool waitForComplete(int ms = 15000) {
        return QTest::qWaitFor(
            [&] { return form_->Cycle().ShowTicks > 0 && !form_->Cycle().PageLoading; }, ms);
    }
    QString title() { return form_->Browser()->view()->page()->title(); }
    static std::string pngBytes() {
        static const unsigned char png[] = {
            0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
            0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
            0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
            0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99,
            0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
        return std::string(reinterpret_cast<const char*>(png), sizeof png);
    }

    StartupGlobals globals_;
    std::optional<test::PageServer> server_;
    std::unique_ptr<TWebFullscreenForm> form_;
};

TEST_F(WebWindowTest, LocalPageShowsAndItsTitleReachesTheStatusBar) {
    writeFile(dir() / "local.html",
              "<html><head><title>Local title</title></head><body>x</body></html>");
    auto& form = show({"(File) " + file("local.html")});
    ASSERT_TRUE(waitForComplete());
    EXPECT_EQ(form.Cycle().CurrentPage, "(File) " + file("local.html"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.StatusText() == "Local title"; }, 5000));
    EXPECT_TRUE(form.StatusVisible());
}

}  // namespace
}  // namespace vexil
