/*
 * Writes the settings file an installed saver starts with and gathers every extra file the
 * installer must carry. WriteBuiltSettings drives the whole path. It optionally saves the
 * builder's options, copies the builder's "Set" section and adds the author's options. A Packer
 * then fills the kind's list section, music is added for image and web savers, the saver's name is
 * written and the file is flushed. Only after that is the readme written and are the setup's
 * pictures added. The collected PackEntry values come back in script order, and ticked items that
 * could not be found come back through the Packer's left-out list.
 */
#include "build/BuiltSettings.h"

#include <system_error>

#include "app/ContentLists.h"
#include "build/Packer.h"
#include "platform/AtomicFile.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

namespace vexil {

namespace fs = std::filesystem;

namespace {

// The installed destination of copied content, in the script's folder notation.
constexpr const char* kSampleDir = "{app}\\sample";

// Secrets of the builder that an installed saver never reads stay out of its settings.
constexpr std::string_view kPrivateKeys[] = {"InstallPassword"};

bool isFile(const fs::path& path) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable path count as "not a file" instead of
    // throwing.
    return fs::is_regular_file(path, ec);
}

// A key naming a file on this machine: a drive path as written on Windows, or an absolute
// path here, possibly after a "(Prefix) ".
bool namesLocalFile(std::string_view key) {
    // A ":\" anywhere counts, as in "C:\pics\a.jpg". In "(X) /home/u/a.swf", the "(X) " is dropped
    // and the rest is then tested for a leading "/".
    if (key.find(":\\") != std::string_view::npos) return true;
    if (key.starts_with('(')) {
        const size_t end = key.find(") ");
        // Only a prefix closed by ") " is dropped. A key like "(abc" keeps its bracket and so
        // fails the "/" test.
        if (end != std::string_view::npos) key.remove_prefix(end + 2);
    }
    return key.starts_with('/');
}

// The extension the setup gives a copied picture: a file name's leading dot starts no
// extension (".png" has none).
std::string copiedPictureExtension(std::string_view path) {
    // Only the file name part is examined: "a/b.jpg" gives ".jpg".
    return fs::path(FileNameOf(path)).extension().string();
}

// The item as a file that exists, or nothing.
std::optional<fs::path> resolvedFile(const BuildInputs& in, std::string item) {
    if (item.empty()) return std::nullopt;
    // ResolveItem rewrites `item` in place against the install and program folders; a false return
    // leaves the item out.
    if (!ResolveItem(item, {in.folders.installFolder, in.folders.programFolder}))
        return std::nullopt;
    if (!isFile(item)) return std::nullopt;
    return fs::path(item);
}

// A saver with nothing to show would stay black for ever: such a build is refused.
void requireContent(const Packer& packer, SaverKind kind) {
    // delivered() counts what the last PackList or ScramblePictures call reached, so this check
    // has to follow that call.
    if (packer.delivered() > 0) return;
    static const char* const kNothing[] = {
        QT_TRANSLATE_NOOP("vexil",
                          "Nothing to build: the picture list holds no picture that is "
                          "ticked and can be found."),
        QT_TRANSLATE_NOOP("vexil",
                          "Nothing to build: the Flash list holds no movie that is "
                          "ticked and can be found."),
        QT_TRANSLATE_NOOP("vexil",
                          "Nothing to build: the video list holds no video or channel "
                          "that is ticked and can be found."),
        QT_TRANSLATE_NOOP("vexil",
                          "Nothing to build: the web list holds no page that is ticked "
                          "and can be found.")};
    // The messages are picked by int(kind), so their order must follow SaverKind's values.
    std::vector<UiText> message = {UiText(kNothing[int(kind)])};
    const std::vector<std::string>& missing = packer.leftOut();
    if (missing.empty()) {
        message.emplace_back(QT_TRANSLATE_NOOP("vexil", "Add some, tick them and build again."));
    } else {
        // At most ten missing items are named. With 13 missing, ten lines follow "Not found:", and
        // then "and 3 more".
        constexpr size_t kShown = 10;
        message.emplace_back(QT_TRANSLATE_NOOP("vexil", "Not found:"));
        for (size_t i = 0; i < missing.size() && i < kShown; ++i)
            message.push_back(UiText::Literal("  " + missing[i]));
        if (missing.size() > kShown)
            message.emplace_back(QT_TRANSLATE_NOOP("vexil", "  and %1 more"),
                                 std::to_string(missing.size() - kShown));
    }
    throw BuildError(message);
}

void writeText(const fs::path& path, const std::string& text) {
    // CannotWrite reads errno, so it is built right after the failed write.
    if (!WriteFileAtomically(path, text)) throw CannotWrite(path);
}

}  // namespace

// Keys are copied one by one as strings, and a key missing on read gives an empty value. With
// `filter`, a key naming a local file is dropped unless it starts with kUrlPrefix. Keys listed in
// kPrivateKeys are dropped in every section, compared case-insensitively.
void CopySection(const IniFile& from, IniFile& to, std::string_view section, bool filter) {
    for (const std::string& key : from.sectionKeys(section)) {
        if (filter && namesLocalFile(key) && !key.starts_with(kUrlPrefix)) continue;
        bool secret = false;
        for (std::string_view name : kPrivateKeys) secret = secret || IEquals(key, name);
        if (secret) continue;
        to.writeString(section, key, from.readString(section, key, ""));
    }
}

std::optional<fs::path> BackgroundPicture(const BuildInputs& in) {
    const TSaverSetting& s = in.setting;
    // Only the image saver uses a background, and only when colour mode is off and a file name is
    // set.
    if (in.kind != SaverKind::Image || s.Back_Mode_UseColor || s.Back_Image_Filename.empty())
        return std::nullopt;
    fs::path path = s.Back_Image_Filename;
    // A relative name is taken from the builder's install folder.
    if (path.is_relative()) path = in.folders.installFolder / path;
    if (!isFile(path)) return std::nullopt;
    return path;
}

std::optional<fs::path> IconPicture(const BuildInputs& in) {
    // The icon path is tested as given; a relative one is looked up from the current directory.
    if (in.setting.IconFile.empty() || !isFile(in.setting.IconFile)) return std::nullopt;
    return fs::path(in.setting.IconFile);
}

namespace {

// The author's choices an installed saver shows: the credits, the setup's banner and the
// still preview (under the names the setup gives them).
void writeBuildOptions(const TSaverSetting& s, const BuildNames& names, IniFile& built) {
    built.writeBool("set", "HideOrvaneText", s.HideOrvaneText);
    built.writeBool("set", "NoUserSetting", s.NoUserSetting);
    built.writeBool("set", "ImageEncrypt", s.ImageEncrypt);
    built.writeString("Set", "Author", s.BuildAuthor);
    built.writeString("Set", "Website", s.BuildWebsite);
    built.writeString("Set", "ScrEmail", s.BuildEmail);

    built.writeBool("set", "Build_UseBanner", s.Build_UseBanner);
    // The banner and the still are stored under the names packSetupFiles copies them to. For
    // example, saver "Sky" with "b/top.png" gives "Skybanner.png". These keys are written whatever
    // the options say.
    built.writeString("set", "Build_BannerImage",
                      names.saverName + "banner" + copiedPictureExtension(s.Build_BannerImage));
    built.writeBool("set", "Build_HideTitle", s.Build_HideTitle);
    built.writeString("set", "Build_BannerTips", s.Build_BannerTips);
    built.writeString("set", "Build_BannerURL", s.Build_BannerURL);
    built.writeBool("set", "Build_UseStaticPreview", s.Build_UseStaticPreview);
    built.writeString("set", "Build_StaticImage",
                      names.saverName + "static" + copiedPictureExtension(s.Build_StaticImage));
}

// The image saver's pictures (scrambled when asked), its background and splash picture.
void packImageContent(const BuildInputs& in, Packer& packer, IniFile& built,
                      std::vector<PackEntry>& files) {
    const TSaverSetting& s = in.setting;
    // Captions and effects are copied unfiltered, ahead of the picture list.
    for (const char* section : {"Caption", "Captions", "effects"})
        CopySection(in.builderSettings, built, section, false);
    // Scrambled pictures are written into "temp" under the install folder; otherwise the picture
    // list is packed as it stands.
    if (s.ImageEncrypt)
        packer.ScramblePictures(in.folders.installFolder / "temp");
    else
        packer.PackList(ListKind::Pictures);
    // The check runs after packing, so that the items left out can be named in the message.
    requireContent(packer, in.kind);
    if (const auto background = BackgroundPicture(in))
        built.writeString("set", "Back_Image_Filename", background->filename().string());
    if (!s.ShowSplash) return;
    // A missing splash file is skipped without a message. A found one is copied as
    // "splashimagefile" plus its extension, e.g. "splashimagefile.jpg".
    if (const auto splash = resolvedFile(in, s.SplashImage)) {
        const std::string name = "splashimagefile" + splash->extension().string();
        files.push_back({splash->string(), kSampleDir, name, {}});
        built.writeString("Set", "SplashImage", name);
    }
}

// The saver kind's list and its player settings; a build with nothing to show stops here.
void packContent(const BuildInputs& in, Packer& packer, IniFile& built,
                 std::vector<PackEntry>& files) {
    switch (in.kind) {
        case SaverKind::Flash:
            packer.PackList(ListKind::Flash);
            requireContent(packer, in.kind);
            // The Packer has already written the packed items' keys. The filtered copy then adds
            // only the keys that name no local file, such as URLs.
            CopySection(in.builderSettings, built, "Flash", true);
            break;
        case SaverKind::Video:
            packer.PackList(ListKind::Video);
            requireContent(packer, in.kind);
            for (const char* section : {"Video", "RealVideo", "QuickVideo"})
                CopySection(in.builderSettings, built, section, true);
            break;
        case SaverKind::Web:
            packer.PackList(ListKind::Web);
            requireContent(packer, in.kind);
            CopySection(in.builderSettings, built, "Web", true);
            break;
        case SaverKind::Image:
            packImageContent(in, packer, built, files);
            break;
    }
}

void packMusic(const BuildInputs& in, Packer& packer, std::vector<PackEntry>& files) {
    // Only the image and web savers play music.
    if (in.kind != SaverKind::Image && in.kind != SaverKind::Web) return;
    packer.PackList(ListKind::Music);
    // The MP3 library is added only when a music file was really packed.
    if (packer.musicPacked())
        // Every saver with music uses the one copy in the system folder: the setups
        // count its users, so that an uninstall leaves it to the others.
        files.push_back(
            {FolderText(in.folders.systemFolder) + "libmpegdll.so", "{sys}\\", {}, "sharedfile"});
}

// The setup's read-me, banner and still preview, beside the settings file.
void packSetupFiles(const BuildInputs& in, const BuildNames& names, std::vector<PackEntry>& files) {
    const TSaverSetting& s = in.setting;
    // The stored text has its line breaks decoded first. A readme that decodes to nothing adds no
    // file and no entry.
    const std::string readme = DecodeLineBreaks(s.Build_ReadmeText);
    if (!readme.empty()) {
        const fs::path readmeFile = in.folders.workFolder / "Readme.txt";
        writeText(readmeFile, readme);
        files.push_back({readmeFile.string(), "{app}\\", {}, "isreadme"});
    }
    if (s.Build_UseBanner) {
        // The name is built as in writeBuildOptions, so the copied file matches the key the saver
        // reads.
        if (const auto banner = resolvedFile(in, s.Build_BannerImage))
            files.push_back({banner->string(),
                             kSampleDir,
                             names.saverName + "banner" + banner->extension().string(),
                             {}});
    }
    if (s.Build_UseStaticPreview) {
        if (const auto still = resolvedFile(in, s.Build_StaticImage))
            files.push_back({still->string(),
                             kSampleDir,
                             names.saverName + "static" + still->extension().string(),
                             {}});
    }
}

}  // namespace

std::vector<PackEntry> WriteBuiltSettings(const BuildInputs& in, const BuildNames& names,
                                          std::vector<std::string>* leftOut) {
    // Errors from creating the folder or removing the old file are not checked here; a write
    // failure shows up when flush fails.
    std::error_code ec;
    fs::create_directories(in.folders.workFolder, ec);
    // The old file is removed so that keys from an earlier build do not carry over.
    fs::remove(names.buildSettingsFile, ec);
    IniFile built(names.buildSettingsFile);
    std::vector<PackEntry> files;
    Packer packer(in, built, files);

    // Saving first makes the sections copied below match the options currently set.
    if (in.saveBuilderSettings) SaveSettings(in.setting, in.builderSettings);
    // "Set" is copied before writeBuildOptions, so the options written there replace copied values
    // of the same keys.
    CopySection(in.builderSettings, built, "Set", false);
    writeBuildOptions(in.setting, names, built);
    packContent(in, packer, built, files);
    packMusic(in, packer, files);
    // Written after the copy of "Set", so it replaces any copied ScrName.
    built.writeString("Set", "ScrName", names.saverName);
    // The readme and setup pictures are handled only once the settings file is on disk.
    if (!built.flush()) throw CannotWrite(names.buildSettingsFile);

    packSetupFiles(in, names, files);
    // The caller's list is replaced by everything the Packer left out in this build.
    if (leftOut) *leftOut = packer.leftOut();
    return files;
}

}  // namespace vexil
