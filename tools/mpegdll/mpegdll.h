/* The MP3 decoder library's C interface, loaded at run time by TMPEGPlayer.
 *
 * One stream per process: Open a file, Play it on the library's own playback thread
 * from start to end, then the library sets the caller's end flag. Every call leaves
 * its outcome in LastError (0: fine; see MpegError). Positions and lengths are in
 * milliseconds. Calls come from one thread (the player's); only the playback thread
 * writes the end flag, with an atomic store.
 */
#ifndef VEXIL_MPEGDLL_H
#define VEXIL_MPEGDLL_H

#ifdef __cplusplus
extern "C" {
#endif

enum MpegError {
    MPEG_OK = 0,
    MPEG_ERR_DECODER = 1, /* internal decoder error */
    MPEG_ERR_MODE = 2,    /* call not allowed in this player mode */
    MPEG_ERR_INPUT = 3,   /* input stream error: missing, unreadable, not MPEG audio */
    MPEG_ERR_NOT_SEEKABLE = 4,
    MPEG_ERR_OUTPUT = 5 /* output device failure */
};

enum MpegPlayerMode {
    MPEG_MODE_CLOSED = 0,
    MPEG_MODE_STOPPED = 1, /* opened, not playing (also after the end of the stream) */
    MPEG_MODE_PAUSED = 2,
    MPEG_MODE_PLAYING = 3
};

/* Stream input is not supported: Open takes files only, with fromStream 0. */
typedef struct MpegStreamCallbacks MpegStreamCallbacks;

typedef int (*MpegInitFn)(void); /* non-zero on success */
typedef void (*MpegDeinitFn)(void);
typedef void (*MpegOpenFn)(const char* fileName, int fromStream,
                           const MpegStreamCallbacks* callbacks);
typedef void (*MpegPauseFn)(void);   /* toggles between paused and playing */
typedef void (*MpegRestartFn)(void); /* plays the open stream again from its start */
typedef void (*MpegStopFn)(int reserved);
typedef void (*MpegSetPriorityFn)(int priority); /* -15 idle .. 0 normal .. 15 critical */
typedef void (*MpegSetOutputDeviceFn)(int device, const char* outFileName);
typedef void (*MpegPlayFn)(int startMs, int endMs, int* endFlag); /* endMs 0: to the end */
typedef void (*MpegCloseFn)(void);
typedef int (*MpegGetIntFn)(void); /* GetFrequency, GetBitrate, GetLayer, GetCurrentPos,
                                      GetLength, LastError */
typedef int (*MpegGetPlayerModeFn)(int reserved);
typedef void (*MpegResetPlayerModeFn)(void);
typedef void (*MpegSeekFn)(int positionMs);
/* OutputDriver: the name of the sound driver the library plays through ("pulse", "alsa",
   ...), chosen at the first call; "" when no sound device opened. */
typedef const char* (*MpegOutputDriverFn)(void);

#ifdef __cplusplus
}
#endif

#endif
