#!/usr/bin/env bash
# Peak memory of picture loading.
#
#   peak-memory.sh BUILD_FOLDER
#     makes the fixtures (transition_load_fixtures) in a scratch folder, then reports
#     the maximum resident set size (GNU time) of
#     - one load of each, alone (transition_load_peak), for a 1920x1080 screen: shrunk to
#       fit, cropped, left at its size, as a tiled and a stretched backdrop, and whole (no
#       target: a load for no control);
#     - the created image saver showing the 16000x10000 JPEG full screen on a 1920x1080
#       virtual X server, plain and scrambled ("ImageEncrypt"), in crop mode, and as the
#       tiled and the stretched backdrop behind the GIF; the scrambled run plants a
#       symbolic link where a clear copy used to be written and reports what became of it.
#   peak-memory.sh BUILD_FOLDER PICTURE [IMAGE_SIZE [IMAGE_ENCRYPT [BACKDROP [BACKDROP_PICTURE]]]]
#     only the saver run, on one picture. IMAGE_SIZE is "ImageSize" (0 shrink larger
#     pictures, 1 crop, 2 always fit); IMAGE_ENCRYPT 1 reads PICTURE as scrambled;
#     BACKDROP is none, tiled or stretched (the backdrop picture defaults to PICTURE).
set -euo pipefail
build="$(cd "$1" && pwd)"
saver="$build/src/main/CreatedImageSaver.scr"

# The saver showing one picture: start it under GNU time, wait for the picture (the
# screen centre or a point near the top leaves the black background) or 15 s, let it show 3 s more, then end it.
run_saver() {
  local picture size encrypt backdrop backdropPicture work meta
  picture="$(realpath "$1")"; size="${2:-0}"; encrypt="${3:-0}"; backdrop="${4:-none}"
  backdropPicture="$(realpath "${5:-$1}")"
  [ -x "$saver" ] || { echo "no $saver" >&2; return 1; }
  work="$(mktemp -d)"  # the program's folder
  meta="$(mktemp -d)"  # the measurement's own files and the saver's layer root
  ln -s "$saver" "$work/CreatedImageSaver.scr"
  printf 'untouched\n' > "$work/victim"
  ln -s "$work/victim" "$work/tempimagefile.jpg"
  cat > "$work/CreatedImageSaver.002" <<INI
[set]
useeffects=
ImageInterval=60
ImageSize=$size
ImageEncrypt=$encrypt
Back_Mode_UseColor=$([ "$backdrop" = none ] && echo 1 || echo 0)
Back_Image_UseTiled=$([ "$backdrop" = stretched ] && echo 0 || echo 1)
Back_Image_Filename=$backdropPicture
[Pictures]
$picture=1
INI
  (cd "$work" && ls -A | sort) > "$meta/before"
  cat > "$meta/run" <<'RUN'
#!/usr/bin/env bash
work="$1" meta="$2"
/usr/bin/time -v -o "$meta/time" "$work/CreatedImageSaver.scr" /s &
timer=$!
shown=no
for _ in $(seq 1 75); do
  sleep 0.2
  # The screen centre, and a point near the top for a backdrop around a low picture.
  for at in 960+540 960+100; do
    colour=$(import -window root -crop 1x1+$at -depth 8 txt:- 2>/dev/null | tail -1 |
             grep -o '#[0-9A-F]\{6\}' || true)
    if [ -n "$colour" ] && [ "$colour" != "#000000" ]; then shown="yes ($colour at $at)"; break; fi
  done
  [ "$shown" != no ] && break
done
sleep 3
saver=$(pgrep -P "$timer" || true)
[ -n "$saver" ] && kill -TERM "$saver"
wait "$timer" || true
echo "$shown" > "$meta/shown"
RUN
  chmod +x "$meta/run"
  VEXIL_ROOT="$meta/root" xvfb-run -a -s "-screen 0 1920x1080x24" "$meta/run" "$work" "$meta"
  local rss added
  rss=$(awk -F': ' '/Maximum resident set size/{print $2}' "$meta/time")
  added="$( (cd "$work" && ls -A | sort) | comm -23 - "$meta/before" | tr '\n' ' ')"
  printf 'saver: %s ImageSize=%s ImageEncrypt=%s backdrop %s (%s): max RSS %d MB, picture shown: %s, planted link target: %s, new files beside the program: %s\n' \
    "$(basename "$picture")" "$size" "$encrypt" "$backdrop" "$(basename "$backdropPicture")" \
    "$((rss / 1024))" "$(cat "$meta/shown")" \
    "$(cat "$work/victim")" "${added:-none}"
  rm -rf "$work" "$meta"
}

if [ $# -ge 2 ]; then
  run_saver "$2" "${3:-0}" "${4:-0}" "${5:-none}" "${6:-$2}"
  exit
fi

fixtures="$(mktemp -d)"
trap 'rm -rf "$fixtures"' EXIT
"$build/bench/transition-load/transition_load_fixtures" "$fixtures"
for f in screen-65535x1525.gif cmyk-10000x10000.jpg progressive-cmyk-20000x5000.jpg \
         sparse-1g.jpg photo-16000x10000.jpg; do
  for use in shrink crop own tiled stretched whole; do
    out=$(/usr/bin/time -f '%M' -o "$fixtures/.time" \
            "$build/bench/transition-load/transition_load_peak" "$fixtures/$f" 1920 1080 $use || true)
    printf 'load: %-34s %-10s max RSS %4d MB  %s\n' "$f" "$use" \
      "$(( $(tail -1 "$fixtures/.time") / 1024 ))" "$out"
  done
done
run_saver "$fixtures/photo-16000x10000.jpg" 0 0
run_saver "$fixtures/scrambled/photo-16000x10000.jpg" 0 1
run_saver "$fixtures/photo-16000x10000.jpg" 1 0
run_saver "$fixtures/screen-65535x1525.gif" 0 0 tiled "$fixtures/photo-16000x10000.jpg"
run_saver "$fixtures/screen-65535x1525.gif" 0 0 stretched "$fixtures/photo-16000x10000.jpg"
