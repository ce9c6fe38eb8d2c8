#!/usr/bin/env bash
# A setup built here, on Debian 12, installs and runs on a Debian 13 that has only an X11
# desktop's base (X client libraries, GL, fonts, GLib, D-Bus, sound; no Qt, no mpv), as an
# ordinary user: the image saver, installed through the setup's pages, shows its pictures
# and the video saver, installed with --silent, plays its clip on an X server of this test;
# the uninstaller leaves nothing of them behind. The web saver's setup, which relies on the
# system's Qt WebEngine, names its packages instead and installs nothing.
#
# Usage: debian13.sh BUILD_DIR
# Needs root (debootstrap, chroot, bind mounts) and Debian's package registry the first
# time: the bootstrapped system is kept in BUILD_DIR/distro/trixie and reused, only the
# user's home is made afresh. Exits 77 (skipped) without root or debootstrap.
set -euo pipefail
build=$(realpath "${1:?usage: debian13.sh BUILD_DIR}")
here=$(dirname "$(realpath "$0")")
vexilpro=$build/src/main/vexilpro
[ -x "$vexilpro" ] || { echo "debian13: $vexilpro is not built" >&2; exit 1; }
if [ "$(id -u)" != 0 ] || ! command -v debootstrap >/dev/null; then
  echo "debian13: skipped: needs root and debootstrap" >&2
  exit 77
fi

base=$build/distro/trixie
user=saver
home=/home/$user
work=$(mktemp -d)
mounts=()
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  pkill -KILL -U 4242 2>/dev/null || true
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
note() { echo "debian13: $*"; }

# The system: minbase plus what an X11 desktop has before anyone installs a program.
bootstrap() {
  local packages=(
    passwd                                                    # useradd
    libx11-6 libx11-xcb1 libxcb1 libxext6 libxrender1         # X client libraries
    libgl1 libopengl0 libegl1 libglx-mesa0 libegl-mesa0 libgl1-mesa-dri libgbm1 libdrm2
    fontconfig fonts-dejavu-core libfreetype6 libharfbuzz0b   # fonts
    libglib2.0-0t64 libdbus-1-3                               # GLib, D-Bus
    libasound2t64 libpulse0 libpipewire-0.3-0t64 libjack-jackd2-0   # sound
    libexpat1 libuuid1 libfribidi0 libice6 libsm6 libcom-err2 libgpg-error0 libusb-1.0-0
  )
  local fresh=$base.new
  rm -rf "$fresh"
  mkdir -p "$(dirname "$base")"
  note "bootstrapping Debian 13 into $base (once)"
  debootstrap --variant=minbase --include="$(IFS=,; echo "${packages[*]}")" trixie "$fresh" \
    http://deb.debian.org/debian >"$build/distro/debootstrap.log" 2>&1 ||
    { tail -n 30 "$build/distro/debootstrap.log" >&2; exit 1; }
  chroot "$fresh" useradd --uid 4242 --user-group --shell /bin/bash "$user"
  chroot "$fresh" apt-get clean
  rm -rf "$base"
  mv "$fresh" "$base"
}
[ -d "$base/usr" ] || bootstrap
if chroot "$base" sh -c 'ls /usr/lib/x86_64-linux-gnu | grep -q -e libQt6 -e libmpv'; then
  echo "debian13: the base system holds Qt or mpv" >&2
  exit 1
fi

# A fresh home, the kernel's file systems and this test's X server inside.
rm -rf "${base:?}$home"
install -d -o 4242 -g 4242 -m 755 "$base$home"
for fs in proc dev tmp/.X11-unix; do
  mkdir -p "$base/$fs"
  case $fs in
    proc) mount -t proc proc "$base/proc" ;;
    dev) mount --bind /dev "$base/dev" ;;
    tmp/.X11-unix) mount --bind /tmp/.X11-unix "$base/$fs" ;;
  esac
  mounts+=("$base/$fs")
done
mount -t tmpfs -o mode=1777 shm "$base/dev/shm"
mounts+=("$base/dev/shm")
chmod 1777 "$base/tmp"

display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -ac -noreset +extension GLX \
  >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

as_user() {
  chroot --userspec=$user:$user "$base" env -i HOME="$home" USER=$user LANG=C.UTF-8 \
    PATH=/usr/bin:/bin DISPLAY=":$display" XDG_RUNTIME_DIR=/tmp "$@"
}

# The colour at the screen's centre, as "r g b" (0-255).
centre_colour() {
  DISPLAY=":$display" import -window root -crop 1x1+640+512 -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p' | head -n1
}
# Waits until the centre is near the given colour.
wait_for_colour() {
  local want=($1) seconds=$2 got=
  for _ in $(seq $((seconds * 4))); do
    got=($(centre_colour))
    if [ ${#got[@]} = 3 ] &&
       (( ${got[0]%.*} - want[0] < 40 && want[0] - ${got[0]%.*} < 40 &&
          ${got[1]%.*} - want[1] < 40 && want[1] - ${got[1]%.*} < 40 &&
          ${got[2]%.*} - want[2] < 40 && want[2] - ${got[2]%.*} < 40 )); then
      return 0
    fi
    sleep 0.25
  done
  note "the centre shows ${got[*]:-nothing}, not $1"
  return 1
}

# Setups built on this machine, as the builder's command line builds them.
build_setup() {
  local kind=$1 name=$2 project=$3
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/builder-home" VEXIL_ROOT="$work/builder-root" \
    "$vexilpro" --build "$project" --kind "$kind" --output "$work/out/$name" \
    >"$work/build-$kind.log" 2>&1 || { cat "$work/build-$kind.log" >&2; return 1; }
  note "$kind setup: $(du -h "$work/out/$name.run" | cut -f1)"
}
red="208 32 32"
blue="32 64 208"
for i in 1 2; do convert -size 800x600 "xc:rgb(${red// /,})" "$work/red-$i.jpg"; done
printf '[Set]\nBuildName=Red\n[Pictures]\n%s=1\n%s=1\n' "$work/red-1.jpg" "$work/red-2.jpg" \
  >"$work/red.fly"
ffmpeg -loglevel error -f lavfi -i "color=c=0x2040d0:s=640x360:d=20" -c:v libx264 \
  -pix_fmt yuv420p "$work/blue.mp4"
printf '[Set]\nBuildName=Blue\n[Video]\n%s=1\n' "$work/blue.mp4" >"$work/blue.fly"
printf '<html><body style="background:#20d040"></body></html>' >"$work/green.html"
printf '[Set]\nBuildName=Green\n[Web]\n%s=1\n' "$work/green.html" >"$work/green.fly"
build_setup image Red "$work/red.fly" || fail "building the image saver's setup"
build_setup web Green "$work/green.fly" || fail "building the web saver's setup"
build_setup video Blue "$work/blue.fly" || fail "building the video saver's setup"

# The files in the home, without caches (fonts, shaders) the system's libraries keep there.
home_files() { (cd "$base$home" && find . -path ./.cache -prune -o ! -type d -print | sort); }
# What an uninstaller keeps on purpose: the shared settings stores of the Windows world
# (emptied of the saver), the effect catalogue every saver reads and the password plugin.
kept=(
  ./.local/share/vexil/registry/HKCU.ini ./.local/share/vexil/registry/HKCU.ini.lock
  ./.local/share/vexil/registry/HKLM.ini ./.local/share/vexil/registry/HKLM.ini.lock
  ./.local/share/vexil/windows/system.INI
  ./.local/share/vexil/windows/system32/VexilSaver.001
  ./.local/share/vexil/windows/system32/libvexilpassword.so
)

# The setup's pages, as a user goes through them: Enter on each page takes its default
# button (Next, Install, Finish) until the setup ends.
install_with_pages() {
  local name=$1 setup
  as_user "/tmp/$name.run" >"$work/setup-$name.log" 2>&1 &
  setup=$!
  local window=
  for _ in $(seq 60); do
    window=$(DISPLAY=":$display" xdotool search --name "^Setup - $name\$" 2>/dev/null | head -n1) &&
      [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] || { kill "$setup"; cat "$work/setup-$name.log" >&2; return 1; }
  DISPLAY=":$display" import -window "$window" "$work/pages-$name.png" 2>/dev/null || true
  for _ in $(seq 20); do
    kill -0 "$setup" 2>/dev/null || break
    DISPLAY=":$display" xdotool key Return 2>/dev/null || true  # to the window Qt focused
    sleep 1
  done
  if kill -0 "$setup" 2>/dev/null; then
    DISPLAY=":$display" import -window root "$work/pages-stuck.png" 2>/dev/null || true
    kill "$setup"
    return 1
  fi
  wait "$setup"
}

# Installs (with the pages or with --silent), runs the saver full screen until the centre
# shows its colour, then uninstalls with --silent and checks what is left.
try_saver() {
  local name=$1 colour=$2 how=$3
  [ -f "$work/out/$name.run" ] || return 0
  install -o 4242 -g 4242 -m 755 "$work/out/$name.run" "$base/tmp/$name.run"
  local before
  before=$(home_files)
  if [ "$how" = pages ]; then
    install_with_pages "$name"
  else
    as_user "/tmp/$name.run" --silent >"$work/setup-$name.log" 2>&1
  fi || {
    cat "$work/setup-$name.log" >&2
    fail "$name: the setup failed ($how)"
    return
  }
  pkill -U 4242 -f "$name.scr" 2>/dev/null || true  # the finished page may have started it
  local program
  program=$(cd "$base" && find ".$home" -name "$name.scr" -type f | head -n1)
  program=${program#.}
  [ -n "$program" ] || { fail "$name: no saver program installed"; return; }
  note "$name: installed $program"
  as_user "$program" /s >"$work/saver-$name.log" 2>&1 &
  local saver=$!
  wait_for_colour "$colour" 30 || {
    cat "$work/saver-$name.log" >&2
    fail "$name: the saver did not show its colour"
  }
  kill "$saver" 2>/dev/null; pkill -U 4242 -f "$name.scr" 2>/dev/null || true
  wait "$saver" 2>/dev/null || true

  local uninstaller
  uninstaller=$(cd "$base" && find ".$home" -name unins000 -type f | head -n1)
  uninstaller=${uninstaller#.}
  if [ -z "$uninstaller" ]; then
    fail "$name: no uninstaller"
  elif ! as_user "$uninstaller" --silent >"$work/uninstall-$name.log" 2>&1; then
    cat "$work/uninstall-$name.log" >&2
    fail "$name: the uninstaller failed"
  fi
  rm -f "$base/tmp/$name.run"
  local left
  left=$(comm -13 <(echo "$before") <(home_files) | grep -v -x -F -f <(printf '%s\n' "${kept[@]}") || true)
  [ -z "$left" ] || fail "$name: the uninstaller left: $(echo $left)"
  if grep -r -l -F "$name" "$base$home/.local/share/vexil/registry" "$base$home/.config" \
       "$base$home/.local/share/vexil/windows/system.INI" 2>/dev/null; then
    fail "$name: files above still name the saver"
  fi
}
# The web saver uses the system's Qt WebEngine, which this system lacks: its setup names the
# packages and the command that installs them, and writes nothing.
if [ -f "$work/out/Green.run" ]; then
  install -o 4242 -g 4242 -m 755 "$work/out/Green.run" "$base/tmp/Green.run"
  before=$(home_files)
  if as_user /tmp/Green.run --silent >"$work/setup-Green.log" 2>&1; then
    fail "Green: the setup installed without Qt WebEngine"
  elif ! grep -q "sudo apt install .*libqt6webenginecore6" "$work/setup-Green.log"; then
    cat "$work/setup-Green.log" >&2
    fail "Green: the setup did not name Qt WebEngine's package"
  fi
  [ "$before" = "$(home_files)" ] || fail "Green: the refused setup wrote files"
  rm -f "$base/tmp/Green.run"
fi

try_saver Red "$red" pages
try_saver Blue "$blue" --silent

if ((failures)); then
  echo "debian13: $failures failure(s)" >&2
  exit 1
fi
note "built on Debian 12, installed, shown and uninstalled on Debian 13"
