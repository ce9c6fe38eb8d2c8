#pragma once
// The windows a program can open as its main window. Each program fills the table with
// the windows of the savers it runs and links only those: the image and video savers do
// not carry the browser engine that the web and Flash windows need, which would double
// their start-up cost and their memory.

#include <memory>

#include "app/Startup.h"

class QWidget;

namespace vexil {

class ListPreview;
class SaverForm;

// Creates and shows one kind of main window.
using WindowMaker = std::unique_ptr<QWidget> (*)(StartupGlobals& globals);

struct WindowMakers {
    WindowMaker configForm = nullptr;
    WindowMaker fullscreenForm = nullptr;  // the image saver
    WindowMaker flashFullscreenForm = nullptr;
    WindowMaker videoFullscreenForm = nullptr;
    WindowMaker webFullscreenForm = nullptr;
    WindowMaker previewForm = nullptr;       // the image saver's preview
    WindowMaker otherPreviewForm = nullptr;  // the other savers' preview
};

// Each adds its windows to the table; each lives in a library of its own.
void AddBuilderWindows(WindowMakers& makers);
void AddImageSaverWindows(WindowMakers& makers);
void AddFlashSaverWindows(WindowMakers& makers);
void AddVideoSaverWindows(WindowMakers& makers);
void AddWebSaverWindows(WindowMakers& makers);

// The builder's previews beside the Flash and video lists, added with their savers.
std::unique_ptr<ListPreview> MakeFlashListPreview(QWidget* panel, StartupGlobals& globals);
std::unique_ptr<ListPreview> MakeVideoListPreview(QWidget* panel, StartupGlobals& globals);

template <typename Form>
std::unique_ptr<QWidget> MakeSaverWindow(StartupGlobals& globals) {
    auto form = std::make_unique<Form>(globals);
    form->showSaver();
    return form;
}

// A saver window for the builder's full-screen preview: closing it only hides it.
template <typename Form>
std::unique_ptr<SaverForm> MakeBuilderPreviewWindow(StartupGlobals& globals) {
    auto form = std::make_unique<Form>(globals);
    if constexpr (requires { form->OpenedByBuilder; }) form->OpenedByBuilder = true;
    return form;
}

template <typename Form>
std::unique_ptr<QWidget> MakePreviewWindow(StartupGlobals& globals) {
    auto form = std::make_unique<Form>(globals);
    form->showPreview();
    return form;
}

}  // namespace vexil
