#pragma once
// TSaverSetting: the one in-memory record of a saver's options, loaded from and saved to
// its settings file. Fields carry the names of their keys; booleans and small codes are
// bytes, numbers 32-bit signed, colours 0x00BBGGRR.

#include <bitset>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vexil {

class IniFile;

using EffectSet = std::bitset<152>;  // effect numbers 0..151
using ColorRef = uint32_t;

// The effects the show may use when the file names none.
extern const char* const kDefaultEffectList;
// Product branding defaults, replaced by "title", "homepage" and "email" in the file.
extern const char* const kDefaultTitle;
extern const char* const kDefaultHomepage;
extern const char* const kDefaultEmail;
// Long texts are kept out of the file from this many characters on.
inline constexpr size_t kLongTextLimit = 2000;

struct TSaverSetting {
    std::vector<std::string> Pictures;
    uint8_t ImageSize = 0;
    uint8_t AllowReverseTransition = 0;
    uint8_t ClearOldImage = 0;
    int32_t ImageInterval = 3;
    ColorRef BackgroundColor = 0;
    std::string PicturePath;
    std::vector<std::string> Music;
    uint8_t PlayMusic = 1;
    uint8_t RandomMusic = 0;
    uint8_t LoopMusic = 1;
    std::string MusicPath;
    int32_t EffectSpeed2 = 3;
    EffectSet useeffects;
    uint8_t ForceHide = 0;
    uint8_t Position = 0;
    int32_t X = 10;
    int32_t Y = 10;
    std::string FontName = "MS Sans Serif";
    int32_t FontSize = 9;
    ColorRef FontColor = 16777215;
    uint8_t FontBold = 0;
    uint8_t FontItalic = 0;
    uint8_t FontUnderline = 0;
    uint8_t FontStrikeout = 0;
    uint8_t MouseMove = 0;
    uint8_t MousePress = 1;
    uint8_t KeyboardPress = 1;
    uint8_t ShowCursor = 0;
    uint8_t OnlyEscKeyExit = 0;
    std::vector<std::string> Flash;
    int32_t FlashSize = 0;
    int32_t FlashQuality = 1;
    ColorRef FlashColor = 0;
    uint8_t FlashMute = 0;
    int32_t FlashStopTime = 10;
    int32_t FlashDownloadTime = 20;
    uint8_t FlashPreview = 1;
    std::vector<std::string> Video;
    int32_t VideoSize = 0;
    uint8_t VideoMute = 0;
    int32_t VideoDownloadTime = 20;
    uint8_t VideoShowStatus = 1;
    uint8_t VideoPreview = 0;
    std::vector<std::string> Web;
    uint8_t WebImage = 1;
    uint8_t WebSound = 1;
    uint8_t WebVideo = 1;
    uint8_t WebScript = 1;
    uint8_t WebActiveX = 1;
    uint8_t WebOffline = 0;
    uint8_t WebHideScrollBar = 1;
    uint8_t WebFlatBorder = 1;
    uint8_t WebStopPopup = 1;
    int32_t WebInterval = 10;
    int32_t WebMaxInterval = 15;
    uint8_t WebShowStatus = 1;
    std::string ScrName = "Screensaver Setting";
    uint8_t RandomPosition = 0;
    uint8_t resell = 0;
    std::string BuildName;
    std::string BuildAuthor;
    std::string BuildWebsite;
    std::string BuildEmail;
    std::string IconFile;
    uint8_t ImageEncrypt = 0;
    uint8_t HideOrvaneText = 0;
    uint8_t Build_NotCreateIcons = 0;
    uint8_t Build_DisableSetupPrompt = 0;
    uint8_t NoUserSetting = 0;
    uint8_t Back_Mode_UseColor = 1;
    uint8_t Back_Image_UseTiled = 1;
    std::string Back_Image_Filename;
    std::string Back_Image_Path;
    std::string Author;
    std::string Website;
    std::string ScrEmail;
    uint8_t MediaPlayerMp3 = 0;
    uint8_t TransparentMode = 0;
    ColorRef TransparentModeColor = 0;
    uint8_t ShowSplash = 0;
    std::string SplashImage;
    uint8_t ImageSameMonitor = 1;
    uint8_t FlashSameMonitor = 1;
    uint8_t VideoSameMonitor = 1;
    uint8_t WebSameMonitor = 1;
    uint8_t ImageSequence = 1;
    uint8_t FlashSequence = 0;
    uint8_t VideoSequence = 0;
    uint8_t WebSequence = 0;
    uint8_t Build_UseBanner = 0;
    uint8_t Build_HideTitle = 0;
    std::string Build_BannerTips;
    std::string Build_BannerURL;
    std::string Build_BannerImage = "orvanebanner.jpg";
    uint8_t Build_UseStaticPreview = 0;
    std::string Build_StaticImage;
    uint8_t Build_ShowInstallLicense = 0;
    std::string Build_ReadmeText;   // line breaks stored as "$$"
    std::string Build_LicenseText;  // line breaks stored as "$$"
    uint8_t Build_AddPassword = 0;
    std::string InstallPassword;

    // Branding, read but never written.
    std::string title = kDefaultTitle;
    std::string homepage = kDefaultHomepage;
    std::string email = kDefaultEmail;
    // The builder's own saver file names in the system folder, by saver kind.
    std::string saverFileNames[4] = {"Image Saver(Orvane).scr", "Flash Saver(Orvane).scr",
                                     "Video Saver(Orvane).scr", "Web Saver(Orvane).scr"};
};

// Reads every key into `s` (defaults for what is missing or unreadable).
void LoadSettings(TSaverSetting& s, const IniFile& ini, const std::filesystem::path& installFolder);
// Writes the record's keys in their fixed order and flushes the file. Returns false when
// the file could not be written (the old file is then intact).
bool SaveSettings(const TSaverSetting& s, IniFile& ini);
// "12,40," → {12, 40}; malformed items are skipped, numbers outside 0..151 ignored, text
// after the last comma ignored.
EffectSet ParseEffectList(std::string_view text);
// The inverse: every number of the set followed by a comma, ascending.
std::string FormatEffectList(const EffectSet& set);

// Line breaks (CR LF, LF or CR) to "$$" and back (CR LF).
std::string EncodeLineBreaks(std::string_view text);
std::string DecodeLineBreaks(std::string_view text);

}  // namespace vexil
