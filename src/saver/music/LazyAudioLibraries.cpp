// The libmpv and FluidSynth functions the players call, loaded on their first use.
//
// Linking the two libraries directly loads them and the two hundred libraries they need
// (codecs, audio outputs) at every start of every program, about 100 ms of CPU before
// main(), although most runs play no music. Each function here has the library's own
// prototype (the headers check it) and forwards to the library, which is opened when the
// first of them is called. Without the library the entry points report failure the way
// the libraries do (mpv_create and new_fluid_settings return null), so a player reports
// "unavailable" and the rest of the program runs on.
#include <fluidsynth.h>
#include <mpv/client.h>

#include <initializer_list>
#include <memory>

#include "platform/Library.h"

namespace {

// The library stays loaded until the process ends: the players' audio threads may still
// run while static objects are destroyed, and code unloaded under them would crash.
const vexil::Library* loadFirst(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (auto library = vexil::Library::loadFromSearchPath(name)) return library.release();
    return nullptr;
}

void* mpvSymbol(const char* name) {
    static const vexil::Library* const library =
        loadFirst({"libmpv.so.2", "libmpv.so.1", "libmpv.so"});
    return library ? library->symbol(name) : nullptr;
}

void* fluidSymbol(const char* name) {
    static const vexil::Library* const library =
        loadFirst({"libfluidsynth.so.3", "libfluidsynth.so.2", "libfluidsynth.so"});
    return library ? library->symbol(name) : nullptr;
}

}  // namespace

// Defines `name` with the given prototype; without the library it returns `fallback`.
#define VEXIL_FORWARD(lookup, result, name, params, args, fallback) \
    extern "C" result name params {                                 \
        using Fn = result(*) params;                                \
        static const Fn fn = reinterpret_cast<Fn>(lookup(#name));   \
        if (!fn) return fallback;                                   \
        return fn args;                                             \
    }

#define VEXIL_MPV(result, name, params, args, fallback) \
    VEXIL_FORWARD(mpvSymbol, result, name, params, args, fallback)
#define VEXIL_FLUID(result, name, params, args, fallback) \
    VEXIL_FORWARD(fluidSymbol, result, name, params, args, fallback)

// clang-format off
VEXIL_MPV(mpv_handle*, mpv_create, (void), (), nullptr)
VEXIL_MPV(int, mpv_initialize, (mpv_handle* ctx), (ctx), MPV_ERROR_UNINITIALIZED)
VEXIL_MPV(void, mpv_terminate_destroy, (mpv_handle* ctx), (ctx), void())
VEXIL_MPV(const char*, mpv_error_string, (int error), (error), "media player library missing")
VEXIL_MPV(void, mpv_free, (void* data), (data), void())
VEXIL_MPV(void, mpv_free_node_contents, (mpv_node* node), (node), void())
VEXIL_MPV(int, mpv_command, (mpv_handle* ctx, const char** a), (ctx, a), MPV_ERROR_UNINITIALIZED)
VEXIL_MPV(int, mpv_command_async, (mpv_handle* ctx, uint64_t reply, const char** a),
          (ctx, reply, a), MPV_ERROR_UNINITIALIZED)
VEXIL_MPV(int, mpv_command_ret, (mpv_handle* ctx, const char** a, mpv_node* result),
          (ctx, a, result), MPV_ERROR_UNINITIALIZED)
VEXIL_MPV(int, mpv_get_property, (mpv_handle* ctx, const char* name, mpv_format format, void* data),
          (ctx, name, format, data), MPV_ERROR_UNINITIALIZED)
VEXIL_MPV(char*, mpv_get_property_string, (mpv_handle* ctx, const char* name), (ctx, name), nullptr)
VEXIL_MPV(int, mpv_set_option_string, (mpv_handle* ctx, const char* name, const char* data),
          (ctx, name, data), MPV_ERROR_UNINITIALIZED)
VEXIL_MPV(int, mpv_set_property, (mpv_handle* ctx, const char* name, mpv_format format, void* data),
          (ctx, name, format, data), MPV_ERROR_UNINITIALIZED)
VEXIL_MPV(int, mpv_set_property_string, (mpv_handle* ctx, const char* name, const char* data),
          (ctx, name, data), MPV_ERROR_UNINITIALIZED)
VEXIL_MPV(mpv_event*, mpv_wait_event, (mpv_handle* ctx, double timeout), (ctx, timeout), nullptr)
VEXIL_MPV(void, mpv_wakeup, (mpv_handle* ctx), (ctx), void())
VEXIL_MPV(void, mpv_set_wakeup_callback, (mpv_handle* ctx, void (*cb)(void* d), void* d),
          (ctx, cb, d), void())

VEXIL_FLUID(fluid_log_function_t, fluid_set_log_function,
            (int level, fluid_log_function_t fun, void* data), (level, fun, data), nullptr)
VEXIL_FLUID(fluid_settings_t*, new_fluid_settings, (void), (), nullptr)
VEXIL_FLUID(void, delete_fluid_settings, (fluid_settings_t* s), (s), void())
VEXIL_FLUID(int, fluid_settings_getnum, (fluid_settings_t* s, const char* name, double* val),
            (s, name, val), FLUID_FAILED)
VEXIL_FLUID(int, fluid_settings_setint, (fluid_settings_t* s, const char* name, int val),
            (s, name, val), FLUID_FAILED)
VEXIL_FLUID(int, fluid_settings_setstr, (fluid_settings_t* s, const char* name, const char* str),
            (s, name, str), FLUID_FAILED)
VEXIL_FLUID(fluid_synth_t*, new_fluid_synth, (fluid_settings_t* s), (s), nullptr)
VEXIL_FLUID(void, delete_fluid_synth, (fluid_synth_t* synth), (synth), void())
VEXIL_FLUID(int, fluid_synth_sfload, (fluid_synth_t* synth, const char* file, int reset),
            (synth, file, reset), FLUID_FAILED)
VEXIL_FLUID(int, fluid_synth_all_sounds_off, (fluid_synth_t* synth, int chan), (synth, chan),
            FLUID_FAILED)
VEXIL_FLUID(void, fluid_synth_set_gain, (fluid_synth_t* synth, float gain), (synth, gain), void())
VEXIL_FLUID(int, fluid_synth_process,
            (fluid_synth_t* synth, int len, int nfx, float* fx[], int nout, float* out[]),
            (synth, len, nfx, fx, nout, out), FLUID_FAILED)
VEXIL_FLUID(int, fluid_synth_write_float,
            (fluid_synth_t* synth, int len, void* lout, int loff, int lincr, void* rout, int roff,
             int rincr),
            (synth, len, lout, loff, lincr, rout, roff, rincr), FLUID_FAILED)
VEXIL_FLUID(fluid_audio_driver_t*, new_fluid_audio_driver2,
            (fluid_settings_t* s, fluid_audio_func_t func, void* data), (s, func, data), nullptr)
VEXIL_FLUID(void, delete_fluid_audio_driver, (fluid_audio_driver_t* driver), (driver), void())
VEXIL_FLUID(fluid_player_t*, new_fluid_player, (fluid_synth_t* synth), (synth), nullptr)
VEXIL_FLUID(void, delete_fluid_player, (fluid_player_t* player), (player), void())
VEXIL_FLUID(int, fluid_player_add_mem, (fluid_player_t* player, const void* buffer, size_t len),
            (player, buffer, len), FLUID_FAILED)
VEXIL_FLUID(int, fluid_player_play, (fluid_player_t* player), (player), FLUID_FAILED)
VEXIL_FLUID(int, fluid_player_stop, (fluid_player_t* player), (player), FLUID_FAILED)
VEXIL_FLUID(int, fluid_player_get_status, (fluid_player_t* player), (player), FLUID_PLAYER_DONE)
VEXIL_FLUID(int, fluid_player_get_current_tick, (fluid_player_t* player), (player), FLUID_FAILED)
VEXIL_FLUID(int, fluid_player_get_total_ticks, (fluid_player_t* player), (player), FLUID_FAILED)
// clang-format on
