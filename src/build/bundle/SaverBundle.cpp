/*
 * Plans and writes the files a saver installation carries. These are the saver program, an
 * optional idle agent and setup pages, the Qt plugins and translations present, and each library
 * they need that the exclusion list does not leave to the system. PlanSaverBundle passes each
 * program to Collector, which runs FindLibraryClosure and keeps one file per soname and per bundle
 * name. WriteSaverBundle then replaces the target folder with that plan. Runtime plugins, opened
 * libraries and Qt plugins are all walked as plugins of the saver, so their needs are carried too.
 */
#include "build/bundle/SaverBundle.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <system_error>

#include "build/bundle/LibraryClosure.h"
#include "platform/AtomicFile.h"
#include "platform/BundleLayout.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

// The plugins a saver or the setup pages load: the X11 platform and its GL integrations,
// compose-key input, and the picture formats the image saver shows (PNG and BMP are
// built into Qt; HEIF and AVIF it decodes itself).
const char* const kPlugins[] = {
    "platforms/libqxcb.so",     "platforminputcontexts/libcomposeplatforminputcontextplugin.so",
    "imageformats/libqgif.so",  "imageformats/libqjpeg.so",
    "imageformats/libqtiff.so", "imageformats/libqwebp.so",
    "imageformats/libqico.so",  "imageformats/libqsvg.so"};
constexpr const char* kGlIntegrations = "xcbglintegrations";

// The languages the programs are translated into.
const char* const kLanguages[] = {"de", "fr", "es", "pt_BR", "pl", "ja", "zh_CN"};

bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// An empty folder gives no plugins. Listed plugins that are present keep their list order,
// followed by every .so in the GL integrations folder sorted by name, since directory order is not
// fixed. A missing integrations folder sets ec and adds none.
std::vector<std::string> qtPlugins(const fs::path& folder) {
    std::vector<std::string> found;
    if (folder.empty()) return found;
    for (const char* plugin : kPlugins)
        if (isFile(folder / plugin)) found.emplace_back(plugin);
    std::error_code ec;
    std::vector<std::string> integrations;
    for (fs::directory_iterator it(folder / kGlIntegrations, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() == ".so" && isFile(it->path()))
            integrations.push_back(std::string(kGlIntegrations) + "/" +
                                   it->path().filename().string());
    std::sort(integrations.begin(), integrations.end());
    found.insert(found.end(), integrations.begin(), integrations.end());
    return found;
}

class Collector {
  public:
    Collector(const LibrarySearch& search, const BundleExclusions& exclusions)
        : search_(search), exclusions_(exclusions) {}

    // A program and the plugins it loads, walked as the loader loads them.
    void addProgram(const fs::path& program, const std::vector<fs::path>& plugins) {
        std::vector<fs::path> objects = {program};
        objects.insert(objects.end(), plugins.begin(), plugins.end());
        const LibraryClosure closure = FindLibraryClosure(objects, search_, exclusions_);
        for (const FoundLibrary& library : closure.bundled)
            if (sonames_.insert(library.soname).second)
                plan_.files.push_back({library.path, {}, lib(library.soname)});
        for (const std::string& soname : closure.notFound)
            if (std::find(plan_.notFound.begin(), plan_.notFound.end(), soname) ==
                plan_.notFound.end())
                plan_.notFound.push_back(soname);
    }

    // A library the program opens by soname, where the loader's folders have it.
    std::optional<fs::path> findOpened(const std::string& soname) {
        // Only the system folders are searched, in order, without run paths; a miss is appended to
        // notFound as given.
        for (const fs::path& folder : search_.systemFolders())
            if (isFile(folder / soname)) {
                plan_.files.push_back({folder / soname, {}, lib(soname)});
                sonames_.insert(soname);
                return folder / soname;
            }
        plan_.notFound.push_back(soname);
        return std::nullopt;
    }

    void addFile(const fs::path& source, const std::string& name) {
        // The first file under a name wins, and names already taken by libraries count as used.
        if (names_.insert(name).second) plan_.files.push_back({source, {}, name});
    }
    void addText(std::string text, const std::string& name) {
        if (names_.insert(name).second) plan_.files.push_back({{}, std::move(text), name});
    }

    BundlePlan result() { return std::move(plan_); }

  private:
    std::string lib(const std::string& soname) {
        // Only the file-name part of the soname is kept, so "libfoo.so.1" goes to kBundleLibFolder
        // + "/libfoo.so.1".
        const std::string name =
            std::string(kBundleLibFolder) + "/" + fs::path(soname).filename().string();
        names_.insert(name);
        return name;
    }

    const LibrarySearch& search_;
    const BundleExclusions& exclusions_;
    std::set<std::string> sonames_, names_;
    BundlePlan plan_;
};

}  // namespace

BundlePlan PlanSaverBundle(const BundleSources& sources, const LibrarySearch& search,
                           const BundleExclusions& exclusions) {
    Collector bundle(search, exclusions);
    const std::vector<std::string> plugins = qtPlugins(sources.qtPlugins);
    std::vector<fs::path> pluginFiles;
    for (const std::string& plugin : plugins) pluginFiles.push_back(sources.qtPlugins / plugin);
    std::vector<fs::path> saverPlugins = sources.runtimePlugins;
    // Opened libraries are looked up before any walk, so findOpened records their sonames first.
    // The saver's walk then follows their needs as it does a plugin's.
    for (const std::string& soname : sources.openedLibraries)
        if (const auto found = bundle.findOpened(soname)) saverPlugins.push_back(*found);
    saverPlugins.insert(saverPlugins.end(), pluginFiles.begin(), pluginFiles.end());

    bundle.addProgram(sources.saverProgram, saverPlugins);
    if (sources.idleAgent) bundle.addProgram(*sources.idleAgent, {});
    if (sources.setupPages) {
        bundle.addProgram(*sources.setupPages, pluginFiles);
        bundle.addFile(*sources.setupPages,
                       std::string(kBundlePagesFolder) + "/" + kSetupPagesName);
        // Prefix=.. makes Qt in the pages program resolve its paths from the folder above the one
        // it runs from.
        bundle.addText("[Paths]\nPrefix=..\n", std::string(kBundlePagesFolder) + "/qt.conf");
    }
    for (const std::string& plugin : plugins)
        bundle.addFile(sources.qtPlugins / plugin,
                       std::string(kBundleFolder) + "/plugins/" + plugin);
    for (const char* language : kLanguages) {
        const std::string file = std::string("qtbase_") + language + ".qm";
        if (!sources.qtTranslations.empty() && isFile(sources.qtTranslations / file))
            bundle.addFile(sources.qtTranslations / file,
                           std::string(kBundleFolder) + "/translations/" + file);
    }
    return bundle.result();
}

bool WriteSaverBundle(const BundlePlan& plan, const fs::path& folder) {
    std::error_code ec;
    // The old folder is removed entirely first, so files missing from a new plan do not linger.
    fs::remove_all(folder, ec);
    if (ec) {
        errno = ec.value();
        return false;
    }
    for (const BundleFile& file : plan.files) {
        const fs::path target = folder / file.name;
        fs::create_directories(target.parent_path(), ec);
        if (file.source.empty()) {
            if (!WriteFileAtomically(target, file.text)) return false;
        } else {
            // Through a link to the file itself, so that the copy carries the bytes.
            fs::copy_file(fs::canonical(file.source, ec), target, ec);
        }
        // The first failure stops the write with errno set, and files already written stay in the
        // folder.
        if (ec) {
            errno = ec.value();
            return false;
        }
    }
    return true;
}

}  // namespace vexil
