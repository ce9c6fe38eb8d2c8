/*
 * Loads and saves the settings record through tables of keys. Each Key pairs a section and name
 * with a member pointer, and readKey and writeKey visit that pointer, so the member's type and the
 * Kind decide the conversion. LoadSettings reads the effect list, the saved keys and the read-only
 * keys, then derives the licence text, the background file name and path, and the saver file
 * names. SaveSettings writes only kSavedKeys, in table order, and flushes. The remaining functions
 * parse and format effect lists and encode line breaks as "$$".
 */
#include "app/SaverSetting.h"

#include <algorithm>
#include <charconv>
#include <variant>

#include "platform/AtomicFile.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

namespace vexil {

// Every number ends with a comma because ParseEffectList takes only the items that are followed by
// one.
const char* const kDefaultEffectList =
    "59,58,70,69,82,83,81,80,84,85,6,5,23,22,7,8,14,15,31,32,113,112,111,110,114,115,116,65,66,"
    "76,77,100,102,101,103,106,107,104,105,67,68,78,79,108,109,86,88,87,89,93,91,92,90,96,97,94,"
    "95,98,99,16,17,33,34,123,124,125,126,60,61,71,72,63,62,73,74,75,64,11,12,28,29,53,54,55,57,"
    "24,25,45,44,46,43,117,118,127,129,128,133,132,131,130,135,134,142,143,144,";
const char* const kDefaultTitle = "Orvane Screensaver Builder";
const char* const kDefaultHomepage = "https://screensaver-builder.example.org/";
const char* const kDefaultEmail = "support@screensaver-builder.example.org";

namespace {

constexpr const char* kSet = "Set";
constexpr const char* kCaption = "Caption";

// How a key's text maps to its field.
enum class Kind { Bool, Code, Int, Color, Text };

// Int and Color behave the same on read and write; only the uint8_t fields use the Kind to tell
// Bool from Code.
struct Key {
    const char* section;
    const char* name;
    Kind kind;
    std::variant<uint8_t TSaverSetting::*, int32_t TSaverSetting::*, uint32_t TSaverSetting::*,
                 std::string TSaverSetting::*>
        field;
    // Kind::Code: codes 0..maxCode are kept; any other value reads as `otherCode`.
    int maxCode = 0;
    // The value stored for a code outside 0..maxCode.
    uint8_t otherCode = 0;
};

// An open code keeps whatever its byte holds: its users give every value outside their
// list a meaning of its own ("ImageSize" 3 leaves a picture as it is, "ImageSequence" 5
// shows in order). A stored value that does not fit the byte becomes 255, also such a value.
constexpr int kAnyByte = 255;

// #f makes the key name the member's name, so renaming a member also renames its key in the file.
#define BOOL(sec, f)                           \
    Key {                                      \
        sec, #f, Kind::Bool, &TSaverSetting::f \
    }
// Keeps 0..255 and turns anything else into 255. Example: 300 and -1 both read as 255.
#define CODE(sec, f)                                               \
    Key {                                                          \
        sec, #f, Kind::Code, &TSaverSetting::f, kAnyByte, kAnyByte \
    }
// Values outside 0..max read as 0. Example: Position 7 becomes 0, which turns the caption off.
#define CODE_UP_TO(sec, f, max)                        \
    Key {                                              \
        sec, #f, Kind::Code, &TSaverSetting::f, max, 0 \
    }
#define INT(sec, f)                           \
    Key {                                     \
        sec, #f, Kind::Int, &TSaverSetting::f \
    }
#define COLOR(sec, f)                           \
    Key {                                       \
        sec, #f, Kind::Color, &TSaverSetting::f \
    }
#define TEXT(sec, f)                           \
    Key {                                      \
        sec, #f, Kind::Text, &TSaverSetting::f \
    }

// Every key the record saves, in the order SaveSettings writes them.
const Key kSavedKeys[] = {
    CODE(kSet, ImageSize),
    CODE(kSet, ImageSequence),
    CODE(kSet, FlashSequence),
    CODE(kSet, VideoSequence),
    CODE(kSet, WebSequence),
    BOOL(kSet, AllowReverseTransition),
    BOOL(kSet, ClearOldImage),
    BOOL(kSet, PlayMusic),
    BOOL(kSet, RandomMusic),
    BOOL(kSet, LoopMusic),
    INT(kSet, ImageInterval),
    COLOR(kSet, BackgroundColor),
    INT(kSet, EffectSpeed2),
    TEXT(kSet, PicturePath),
    TEXT(kSet, MusicPath),
    // caption
    // Any value outside 0..5 turns the caption off.
    CODE_UP_TO(kCaption, Position, 5),
    BOOL(kCaption, ForceHide),
    INT(kCaption, X),
    INT(kCaption, Y),
    TEXT(kCaption, FontName),
    INT(kCaption, FontSize),
    COLOR(kCaption, FontColor),
    BOOL(kCaption, FontBold),
    BOOL(kCaption, FontItalic),
    BOOL(kCaption, FontUnderline),
    BOOL(kCaption, FontStrikeout),
    // exit and input
    BOOL(kSet, MouseMove),
    BOOL(kSet, MousePress),
    BOOL(kSet, KeyboardPress),
    BOOL(kSet, ShowCursor),
    BOOL(kSet, OnlyEscKeyExit),
    // Flash, video, web
    BOOL(kSet, FlashMute),
    INT(kSet, FlashSize),
    INT(kSet, FlashQuality),
    COLOR(kSet, FlashColor),
    INT(kSet, FlashStopTime),
    INT(kSet, FlashDownloadTime),
    BOOL(kSet, FlashPreview),
    BOOL(kSet, VideoMute),
    INT(kSet, VideoSize),
    INT(kSet, VideoDownloadTime),
    BOOL(kSet, VideoShowStatus),
    BOOL(kSet, VideoPreview),
    BOOL(kSet, WebImage),
    BOOL(kSet, WebSound),
    BOOL(kSet, WebVideo),
    BOOL(kSet, WebScript),
    BOOL(kSet, WebActiveX),
    BOOL(kSet, WebOffline),
    BOOL(kSet, WebHideScrollBar),
    BOOL(kSet, WebFlatBorder),
    BOOL(kSet, WebStopPopup),
    INT(kSet, WebInterval),
    INT(kSet, WebMaxInterval),
    BOOL(kSet, WebShowStatus),
    // build page
    BOOL(kSet, RandomPosition),
    TEXT(kSet, ScrName),
    TEXT(kSet, BuildName),
    TEXT(kSet, BuildAuthor),
    TEXT(kSet, BuildWebsite),
    TEXT(kSet, BuildEmail),
    TEXT(kSet, IconFile),
    BOOL(kSet, ImageEncrypt),
    BOOL(kSet, HideOrvaneText),
    BOOL(kSet, Build_NotCreateIcons),
    BOOL(kSet, Build_DisableSetupPrompt),
    BOOL(kSet, NoUserSetting),
    // distribution
    BOOL(kSet, Build_UseBanner),
    BOOL(kSet, Build_HideTitle),
    TEXT(kSet, Build_BannerTips),
    TEXT(kSet, Build_BannerURL),
    TEXT(kSet, Build_BannerImage),
    BOOL(kSet, Build_UseStaticPreview),
    TEXT(kSet, Build_StaticImage),
    BOOL(kSet, Build_ShowInstallLicense),
    TEXT(kSet, Build_LicenseText),
    TEXT(kSet, Build_ReadmeText),
    // background
    BOOL(kSet, Back_Mode_UseColor),
    BOOL(kSet, Back_Image_UseTiled),
    TEXT(kSet, Back_Image_Filename),
    TEXT(kSet, Back_Image_Path),
    // the rest
    BOOL(kSet, MediaPlayerMp3),
    BOOL(kSet, TransparentMode),
    COLOR(kSet, TransparentModeColor),
    BOOL(kSet, ShowSplash),
    TEXT(kSet, SplashImage),
    BOOL(kSet, ImageSameMonitor),
    BOOL(kSet, FlashSameMonitor),
    BOOL(kSet, VideoSameMonitor),
    BOOL(kSet, WebSameMonitor),
};

// Keys that are read but never written by SaveSettings (other writers own them).
const Key kReadOnlyKeys[] = {
    TEXT(kSet, Author), TEXT(kSet, Website),  TEXT(kSet, ScrEmail), BOOL(kSet, resell),
    TEXT(kSet, title),  TEXT(kSet, homepage), TEXT(kSet, email),
};

#undef BOOL
#undef CODE
#undef CODE_UP_TO
#undef INT
#undef COLOR
#undef TEXT

// A missing key takes the value of a default-constructed record, not the value `s` already held.
void readKey(const Key& k, TSaverSetting& s, const TSaverSetting& defaults, const IniFile& ini) {
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(s.*member)>;
            if constexpr (std::is_same_v<T, std::string>) {
                s.*member = ini.readString(k.section, k.name, defaults.*member);
            } else if constexpr (std::is_same_v<T, uint8_t>) {
                if (k.kind == Kind::Bool) {
                    // Booleans are normalised to 0 or 1.
                    s.*member = ini.readBool(k.section, k.name, defaults.*member != 0) ? 1 : 0;
                } else {
                    int32_t v = ini.readInteger(k.section, k.name, defaults.*member);
                    s.*member = (v >= 0 && v <= k.maxCode) ? uint8_t(v) : k.otherCode;
                }
            } else {
                // Colors go through int32_t in both directions. Example: 0xFFFFFFFF is written as
                // -1 and read back as 0xFFFFFFFF.
                s.*member = T(ini.readInteger(k.section, k.name, int32_t(defaults.*member)));
            }
        },
        k.field);
}

// A value must stay on one line of the file: a line break would start a new key.
std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Each CR and each LF becomes one blank, so "a\r\nb" becomes "a  b".
    for (char c : text) out += (c == '\r' || c == '\n') ? ' ' : c;
    return out;
}

size_t characterCount(std::string_view utf8) {
    size_t n = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), that is, code points; "é"
    // is two bytes and counts as 1.
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

std::string longText(std::string_view text) {
    std::string encoded = EncodeLineBreaks(text);
    // The count is taken after encoding, so each line break counts as two characters. Text that
    // reaches kLongTextLimit is stored as an empty string.
    return characterCount(encoded) >= kLongTextLimit ? std::string() : encoded;
}

void writeKey(const Key& k, const TSaverSetting& s, IniFile& ini) {
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(s.*member)>;
            if constexpr (std::is_same_v<T, std::string>) {
                // Only the licence and readme texts keep their line breaks, encoded as "$$"; every
                // other text is flattened to one line.
                bool isLong = member == &TSaverSetting::Build_LicenseText ||
                              member == &TSaverSetting::Build_ReadmeText;
                ini.writeString(k.section, k.name,
                                isLong ? longText(s.*member) : oneLine(s.*member));
            } else if constexpr (std::is_same_v<T, uint8_t>) {
                if (k.kind == Kind::Bool)
                    ini.writeBool(k.section, k.name, s.*member != 0);
                else
                    ini.writeInteger(k.section, k.name, s.*member);
            } else {
                ini.writeInteger(k.section, k.name, int32_t(s.*member));
            }
        },
        k.field);
}

// A stored file name completed with the installation folder. A name with ":" (a drive
// letter) or a leading "/" is complete already; any other is relative, and its parts are
// split on both separators so that a name written on Windows (sample\back.jpg) is found.
std::string completedFileName(const std::string& stored,
                              const std::filesystem::path& installFolder) {
    if (stored.find(':') != std::string::npos || stored.starts_with('/')) return stored;
    std::filesystem::path full = installFolder;
    // A name ending in a separator still ends the loop, because pos reaches size() + 1. The end >
    // pos test skips empty parts such as a leading or doubled separator. Example:
    // "sample\\back.jpg" gives installFolder/"sample"/"back.jpg".
    for (size_t pos = 0; pos <= stored.size();) {
        size_t end = std::min(stored.find_first_of("/\\", pos), stored.size());
        if (end > pos) full /= stored.substr(pos, end - pos);
        pos = end + 1;
    }
    return full.string();
}

}  // namespace

void LoadSettings(TSaverSetting& s, const IniFile& ini,
                  const std::filesystem::path& installFolder) {
    const TSaverSetting defaults;
    // Without the key, the built-in default list is used.
    s.useeffects = ParseEffectList(ini.readString("set", "useeffects", kDefaultEffectList));
    for (const Key& k : kSavedKeys) readKey(k, s, defaults, ini);
    // The read-only keys are read after the saved ones from the same file.
    for (const Key& k : kReadOnlyKeys) readKey(k, s, defaults, ini);

    // The licence file is read only when no licence text was stored, and it is encoded into the
    // same "$$" form as the stored text. A failed read gives an empty text.
    if (s.Build_LicenseText.empty()) {
        std::error_code ec;
        auto licence = installFolder / "licensetext.txt";
        if (std::filesystem::is_regular_file(licence, ec))
            s.Build_LicenseText = EncodeLineBreaks(ReadWholeFile(licence).value_or(std::string()));
    }
    if (!s.Back_Image_Filename.empty())
        s.Back_Image_Filename = completedFileName(s.Back_Image_Filename, installFolder);
    // Back_Image_Path is read a second time, replacing the table's value, so its default is the
    // installation's "background" folder with a trailing "/".
    s.Back_Image_Path =
        ini.readString(kSet, "Back_Image_Path", (installFolder / "background").string() + "/");
    // Either branch replaces every saver file name, whatever `s` held before.
    if (s.resell) {
        static const char* const kResellNames[4] = {"Image Saver.scr", "Flash Saver.scr",
                                                    "Video Saver.scr", "Web Saver.scr"};
        for (int i = 0; i < 4; ++i) s.saverFileNames[i] = kResellNames[i];
    } else {
        TSaverSetting plain;
        for (int i = 0; i < 4; ++i) s.saverFileNames[i] = plain.saverFileNames[i];
    }
}

bool SaveSettings(const TSaverSetting& s, IniFile& ini) {
    // The read-only keys and the effect list are not written here; the result is that of flush().
    for (const Key& k : kSavedKeys) writeKey(k, s, ini);
    return ini.flush();
}

EffectSet ParseEffectList(std::string_view text) {
    EffectSet set;
    for (size_t comma; (comma = text.find(',')) != std::string_view::npos;
         text.remove_prefix(comma + 1)) {
        // Each item is the text before a comma, trimmed, with one optional leading "+". Example:
        // "3, +5,x,200,7" gives {3, 5}: "x" does not parse, 200 is out of range, and 7 has no
        // comma after it.
        std::string_view item = Trim(text.substr(0, comma));
        int value = 0;
        if (!item.empty() && item.front() == '+') item.remove_prefix(1);
        auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The end check rejects items such as "5a" that start with a number but hold more.
        if (item.empty() || ec != std::errc() || end != item.data() + item.size()) continue;
        if (value >= 0 && value <= 151) set.set(size_t(value));
    }
    return set;
}

std::string FormatEffectList(const EffectSet& set) {
    std::string text;
    // Numbers come out in ascending order, each with a trailing comma, so any set within 0..151
    // parses back to the same set.
    for (size_t i = 0; i < set.size(); ++i)
        if (set.test(i)) text += std::to_string(i) + ",";
    return text;
}

std::string EncodeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // CRLF, a lone CR and a lone LF each become "$$". Example: "a\r\nb\nc" becomes "a$$b$$c".
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += "$$";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            out += "$$";
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string DecodeLineBreaks(std::string_view text) {
    // Every "$$" becomes CRLF, including one that was in the text itself, so encoding then
    // decoding turns every line break into CRLF.
    return ReplaceAll(text, "$$", "\r\n");
}

}  // namespace vexil
