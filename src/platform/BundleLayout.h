#pragma once
// The libraries an installed saver carries: the folder "vexil-runtime" beside the saver
// program in the system folder, with lib/, plugins/, translations/ and bin/ (the setup's
// pages program). The build writes it, the setup installs it and finds the pages there,
// and the programs find their libraries, Qt plugins and Qt texts in it. Qt-free.

namespace vexil {

inline constexpr const char* kBundleFolder = "vexil-runtime";
inline constexpr const char* kBundleLibFolder = "vexil-runtime/lib";
inline constexpr const char* kBundlePagesFolder = "vexil-runtime/bin";
// The setup's pages program, in the bundle and beside the setup program in a build.
inline constexpr const char* kSetupPagesName = "vexil-setup-pages";

}  // namespace vexil
