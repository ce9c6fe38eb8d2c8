/*
 * Loads the MP3 decoder library at run time, binds its entry points by name into a function table,
 * and drives it through Open, Play, Pause, Stop and Close while mirroring its state in opened_,
 * playing_, paused_ and playCount_. LoadLibrary must succeed before Open, Play, Pause, Stop or
 * PlayerMode; after each library call, checkError turns the library's last error into a
 * TMPEGError. The library writes endFlag_ from its own thread, and a loop timer reads the position
 * and that flag on the main thread and raises OnPlayEnd there.
 */
#include "saver/music/TMPEGPlayer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <system_error>

#include "mpegdll.h"
#include "platform/Folders.h"
#include "platform/Library.h"

namespace vexil {

struct MpegLibraryFunctions {
    MpegInitFn init;
    MpegDeinitFn deinit;
    MpegOpenFn Open;
    MpegPauseFn Pause;
    MpegRestartFn Restart;
    MpegStopFn Stop;
    MpegSetPriorityFn SetPriority;
    MpegSetOutputDeviceFn SetOutputDevice;
    MpegPlayFn Play;
    MpegCloseFn Close;
    MpegGetIntFn GetFrequency;
    MpegGetIntFn GetBitrate;
    MpegGetIntFn GetLayer;
    MpegGetPlayerModeFn GetPlayerMode;
    MpegGetIntFn GetCurrentPos;
    MpegGetIntFn GetLength;
    MpegResetPlayerModeFn ResetPlayerMode;
    MpegSeekFn Seek;
    MpegGetIntFn LastError;
};

namespace {

template <typename F>
bool lookUp(const Library& library, const char* name, F& out) {
    // Whatever Library::function returns is stored; a null result counts as a symbol not found.
    out = library.function<F>(name);
    return out != nullptr;
}

bool lookUpAll(const Library& lib, MpegLibraryFunctions& f) {
    // The && chain stops at the first missing symbol, so a library lacking any one entry point is
    // rejected as a whole.
    return lookUp(lib, "init", f.init) && lookUp(lib, "deinit", f.deinit) &&
           lookUp(lib, "Open", f.Open) && lookUp(lib, "Pause", f.Pause) &&
           lookUp(lib, "Restart", f.Restart) && lookUp(lib, "Stop", f.Stop) &&
           lookUp(lib, "SetPriority", f.SetPriority) &&
           lookUp(lib, "SetOutputDevice", f.SetOutputDevice) && lookUp(lib, "Play", f.Play) &&
           lookUp(lib, "Close", f.Close) && lookUp(lib, "GetFrequency", f.GetFrequency) &&
           lookUp(lib, "GetBitrate", f.GetBitrate) && lookUp(lib, "GetLayer", f.GetLayer) &&
           lookUp(lib, "GetPlayerMode", f.GetPlayerMode) &&
           lookUp(lib, "GetCurrentPos", f.GetCurrentPos) && lookUp(lib, "GetLength", f.GetLength) &&
           lookUp(lib, "ResetPlayerMode", f.ResetPlayerMode) && lookUp(lib, "Seek", f.Seek) &&
           lookUp(lib, "LastError", f.LastError);
}

std::unique_ptr<Library> loadFrom(const std::filesystem::path& folder) {
    // Within one folder the names are tried in MpegLibraryFileNames order, and the first that
    // loads is used.
    for (const std::string& name : MpegLibraryFileNames()) {
        if (auto library = Library::load(folder / name)) return library;
    }
    return nullptr;
}

// As an installed program finds it: the default folders, then the library search path.
std::unique_ptr<Library> loadFromDefaultPlaces() {
    for (const auto& folder : DefaultMpegLibraryFolders()) {
        if (auto library = loadFrom(folder)) return library;
    }
    for (const std::string& name : MpegLibraryFileNames()) {
        if (auto library = Library::loadFromSearchPath(name)) return library;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> MpegLibraryFileNames() {
    return {"libmpegdll.so", "MPEGDLL.DLL"};
}

std::vector<std::filesystem::path> DefaultMpegLibraryFolders() {
    return {Folders::system(), Folders::executablePath().parent_path()};
}

TMPEGPlayer::TMPEGPlayer(EventLoop& loop) : loop_(loop) {}

TMPEGPlayer::~TMPEGPlayer() {
    try {
        Close();
    } catch (const TMPEGError&) {
        // Tearing down: the library is unloaded next whatever it reported.
    }
    unloadLibrary();
}

int TMPEGPlayer::PriorityValue(TPlayerPriority priority) {
    // Indexed by the seven TPlayerPriority values in declaration order, Idle through TimeCritical;
    // Normal is index 3 and gives 0.
    static constexpr std::array<int, 7> kValues = {-15, -2, -1, 0, 1, 2, 15};
    return kValues[size_t(priority)];
}

std::string TMPEGPlayer::ErrorText(int code) {
    // kErrorCantLoad, 0 and kErrorNoStream are raised by this player itself; other codes come from
    // LastError, except that Open also raises 3 for a name it refuses; any unlisted code gets its
    // number in the text.
    switch (code) {
        case kErrorCantLoad:
            return "Can't load MPEG library";
        case 0:
            return "MPEG library not loaded";
        case 1:
            return "Internal decoder error";
        case 2:
            return "Incorrect mode";
        case 3:
            return "Input stream error";
        case 4:
            return "Input stream is non-seekable";
        case 5:
            return "Output device failure";
        case kErrorNoStream:
            return "Can't play non-specified stream";
        default:
            return "MPEG library error " + std::to_string(code);
    }
}

void TMPEGPlayer::LoadLibrary() {
    // A second call while a library is loaded does nothing.
    if (library_) return;
    std::unique_ptr<Library> library =
        PathToDLL.empty() ? loadFromDefaultPlaces() : loadFrom(PathToDLL);
    if (!library) throw TMPEGError(kErrorCantLoad, ErrorText(kErrorCantLoad));

    // The library and table stay in locals until init succeeds, so any throw here leaves library_
    // and fn_ unset and LibraryLoaded() false.
    auto functions = std::make_unique<MpegLibraryFunctions>();
    if (!lookUpAll(*library, *functions)) {
        throw TMPEGError(kErrorNotLoaded, ErrorText(kErrorNotLoaded));  // unloads it
    }
    // init returns 0 on failure, and LastError gives the code for the message.
    if (functions->init() == 0) {
        const int code = functions->LastError();
        throw TMPEGError(code, ErrorText(code));
    }
    library_ = std::move(library);
    fn_ = std::move(functions);
    // The position timer exists only while the library is loaded, starts disabled, and takes the
    // interval set by SetTimerFreq, even one set before loading.
    positionTimer_ = loop_.createTimer([this] { PositionTimerTimer(); });
    positionTimer_->setInterval(std::chrono::milliseconds(timerFreq_));
}

void TMPEGPlayer::unloadLibrary() {
    // The timer is dropped first so no later tick reaches the library, then deinit runs while the
    // function table is still valid.
    positionTimer_.reset();
    if (fn_) fn_->deinit();
    fn_.reset();
    library_.reset();
}

void TMPEGPlayer::SetTimerFreq(int milliseconds) {
    // At least 1 ms; applied at once when the timer exists, otherwise at LoadLibrary.
    timerFreq_ = std::max(1, milliseconds);
    if (positionTimer_) positionTimer_->setInterval(std::chrono::milliseconds(timerFreq_));
}

void TMPEGPlayer::SetStreamName(const std::string& name) {
    // Closing first makes the next Open use the new name and leaves no stream of the old name
    // open.
    if (opened_) Close();
    streamName_ = name;
}

void TMPEGPlayer::requireLibrary() const {
    if (!fn_) throw TMPEGError(kErrorNotLoaded, ErrorText(kErrorNotLoaded));
}

void TMPEGPlayer::checkError() const {
    // Only positive codes are raised; 0 or below passes.
    const int code = fn_->LastError();
    if (code > 0) throw TMPEGError(code, ErrorText(code));
}

void TMPEGPlayer::Open() {
    requireLibrary();
    if (opened_) Close();
    if (streamName_.empty()) throw TMPEGError(kErrorNoStream, ErrorText(kErrorNoStream));
    // The library takes at most 511 characters. A longer name is refused rather than
    // cut, since a cut name could open a different file.
    if (FromStream || streamName_.size() > kMaxStreamName) throw TMPEGError(3, ErrorText(3));
    fn_->Open(streamName_.c_str(), 0, nullptr);
    checkError();
    opened_ = true;
    // playCount_ 1 marks a freshly opened stream: its first Play goes through SetPriority,
    // SetOutputDevice and Play, later ones through Restart.
    playCount_ = 1;
    length_ = fn_->GetLength();
    checkError();
    if (AutoPlay) Play();
}

void TMPEGPlayer::Play() {
    requireLibrary();
    // Resuming calls the library's Pause, the same call that paused it, and leaves playCount_ and
    // the end flag untouched.
    if (paused_) {
        fn_->Pause();
        checkError();
        paused_ = false;
        playing_ = true;
        if (UseTimer) positionTimer_->setEnabled(true);
        return;
    }
    if (!opened_) Open();
    // The end flag is cleared atomically before playback starts, so an end raised by the previous
    // play is not seen again.
    std::atomic_ref<int>(endFlag_).store(0);
    // Open sets playCount_ to 1, the first Play makes it 2, and every Play after that finds it
    // above 1 and restarts the stream.
    if (playCount_ > 1) {
        fn_->Restart();
        checkError();
    } else {
        fn_->SetPriority(PriorityValue(PlayerPriority));
        checkError();
        fn_->SetOutputDevice(OutputDevice, OutFilename.c_str());
        checkError();
        // The library is given endFlag_'s address and sets it from its playback thread when the
        // track ends.
        fn_->Play(StartPos, EndPos, &endFlag_);
        checkError();
    }
    playing_ = true;
    playCount_ += 1;
    if (UseTimer) positionTimer_->setEnabled(true);
    // Only the position: the end is left to the timer, so that a track that ends at
    // once cannot start the next one from inside this call.
    updatePosition();
}

void TMPEGPlayer::Pause() {
    requireLibrary();
    // Pausing while not playing does nothing, so paused_ is set only by a real pause.
    if (!playing_) return;
    fn_->Pause();
    checkError();
    paused_ = true;
    playing_ = false;
    if (positionTimer_) positionTimer_->setEnabled(false);
}

void TMPEGPlayer::Stop() {
    requireLibrary();
    if (positionTimer_) positionTimer_->setEnabled(false);
    fn_->Stop(0);
    // The flags are cleared before checkError, so they are reset even when Stop reports an error.
    playing_ = false;
    paused_ = false;
    checkError();
}

void TMPEGPlayer::Close() {
    // Without a library there is nothing to close, so Close before LoadLibrary neither acts nor
    // throws.
    if (!fn_) return;
    if (positionTimer_) positionTimer_->setEnabled(false);
    fn_->Close();
    // As in Stop, state is reset before checkError can throw.
    opened_ = playing_ = paused_ = false;
    playCount_ = length_ = position_ = 0;
    std::atomic_ref<int>(endFlag_).store(0);
    checkError();
}

int TMPEGPlayer::PlayerMode() {
    requireLibrary();
    return fn_->GetPlayerMode(0);
}

void TMPEGPlayer::updatePosition() {
    position_ = fn_->GetCurrentPos();
    if (OnPosUpdate) OnPosUpdate(*this, position_);
}

void TMPEGPlayer::PositionTimerTimer() {
    if (!fn_) return;
    updatePosition();
    // Until the library raises the flag, a tick only refreshes the position.
    if (std::atomic_ref<int>(endFlag_).load() == 0) return;
    // The timer is disabled and playing_ cleared before OnPlayEnd, so a handler that plays the
    // next track re-enables the timer without it being switched off afterwards.
    positionTimer_->setEnabled(false);
    playing_ = false;
    if (OnPlayEnd) OnPlayEnd(*this);  // may start the next track on this player
}

}  // namespace vexil
