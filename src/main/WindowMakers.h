#pragma once
// The windows a program can open as its main window. Each program fills the table with
// the windows of the savers it runs and links only those: the image and video savers do
// not carry the browser engine that the web and Flash windows need, which would double
// their start-up cost and their memory.

#include <array>
#include <memory>

#include "app/Startup.h"
#include "builder/ListPreview.h"

class QWidget;

namespace vexil {

class ListPreview;
class SaverForm;
struct WindowMakers;

// Creates and shows one kind of main window; `makers` is the program's whole table.
using WindowMaker = std::unique_ptr<QWidget> (*)(StartupGlobals& globals,
                                                 const WindowMakers& makers);

// Everything one saver kind brings to a program: its full-screen window, its preview
// window, and what the builder shows of it (its full-screen preview and list player).
struct SaverKindWindows {
    WindowMaker fullscreen = nullptr;
    WindowMaker preview = nullptr;
    BuilderKindMakers builder;
};

// The program's table: the builder's window and one row per saver kind. A kind the
// program does not carry keeps an empty row.
struct WindowMakers {
    WindowMaker configForm = nullptr;
    std::array<SaverKindWindows, kSaverKindCount> kinds;

    SaverKindWindows& operator[](SaverKind kind) { return kinds[size_t(kind)]; }
    const SaverKindWindows& operator[](SaverKind kind) const { return kinds[size_t(kind)]; }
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
std::unique_ptr<QWidget> MakeSaverWindow(StartupGlobals& globals, const WindowMakers&) {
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
std::unique_ptr<QWidget> MakePreviewWindow(StartupGlobals& globals, const WindowMakers&) {
    auto form = std::make_unique<Form>(globals);
    form->showPreview();
    return form;
}

}  // namespace vexil
