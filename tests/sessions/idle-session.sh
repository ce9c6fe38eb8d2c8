#!/usr/bin/env bash
# One compositor, headless, in a session of its own (private runtime folder and D-Bus),
# with an idle agent inside it:
#
#   idle-session.sh mutter|kwin|sway idle        the agent starts the saver after 2 s idle,
#                                                 not while an inhibitor is held, and ends it
#                                                 with SIGTERM on input
#   idle-session.sh mutter|kwin|sway saver       the same agent with the real image saver on
#                                                 the bundled pictures: its window covers the
#                                                 screen through XWayland, and input ends it
#   idle-session.sh mutter|kwin|sway|x11 builder "Set as Desktop Screensaver" in the builder
#                                                 window sets up and starts the agent, which
#                                                 runs the builder's saver on idle
#
# x11 is an X11 session without XScreenSaver (Xvfb); its idle and inhibitor cases are the
# agent's own program tests.
#
# The agent is $VEXIL_IDLE (vexil-idle) when set and built; otherwise a probe agent built
# from the compositor's own idle interface (swayidle, or mutter's idle monitor). Either
# must print a line containing "idle source" on stderr.
# Environment: SESSION_TOOLS (kwin-fake-input, wayland-idle-inhibitor, set-desktop-saver),
# VEXIL_IDLE, VEXIL_IMAGE_SAVER (CreatedImageSaver.scr, for "saver"), VEXIL_BUILDER
# (vexilpro, for "builder", with vexil-idle beside it), VEXIL_SESSION_SHOTS (a folder for
# the saver's picture), VEXIL_SESSION_PROBE=1 (the probe even when vexil-idle is built),
# VEXIL_SESSION_KEEP=1 (the session's folder, with its logs, is kept). Exits 77 (skipped)
# when the compositor is not installed.
set -uo pipefail

compositor=$1
mode=$2
here=$(cd "$(dirname "$0")" && pwd)
idle_seconds=2

# A compositor that dies of its own fault (mutter 43 now and then aborts on a stray X error
# while XWayland starts, under load) says nothing about our programs: such a run is tried
# once more, and a second death fails.
if [ -z "${VEXIL_SESSION_ATTEMPT:-}" ]; then
  VEXIL_SESSION_ATTEMPT=1 "$0" "$@"
  status=$?
  [ "$status" = 75 ] || exit "$status"
  echo "the compositor died on its own: trying once more"
  VEXIL_SESSION_ATTEMPT=2 exec "$0" "$@"
fi

# Everything started here stays in this process group, so that whatever a compositor
# started itself (XWayland, its helpers) is found and ended at the end.
if [ "$(ps -o pgid= $$ | tr -d ' ')" != "$$" ]; then
  exec setsid --wait "$0" "$@"
fi

compositor_pid=
fail() {
  echo "FAIL ($compositor $mode): $*" >&2
  show_logs
  if [ -n "$compositor_pid" ] && ! kill -0 "$compositor_pid" 2>/dev/null &&
     [ "$VEXIL_SESSION_ATTEMPT" = 1 ]; then
    exit 75
  fi
  exit 1
}
skip() { echo "SKIP ($compositor $mode): $*" >&2; exit 77; }
note() { echo "[${SECONDS}s] $compositor $mode: $*"; }

work=$(mktemp -d /tmp/vexil-session.XXXXXX)
mkdir -p "$work/run" "$work/home"
chmod 700 "$work/run"
chmod 755 "$work"
started=()

cleanup() {
  local pid alive
  for pid in "${started[@]}"; do kill -TERM "$pid" 2>/dev/null; done
  for _ in $(seq 30); do
    alive=0
    for pid in "${started[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    ((alive)) || break
    sleep 0.1
  done
  # Whatever of this group still runs after that (a compositor's XWayland, a saver) is
  # killed, one by one.
  for pid in $(pgrep -g $$); do
    [ "$pid" != $$ ] && kill -KILL "$pid" 2>/dev/null
  done
  [ "${VEXIL_SESSION_KEEP:-0}" = 1 ] || rm -rf "$work"
}
trap cleanup EXIT

show_logs() {
  local f
  for f in "$work"/*.log; do
    [ -s "$f" ] && { echo "--- $(basename "$f")"; tail -n 25 "$f"; }
  done >&2
}

# Waits (at most `seconds`) until `command...` succeeds.
wait_for() {
  local seconds=$1; shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

# Sway refuses to run as root: under root its session runs as the unprivileged "nobody".
as_user=()
if [ "$compositor" = sway ] && [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

# Runs a program inside the session, in the background; its pid goes to $last.
session_env=()
spawn() {
  local log=$1; shift
  env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 \
    "${session_env[@]}" "${as_user[@]}" "$@" >"$work/$log" 2>&1 &
  last=$!
  started+=("$last")
}
# Runs a program inside the session in the foreground, at most 10 s.
run() {
  env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 \
    "${session_env[@]}" timeout 10 "${as_user[@]}" "$@"
}

# A private session bus with no services to activate: nothing but what the test starts.
start_bus() {
  cat >"$work/bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work/run</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  spawn bus.log dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile --print-address=1
  wait_for 5 grep -q unix: "$work/bus.log" || fail "the session bus did not start"
  session_env+=("DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus.log")")
}

# Reads NAME=value lines the compositor's session handed over.
take_env() {
  local name value
  for name in DISPLAY XAUTHORITY; do
    value=$(grep "^$name=" "$work/session.env" | tail -n1 | cut -d= -f2-)
    [ -n "$value" ] && session_env+=("$name=$value")
  done
}

# --- the compositors: start, input, inhibitor -----------------------------------------

start_mutter() {
  command -v mutter >/dev/null || skip "mutter is not installed"
  start_bus
  # Stands in for gnome-session: mutter's idle monitor follows its inhibitors, and mutter
  # hands it the DISPLAY of its XWayland.
  spawn session-manager.log /usr/bin/python3 "$here/session-bus.py" session-manager \
    "$work/session.env"
  spawn compositor.log mutter --headless --wayland --virtual-monitor 1280x720
  compositor_pid=$last
  wait_for 15 grep -qs '^DISPLAY=' "$work/session.env" || fail "mutter did not come up"
  session_env+=(WAYLAND_DISPLAY=wayland-0 XDG_CURRENT_DESKTOP=GNOME)
  take_env
}
input_mutter() { run /usr/bin/python3 "$here/session-bus.py" input; }
inhibit_mutter() {
  spawn inhibitor.log /usr/bin/python3 "$here/session-bus.py" inhibit gnome 600
}

start_kwin() {
  command -v kwin_wayland >/dev/null || skip "kwin_wayland is not installed"
  start_bus
  # Debian's binary carries a file capability that a container may refuse to execute;
  # a plain copy has none.
  cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
  session_env+=(KWIN_WAYLAND_NO_PERMISSION_CHECKS=1)
  # The program given last runs once Wayland and XWayland are up, with their environment.
  printf '#!/bin/sh\nenv >%s/session.env\n' "$work" >"$work/hand-env"
  chmod 755 "$work/hand-env"
  spawn compositor.log "$work/kwin_wayland" --virtual --width 1280 --height 720 --xwayland \
    --socket wayland-0 "$work/hand-env"
  compositor_pid=$last
  wait_for 20 grep -qs '^DISPLAY=' "$work/session.env" || fail "kwin_wayland did not come up"
  session_env+=(WAYLAND_DISPLAY=wayland-0 XDG_CURRENT_DESKTOP=KDE)
  take_env
}
input_kwin() { run "$SESSION_TOOLS/kwin-fake-input"; }
inhibit_kwin() { spawn inhibitor.log "$SESSION_TOOLS/wayland-idle-inhibitor" 600; }

start_sway() {
  command -v sway >/dev/null || skip "sway is not installed"
  [ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$work"
  start_bus
  local config="$work/sway.config"
  printf 'output HEADLESS-1 resolution 1280x720\n' >"$config"
  printf 'xwayland enable\nexec env >%s/session.env\n' "$work" >>"$config"
  session_env+=(WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
                XDG_CURRENT_DESKTOP=sway)
  spawn compositor.log sway -c "$config"
  compositor_pid=$last
  wait_for 10 grep -qs '^DISPLAY=' "$work/session.env" || fail "sway did not come up"
  take_env
  session_env+=("WAYLAND_DISPLAY=$(grep '^WAYLAND_DISPLAY=' "$work/session.env" | cut -d= -f2)"
                "SWAYSOCK=$(grep '^SWAYSOCK=' "$work/session.env" | cut -d= -f2)")
}
input_sway() { run swaymsg seat - cursor move 10 10 >/dev/null; }
inhibit_sway() { spawn inhibitor.log "$SESSION_TOOLS/wayland-idle-inhibitor" 600; }

# An X11 session without XScreenSaver: Xvfb alone, input through XTEST.
start_x11() {
  command -v Xvfb >/dev/null || skip "Xvfb is not installed"
  command -v xdotool >/dev/null || skip "xdotool is not installed"
  start_bus
  spawn compositor.log Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x720x24 3>"$work/display"
  compositor_pid=$last
  wait_for 10 grep -qs . "$work/display" || fail "Xvfb did not come up"
  session_env+=("DISPLAY=:$(head -n1 "$work/display")" XDG_SESSION_TYPE=x11)
}
input_x11() { run xdotool mousemove_relative 5 5; }

# --- the agent ---------------------------------------------------------------------------

start_agent() {
  local saver=$1
  if [ "${VEXIL_SESSION_PROBE:-0}" != 1 ] && [ -x "${VEXIL_IDLE:-}" ]; then
    spawn agent.log "$VEXIL_IDLE" --saver "$saver" --after "$idle_seconds"
  elif [ "$compositor" = mutter ]; then
    spawn agent.log env QT_QPA_PLATFORM=xcb /usr/bin/python3 "$here/session-bus.py" \
      idle-agent "$idle_seconds" "$saver" /s
  else
    command -v swayidle >/dev/null || skip "neither vexil-idle nor swayidle is there"
    # swayidle follows ext-idle-notify-v1 where the compositor has it, else org_kde_kwin_idle.
    spawn agent.log env QT_QPA_PLATFORM=xcb sh -c '
      echo "idle source: the Wayland idle protocols (probe: swayidle)" >&2
      exec swayidle -w timeout "$1" "\"$2\" /s & echo \$! >\"$3\"" \
                       resume "kill \$(cat \"$3\")"' \
      agent "$idle_seconds" "$saver" "$work/saver.pid"
  fi
  wait_for 5 grep -q 'idle source' "$work/agent.log" || fail "the agent named no idle source"
  note "$(grep -m1 'idle source' "$work/agent.log")"
}

# The saver of the idle test: it only writes down what happens to it.
write_recording_saver() {
  cat >"$work/saver" <<EOF
#!/bin/sh
echo "started \$*" >>"$work/saver.events"
trap 'echo "stopped on SIGTERM" >>"$work/saver.events"; exit 0' TERM
while :; do sleep 0.1; done
EOF
  chmod 755 "$work/saver"
  : >"$work/saver.events"
  [ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$work/saver" "$work/saver.events"
}
saver_started() { grep -q '^started' "$work/saver.events"; }
saver_stopped() { grep -q '^stopped on SIGTERM' "$work/saver.events"; }

idle_test() {
  write_recording_saver
  # XWayland answers: an X11 saver can show its windows.
  run xdpyinfo >"$work/xdpyinfo.log" 2>&1 || fail "XWayland did not answer on the session's DISPLAY"

  # An inhibitor held (and the user's last input after it): nothing starts.
  "inhibit_$compositor"
  local inhibitor=$last
  wait_for 5 grep -q inhibiting "$work/inhibitor.log" || fail "the inhibitor did not start"
  "input_$compositor" || fail "no input"
  start_agent "$work/saver"
  sleep $((idle_seconds * 2))
  saver_started && fail "the saver started while an inhibitor was held"
  note "no start in $((idle_seconds * 2)) s while inhibited"

  # The inhibitor let go, the user's last input: the saver starts after the idle time.
  kill -TERM "$inhibitor"
  "input_$compositor" || fail "no input"
  local input_at=$SECONDS
  wait_for $((idle_seconds + 4)) saver_started || fail "the saver did not start after idle"
  ((SECONDS - input_at >= idle_seconds - 1)) || fail "the saver started before the idle time"
  note "started: $(head -n1 "$work/saver.events")"

  # Input ends it.
  "input_$compositor" || fail "no input"
  wait_for 4 saver_stopped || fail "input did not end the saver with SIGTERM"
  note "input ended the saver"
}

# The image saver as a user sets it up: beside its settings, on the bundled pictures.
saver_test() {
  [ -x "${VEXIL_IMAGE_SAVER:-}" ] || skip "the image saver is not built"
  [ -x "${VEXIL_IDLE:-}" ] || skip "vexil-idle is not built"
  local saver="$work/saver-folder/CreatedImageSaver.scr" pictures="$here/../../data/demo"
  mkdir -p "$work/saver-folder"
  ln -s "$VEXIL_IMAGE_SAVER" "$saver"
  printf '[set]\nImageInterval=30\nImageSize=2\nBackgroundColor=1315860\n[Pictures]\n%s=1\n' \
    "$pictures/02-meadow.jpg" >"$work/saver-folder/CreatedImageSaver.002"
  [ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$work/saver-folder"
  "input_$compositor" || fail "no input"
  start_agent "$saver"
  wait_for 15 grep -q 'started the saver' "$work/agent.log" || fail "the saver did not start"
  expect_saver_on_screen "$saver" agent.log
}

# The saver `program` runs with /s: its window covers the whole output, and input ends it
# (the agent, whose stderr goes to `agent_log`, says so).
expect_saver_on_screen() {
  local program=$1 agent_log=$2 window= pid=
  find_window() {
    window=$(run xwininfo -root -tree 2>/dev/null | awk '/ 1280x720\+0\+0 / { print $1; exit }')
    [ -n "$window" ]
  }
  wait_for 10 find_window || fail "no full-screen saver window on XWayland"
  note "the saver's window $window covers the output"
  if [ -n "${VEXIL_SESSION_SHOTS:-}" ]; then
    sleep 2
    run import -window "$window" "$work/shot.png" &&
      convert "$work/shot.png" -resize 640x360 "$VEXIL_SESSION_SHOTS/idle-$compositor.png" &&
      note "picture: $VEXIL_SESSION_SHOTS/idle-$compositor.png"
  fi
  pid=$(pgrep -f -x "$(printf '%s /s' "$program" | sed 's/[][\\.*^$()+?{}|]/\\&/g')" | head -n1)
  [ -n "$pid" ] || fail "no saver process"
  "input_$compositor" || fail "no input"
  wait_for 6 grep -q 'input: ending the saver' "$work/$agent_log" || fail "input did not end it"
  # (Idle again, the agent starts the next one two seconds later.)
  wait_for 6 sh -c "! kill -0 $pid 2>/dev/null" || fail "the saver did not end"
  note "input ended the saver"
}

# The builder as a user uses it: "Set as Desktop Screensaver" in its window sets up the
# agent beside it and starts it; the idle time, one minute at least in the builder's
# dialog, is shortened in the agent's settings file, which its message names; then the
# builder's image saver comes on the user's pictures, and input ends it.
builder_test() {
  [ -x "${VEXIL_BUILDER:-}" ] || skip "the builder is not built"
  [ -x "$SESSION_TOOLS/set-desktop-saver" ] || skip "set-desktop-saver is not built"
  # The program folder as a package installs it: the builder, the agent, their data.
  local program="$work/program" file
  mkdir -p "$program" "$work/root" "$work/home/Pictures"
  for file in "$(dirname "$VEXIL_BUILDER")"/*; do ln -s "$file" "$program/"; done
  rm "$program/VexilPro.002"  # the builder's own settings are written beside it
  cp "$here/../../data/demo/02-meadow.jpg" "$work/home/Pictures/"
  [ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$work/program" "$work/root" "$work/home"
  session_env+=("VEXIL_ROOT=$work/root")

  # The agent it starts writes on the same log.
  spawn builder.log "$SESSION_TOOLS/set-desktop-saver" "$program/vexilpro"
  local builder=$last
  wait_for 20 sh -c "! kill -0 $builder 2>/dev/null" || fail "the builder did not finish"
  wait "$builder" || fail "the builder set no screensaver"
  note "the builder said: $(grep -m1 "idle agent" "$work/builder.log")"
  grep -q 'through the vexil idle agent' "$work/builder.log" || fail "the idle agent was not set"
  local settings="$work/home/.config/vexil/idle.ini"
  local saver
  saver=$(sed -n 's/^Saver=//p' "$settings")
  [[ $saver == "$work/root/"*"/Image Saver(Orvane).scr" ]] || fail "the agent's saver is $saver"
  grep -qx "Exec=$program/vexil-idle" "$work/home/.config/autostart/vexil-idle.desktop" ||
    fail "no autostart entry for the agent beside the builder"
  wait_for 5 grep -q 'idle source' "$work/builder.log" || fail "the builder started no agent"
  note "$(grep -m1 'idle source' "$work/builder.log")"

  sed "s/^After=.*/After=$idle_seconds/" "$settings" >"$settings.new" && mv "$settings.new" "$settings"
  wait_for 5 grep -q 'choice changed' "$work/builder.log" || fail "the agent kept the old time"
  "input_$compositor" || fail "no input"
  wait_for 15 grep -q 'started the saver' "$work/builder.log" || fail "the saver did not start"
  expect_saver_on_screen "$saver" builder.log
}

"start_$compositor"
note "up: ${session_env[*]}"
case $mode in
  idle) idle_test ;;
  saver) saver_test ;;
  builder) builder_test ;;
  *) fail "unknown mode $mode" ;;
esac
echo "PASS ($compositor $mode)"
