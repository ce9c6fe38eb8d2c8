// The saver's side of the Flash player: one Ruffle player filling the page, driven by the
// window through `flash` (load, rewind, play, stop, options) and read through
// flash.state(). Ruffle cannot report its current frame, so the page keeps the movie's
// play time: it starts when the movie's metadata arrives, stands still while the player
// is suspended, and starts again from 0 on a rewind.
//
// A movie that fails (Ruffle's error panel for a movie it cannot read, its overlay for a
// video it cannot play) is reported as failed, and the next movie gets a fresh player:
// Ruffle keeps a player that has failed as it is. A movie whose picture has not changed
// for a while is suspended, since Ruffle goes on drawing a movie that has stopped; its
// play time then stands still as well.
"use strict";

// The engine's fetch() serves only http and https, but Ruffle fetches its WebAssembly and
// the movie with it: requests for the page's own scheme go through XMLHttpRequest, which
// serves it. Everything else is refused here, as it is by the window.
(() => {
    const ownScheme = location.protocol;
    const networkFetch = window.fetch.bind(window);
    window.fetch = (input, init) => {
        const url = new URL(typeof input === "string" || input instanceof URL ? String(input) : input.url,
                            document.baseURI);
        if (url.protocol === "blob:" || url.protocol === "data:") return networkFetch(input, init);
        if (url.protocol !== ownScheme) return Promise.reject(new TypeError("Failed to fetch"));
        return new Promise((resolve, reject) => {
            const request = new XMLHttpRequest();
            request.open("GET", url.href);
            request.responseType = "arraybuffer";
            request.onload = () => {
                const type = request.getResponseHeader("Content-Type") || "application/octet-stream";
                const response = new Response(request.response, {
                    status: request.status || 200,
                    headers: { "Content-Type": type },
                });
                Object.defineProperty(response, "url", { value: url.href });
                resolve(response);
            };
            request.onerror = () => reject(new TypeError("Failed to fetch"));
            request.send();
        });
    };
})();

window.RufflePlayer = window.RufflePlayer || {};
window.RufflePlayer.config = {
    polyfills: false,
    publicPath: "ruffle/",
};

const kStillSamples = 10;      // 5 s of one picture
const kStillPauseSamples = 8;  // 4 s suspended, then a look

const flash = {
    player: null,
    still: null,       // the picture held over a rewind
    stillTimer: 0,
    generation: 0,     // the window's number of the movie now loaded
    url: "",           // the movie's address
    metadata: null,    // the movie's metadata once loaded
    playedMs: 0,       // play time before `runningSince`
    runningSince: null,
    volume: 1,
    options: {},
    error: "",
    failed: false,
    stillWatch: 0,     // the timer that looks for a still picture
    lastSample: null,  // the picture's last small copy
    stillSamples: 0,   // samples in a row that were the same
    pausedSamples: 0,  // samples since the player was suspended for a still picture
    stillSuspended: false,
    loading: false,    // a load of the player runs
    wantedUrl: null,   // the movie to load once it has ended

    ensurePlayer() {
        if (this.player) return this.player;
        const ruffle = window.RufflePlayer.newest();
        this.player = ruffle.createPlayer();
        document.getElementById("stage").appendChild(this.player);
        this.player.addEventListener("loadedmetadata", () => {
            this.metadata = this.player.ruffle().metadata;
            this.restartClock();
            this.applyVolume();
            // The new instance draws its first frame a little after its metadata arrives.
            if (this.still) {
                clearTimeout(this.stillTimer);
                this.stillTimer = setTimeout(() => this.dropPicture(), 400);
            }
        });
        return this.player;
    },

    // A failed player is never used again.
    dropPlayer() {
        if (!this.player) return;
        this.player.remove();
        this.player = null;
    },

    // Ruffle's error panel or its overlay for an unplayable video.
    showsFailure() {
        const root = this.player && this.player.shadowRoot;
        if (!root) return false;
        const video = root.getElementById("video-modal");
        return !!root.getElementById("panic") || (!!video && !video.classList.contains("hidden"));
    },

    restartClock() {
        this.playedMs = 0;
        this.runningSince = performance.now();
    },

    playMs() {
        if (this.runningSince === null) return this.playedMs;
        return this.playedMs + (performance.now() - this.runningSince);
    },

    suspended() {
        try {
            return !!this.player && this.player.ruffle().suspended;
        } catch (e) {
            return false;
        }
    },

    // Keeps the clock in step with the player: stopped while it is suspended.
    syncClock() {
        if (!this.metadata) return;
        const suspended = this.suspended() && !this.stillSuspended;
        if (suspended && this.runningSince !== null) {
            this.playedMs = this.playMs();
            this.runningSince = null;
        } else if (!suspended && this.runningSince === null) {
            this.runningSince = performance.now();
        }
    },

    applyVolume() {
        try {
            if (this.player) this.player.ruffle().volume = this.volume;
        } catch (e) {
        }
    },

    setOptions(options) {
        this.options = options;
        this.volume = options.volume;
        this.applyVolume();
    },

    // A still of the movie's last picture over the player while a rewind makes a new
    // instance, so that the screen does not go black between the end and the start.
    holdPicture() {
        this.dropPicture();
        const root = this.player && this.player.shadowRoot;
        const canvas = root && root.querySelector("canvas");
        if (!canvas || !canvas.width || !canvas.height) return;
        const still = document.createElement("canvas");
        still.width = canvas.width;
        still.height = canvas.height;
        still.className = "still";
        try {
            still.getContext("2d").drawImage(canvas, 0, 0);
        } catch (e) {
            return;
        }
        document.body.appendChild(still);
        this.still = still;
        this.stillTimer = setTimeout(() => this.dropPicture(), 3000);
    },

    dropPicture() {
        if (!this.still) return;
        clearTimeout(this.stillTimer);
        this.still.remove();
        this.still = null;
    },

    // About twice a second a small copy of the picture is compared with the one before. After
    // kStillSamples the same the player is suspended (the play time goes on, as the movie's
    // frames would); every kStillPauseSamples it runs again for a look, and stays running
    // once the picture changes.
    // The samples come at random times around every half second: at a fixed pace, a movie
    // that changes in step with it (two frames at 4 fps) would look still.
    watchForStill() {
        clearTimeout(this.stillWatch);
        this.lastSample = null;
        this.stillSamples = 0;
        const next = () => {
            this.stillWatch = setTimeout(() => {
                this.sampleStill();
                next();
            }, 250 + Math.random() * 500);
        };
        next();
    },

    sampleStill() {
        if (!this.metadata || (this.suspended() && !this.stillSuspended)) return;
        if (this.stillSuspended) {
            if (++this.pausedSamples < kStillPauseSamples) return;
            this.stillSuspended = false;
            this.stillSamples = kStillSamples - 2;
            this.player.ruffle().resume();
            return;
        }
        const sample = this.sample();
        if (sample === null || sample !== this.lastSample) {
            this.stillSamples = 0;
        } else if (++this.stillSamples >= kStillSamples) {
            this.stillSuspended = true;
            this.pausedSamples = 0;
            this.player.ruffle().suspend();
        }
        this.lastSample = sample;
    },

    sample() {
        const root = this.player && this.player.shadowRoot;
        const canvas = root && root.querySelector("canvas");
        if (!canvas || !canvas.width || !canvas.height) return null;
        if (!this.sampler) {
            this.sampler = document.createElement("canvas");
            this.sampler.width = 32;
            this.sampler.height = 24;
        }
        try {
            const context = this.sampler.getContext("2d", { willReadFrequently: true });
            context.drawImage(canvas, 0, 0, 32, 24);
            return context.getImageData(0, 0, 32, 24).data.join(",");
        } catch (e) {
            return null;
        }
    },

    leaveStill() {
        this.stillSamples = 0;
        this.lastSample = null;
        if (!this.stillSuspended) return;
        this.stillSuspended = false;
        if (this.player) this.player.ruffle().resume();
    },

    // Ruffle loads asynchronously, and a load started while another runs can leave neither
    // movie playing: loads run one after another, and of those asked for meanwhile only the
    // newest runs.
    load(url, generation) {
        this.dropPicture();
        this.generation = generation;
        this.metadata = null;
        this.playedMs = 0;
        this.runningSince = null;
        this.error = "";
        this.wantedUrl = url;
        if (!this.loading) this.loadWanted();
    },

    loadWanted() {
        const url = this.wantedUrl;
        this.wantedUrl = null;
        if (this.failed) this.dropPlayer();
        this.failed = false;
        this.leaveStill();
        const player = this.ensurePlayer();
        this.watchForStill();
        this.url = url;
        this.metadata = null;
        const config = Object.assign({
            url: url,
            autoplay: "on",
            splashScreen: false,
            unmuteOverlay: "hidden",
            contextMenu: "off",
            menu: false,
            warnOnUnsupportedContent: false,
            showSwfDownload: false,
            allowNetworking: "none",
            openUrlMode: "deny",
            allowScriptAccess: false,
            upgradeToHttps: false,
            logLevel: "error",
        }, this.options.ruffle);
        this.loading = true;
        player.ruffle().load(config).catch((e) => {
            this.error = String(e);
            this.failed = true;
        }).finally(() => {
            this.loading = false;
            if (this.wantedUrl !== null) this.loadWanted();
        });
    },

    rewind(generation) {
        if (!this.player) return;
        if (this.failed) {
            this.load(this.url, generation);
            return;
        }
        this.leaveStill();
        this.generation = generation;
        this.restartClock();
        this.holdPicture();
        this.player.ruffle().reload().then(() => this.restartClock(), (e) => {
            this.error = String(e);
        });
    },

    play() {
        this.leaveStill();
        if (this.player) this.player.ruffle().resume();
        this.syncClock();
    },

    stop() {
        this.stillSuspended = false;
        if (this.player) this.player.ruffle().suspend();
        this.syncClock();
    },

    state() {
        if (!this.failed && this.showsFailure()) {
            this.failed = true;
            this.error = this.error || "the player failed";
        }
        this.syncClock();
        const m = this.metadata;
        return {
            generation: this.generation,
            loaded: !!m,
            frameRate: m ? m.frameRate : 0,
            numFrames: m ? m.numFrames : 0,
            playMs: this.playMs(),
            running: this.runningSince !== null,
            error: this.error,
            failed: this.failed,
        };
    },
};
