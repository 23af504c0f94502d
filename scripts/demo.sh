#!/usr/bin/env bash
# One voice session end to end: tarvo with virtual devices and offline recognition, the virtual
# mouse as a receiver of kind 6, the typing key held while real speech streams in as SBC audio.
# Starts what a headless machine lacks (X display, PulseAudio with a null input, session bus)
# only when it is missing, and keeps everything else in a temporary home.
# Exit 0 only when the application recognised "go forward ten meters" and typed it (the mouse
# got a paste frame); with an X display the demo also shows the pasteboard.
# Usage: scripts/demo.sh [build-dir]   (default build/default)
# TARVO_DEMO_SPEECH and TARVO_DEMO_EXPECTED replace the audio and the text it must give.
# TARVO_DEMO_LINK=ble uses a Bluetooth mouse instead (keys 21/22).
# TARVO_DEMO_ENGINE=aiui recognises with the AIUI engine against its local stand-in, which
# answers with the expected text only after the end of the audio, as real services do.
# TARVO_DEMO_ENGINE=none is a first start with nothing configured: no cloud credentials, the
# offline recogniser not forced and no recognition language stored, so the system's locale
# (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) decides; TARVO_DEMO_LANGUAGE stores a recognition
# language (its index, 4 for English) as a choice the user made. When no engine serves the
# language, the demo passes only if TARVO_DEMO_EXPECTED is what the indicator says instead
# ("Speech not set up" in English) and nothing is typed.
# TARVO_DEMO_KEEP=DIR copies the demo's temporary home (Tarvo's log, the mouse's output) there.
# TARVO_DEMO_WM=1 runs a window manager (openbox) on the demo's own X display with a document
# window (tarvo-key-recorder) focused, samples the active window during the session and fails
# when Tarvo took it; the mouse's paste is then typed as Control+V into the focused window,
# and the document must hold the words. TARVO_DEMO_WM=sway does the same on a Wayland desktop
# of its own: a headless sway with XWayland, where Tarvo picks XWayland itself.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/default}"
tarvo="$build/src/tarvo"
sim="$build/tools/mouse-sim/tarvo-mouse-sim"
speech="${TARVO_DEMO_SPEECH:-/usr/share/pocketsphinx/test/data/goforward.raw}"
expected="${TARVO_DEMO_EXPECTED:-go forward ten meters}"
timeout_s="${TARVO_DEMO_TIMEOUT:-60}"
link="${TARVO_DEMO_LINK:-usb}"
engine="${TARVO_DEMO_ENGINE:-offline}"
with_wm="${TARVO_DEMO_WM:-0}"
language="${TARVO_DEMO_LANGUAGE-4}"
[ "$engine" = none ] && language="${TARVO_DEMO_LANGUAGE:-}"
peer="$build/tests/peers/tarvo-asr-peer"
recorder="$build/tests/peers/tarvo-key-recorder"

for program in "$tarvo" "$sim"; do
  [ -x "$program" ] || { echo "demo: $program is missing; run make build first" >&2; exit 1; }
done
[ -r "$speech" ] || { echo "demo: $speech is missing (Debian package pocketsphinx-testdata)" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/tarvo-demo.XXXXXX")"
sway_dir=""
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  if [ -n "${TARVO_DEMO_KEEP:-}" ]; then cp -r "$work" "$TARVO_DEMO_KEEP" 2>/dev/null || true; fi
  rm -rf "$work" ${sway_dir:+"$sway_dir"}
}
trap cleanup EXIT

# Waits up to $2 seconds for the command $1 to succeed.
wait_for() {
  local deadline=$((SECONDS + $2))
  until eval "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# PulseAudio is found through the caller's runtime folder, so ask before it changes.
if [ -z "${PULSE_SERVER:-}" ] && pactl info >/dev/null 2>&1; then
  PULSE_SERVER="$(LC_ALL=C pactl info | sed -n 's/^Server String: //p')"
  case "$PULSE_SERVER" in /*) PULSE_SERVER="unix:$PULSE_SERVER" ;; esac
  export PULSE_SERVER
fi

mkdir -p "$work/config" "$work/data" "$work/cache" "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
# The speech is English: recognition language 4 ("英语"), unless a first start is to choose.
mkdir -p "$XDG_CONFIG_HOME/Tarvo"
if [ -n "$language" ]; then
  printf '[General]\naudioLanguageIndexKey=%s\n' "$language" >"$XDG_CONFIG_HOME/Tarvo/Tarvo.ini"
fi

case "$with_wm" in
  0) ;;
  1) wm_programs="openbox xprop xdotool" ;;
  sway) wm_programs="sway Xwayland xhost swaymsg xprop xdotool" ;;
  *) echo "demo: TARVO_DEMO_WM is 0, 1 or sway" >&2; exit 1 ;;
esac
if [ "$with_wm" != 0 ]; then
  for program in $wm_programs; do
    command -v "$program" >/dev/null || { echo "demo: $program is missing (install-deps.sh)" >&2; exit 1; }
  done
  [ -x "$recorder" ] || { echo "demo: $recorder is missing; build tarvo-key-recorder first" >&2; exit 1; }
  # The window manager must not take over the user's own display.
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fi

if [ "$with_wm" = sway ]; then
  # sway refuses to run as root: then it runs as nobody, who must reach a folder of its own
  # (not the demo's home, which holds Tarvo's log), and XWayland admits root by name. Its
  # DISPLAY is written once XWayland accepts clients.
  sway_dir="$(mktemp -d "${TMPDIR:-/tmp}/tarvo-demo-sway.XXXXXX")"
  mkdir -p "$sway_dir/runtime"
  chmod 711 "$sway_dir"
  chmod 700 "$sway_dir/runtime"
  as_sway=()
  admit=""
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$sway_dir/runtime"
    as_sway=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    admit="xhost +si:localuser:root >/dev/null 2>&1; "
  fi
  cat >"$sway_dir/sway.conf" <<EOF
output * resolution 1280x800 position 0 0
xwayland force
exec sh -c '${admit}echo "\$DISPLAY" >"\$XDG_RUNTIME_DIR/display.new" && mv "\$XDG_RUNTIME_DIR/display.new" "\$XDG_RUNTIME_DIR/display"'
EOF
  chmod 644 "$sway_dir/sway.conf"
  env XDG_RUNTIME_DIR="$sway_dir/runtime" HOME="$sway_dir/runtime" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${as_sway[@]}" sway --config "$sway_dir/sway.conf" \
    >"$work/sway.log" 2>&1 &
  pids+=($!)
  wait_for '[ -s "$sway_dir/runtime/display" ]' 20 ||
    { echo "demo: sway with XWayland did not start" >&2; cat "$work/sway.log" >&2; exit 1; }
  export DISPLAY="$(cat "$sway_dir/runtime/display")" WAYLAND_DISPLAY="$sway_dir/runtime/wayland-1"
  sway_ipc() { swaymsg -s "$(ls "$sway_dir"/runtime/sway-ipc.*.sock | head -n 1)" "$@"; }
  echo "demo: started sway headless with XWayland on $DISPLAY"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_for '[ -s "$work/display" ]' 10 || { echo "demo: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
  echo "demo: started Xvfb on $DISPLAY"
fi

# The window the root's _NET_ACTIVE_WINDOW names, or nothing (0x0 when a window of no X client has it).
active_window() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p'; }

if [ "$with_wm" = 1 ]; then
  HOME="$work/home" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' 10 ||
    { echo "demo: openbox did not start" >&2; exit 1; }
  echo "demo: started openbox"
fi

if [ -z "${PULSE_SERVER:-}" ] || ! pactl info >/dev/null 2>&1; then
  export PULSE_SERVER="unix:$work/pulse.sock"
  HOME="$work/home" pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit \
    --load="module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
    --load="module-null-sink sink_name=demo_out" \
    --load="module-null-source source_name=demo_in" >"$work/pulse.log" 2>&1 &
  pids+=($!)
  wait_for 'pactl info >/dev/null 2>&1' 10 || { echo "demo: PulseAudio did not start" >&2; exit 1; }
  pactl set-default-source demo_in >/dev/null
  echo "demo: started a private PulseAudio with a null input"
fi

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
  dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" >"$work/dbus.log" 2>&1 &
  pids+=($!)
  wait_for '[ -S "$work/bus" ]' 10 || { echo "demo: the session bus did not start" >&2; exit 1; }
  echo "demo: started a private session bus"
fi

if [ "$engine" = aiui ]; then
  [ -x "$peer" ] || { echo "demo: $peer is missing; build tarvo-asr-peer first" >&2; exit 1; }
  export TARVO_AIUI_APPID=demo TARVO_AIUI_APIKEY=demo-key
  "$peer" aiui --text "$expected" >"$work/peer.out" 2>&1 &
  pids+=($!)
  wait_for 'grep -q "TARVO_AIUI_URL=" "$work/peer.out"' 10 || { echo "demo: the AIUI stand-in did not start" >&2; exit 1; }
  TARVO_AIUI_URL="$(sed -n 's/.*TARVO_AIUI_URL=//p' "$work/peer.out" | head -n 1)"
  export TARVO_AIUI_URL
  echo "demo: AIUI stand-in on $TARVO_AIUI_URL"
elif [ "$engine" = none ]; then
  # Nothing the caller's environment may carry configures an engine.
  unset TARVO_OFFLINE_RECOGNITION TARVO_AIUI_URL TARVO_AIUI_APPID TARVO_AIUI_APIKEY TARVO_IAT_URL \
    TARVO_IAT_APPID TARVO_IAT_APIKEY TARVO_IAT_APISECRET TARVO_RELAY_URL
else
  export TARVO_OFFLINE_RECOGNITION=1
fi

socket="$work/devices.sock"
TARVO_LOG_TEXT=1 TARVO_KEYSTROKES=dry "$tarvo" --virtual-devices="$socket" \
  >"$work/tarvo.out" 2>&1 &
pids+=($!)
tarvo_pid=$!
wait_for '[ -S "$socket" ]' 20 || { echo "demo: tarvo did not open $socket" >&2; cat "$work/tarvo.out" >&2; exit 1; }

document=""
if [ "$with_wm" != 0 ]; then
  # Opened after Tarvo's own start, so it is the window the user is typing into.
  QT_QPA_PLATFORM=xcb "$recorder" >"$work/document.out" 2>"$work/document.err" &
  pids+=($!)
  # Tarvo's own window came up at its start; the user then turns to the document.
  wait_for 'document="$(xdotool search --name "^key recorder\$" 2>/dev/null | head -n 1)"; [ -n "$document" ]' 10 ||
    { echo "demo: the document window did not appear" >&2; cat "$work/document.err" >&2; exit 1; }
  document="$(printf '0x%x' "$document")"
  # Tarvo's window comes up shortly after its start, and the window manager focuses it.
  wait_for 'tarvo_window="$(xdotool search --onlyvisible --class "^Tarvo\$" 2>/dev/null | head -n 1)"; [ -n "$tarvo_window" ]' 20 || true
  [ -n "${tarvo_window:-}" ] && wait_for '[ "$(active_window)" = "$(printf "0x%x" "$tarvo_window")" ]' 5 || true
  # sway gives an X client's request for the focus only as urgency: the user clicks instead.
  if [ "$with_wm" = sway ]; then
    activate_document() { sway_ipc "[title=\"^key recorder\$\"] focus" >/dev/null 2>&1; }
  else
    activate_document() { xdotool windowactivate "$document" 2>/dev/null; }
  fi
  wait_for 'activate_document; [ "$(active_window)" = "$document" ]' 10 ||
    { echo "demo: the document window did not get the focus (active: $(active_window))" >&2; exit 1; }
  echo "demo: the document window $document has the focus"
  { while [ ! -e "$work/done" ]; do active_window; sleep 0.05; done; } >"$work/focus.txt" &
  pids+=($!)
fi

# Everything tarvo says goes to its log file once it has started.
log() { cat "$work/tarvo.out" "$XDG_DATA_HOME"/Tarvo/Documents/Log/*.log 2>/dev/null || true; }

if [ "$link" = ble ]; then
  # Attaching ends once tarvo subscribed; the second information request comes with the start
  # of its event monitoring, a second after the connection.
  cat >"$work/mouse.txt" <<EOF
attach ble
device battery=80 dpi=2 led=1 type=2 devnum=16 sn=123456789abc version=7
wait-output "request device info" 5000
wait-output "set URL state 1" 5000
wait-output "request device info" 5000
press 21
stream $speech
release 22
EOF
else
  cat >"$work/mouse.txt" <<EOF
attach kind=6
device battery=80 dpi=2 led=1 type=2 devnum=16 sn=123456789abc state=1
wait-output "request device info" 5000
sleep-ms 1200
press 33
stream $speech
release 34
EOF
fi
# The script ends once the release has gone out; the mouse stays attached until the result is in.
{ cat "$work/mouse.txt"; while [ ! -e "$work/done" ]; do sleep 0.2; done; echo quit; } |
  "$sim" --socket "$socket" >"$work/mouse.out" 2>&1 &
pids+=($!)
sim_pid=$!

if ! wait_for 'log | grep -q "result window:\|session not started:"' "$timeout_s"; then
  echo "demo: no result within ${timeout_s} s" >&2
fi
not_started="$(log | sed -n 's/.*session not started: //p' | tail -n 1)"
pasteboard=""
# The text is typed once recognition has finished: the mouse gets a paste frame. A session that
# did not start must type nothing, even after its release and the longest wait for words.
paste_frame='^output: paste'
[ "$link" = ble ] && paste_frame='^write: paste'
if [ -n "$not_started" ]; then
  typed=no
  wait_for 'grep -q "^streamed" "$work/mouse.out"' "$timeout_s" || true
  if wait_for 'grep -q "$paste_frame" "$work/mouse.out"' 3; then
    echo "demo: the mouse got a paste frame although no session started" >&2
  fi
else
  typed=yes
  wait_for 'grep -q "$paste_frame" "$work/mouse.out"' 20 || echo "demo: the mouse got no paste frame" >&2
  if [ -n "${DISPLAY:-}" ] && command -v xclip >/dev/null; then
    pasteboard="$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)"
  fi
  if [ "$with_wm" != 0 ] && grep -q "$paste_frame" "$work/mouse.out"; then
    # The receiver types its paste as a keyboard does: into whichever window has the focus.
    xdotool key ctrl+v
    wait_for 'grep -q "^pasted" "$work/document.out"' 5 || true
  fi
fi
touch "$work/done"
wait "$sim_pid" 2>/dev/null || true
kill "$tarvo_pid" 2>/dev/null || true

recognised="$(log | sed -n 's/.*recognised: //p' | tail -n 1)"
window="$(log | sed -n 's/.*result window: //p' | tail -n 1)"
# What the release delivered, which may differ from the last words recognised when they came late.
typed_text="$(log | sed -n 's/.*delivering text\( over Bluetooth\)\{0,1\}: //p' | tail -n 1)"
typed_text="${typed_text#\"}"
typed_text="${typed_text%\"}"
echo "recognised:        ${recognised:-(nothing)}"
echo "result window:     ${window:-(nothing)}"
[ -n "$not_started" ] && echo "indicator:         $not_started"
if [ "$typed" = yes ]; then
  echo "typed:             ${typed_text:-(nothing)}"
  echo "pasteboard:        ${pasteboard:-(nothing)}"
fi
focus_kept=yes
document_ok=yes
if [ "$with_wm" != 0 ]; then
  # Every sample, and the window active now, must be the document.
  active_window >>"$work/focus.txt"
  if grep -qv "^$document\$" "$work/focus.txt"; then
    focus_kept=no
    echo "active windows:    $(uniq "$work/focus.txt" | tr '\n' ' ')(the document is $document)"
  fi
  echo "focus kept:        $focus_kept ($(wc -l <"$work/focus.txt") samples)"
  if [ "$typed" = yes ]; then
    document_text="$(sed -n 's/^pasted //p' "$work/document.out" | tail -n 1)"
    echo "document:          ${document_text:-(nothing)}"
    [ "$document_text" = "$expected" ] || document_ok=no
  fi
fi
echo "frames the mouse received:"
grep -E '^(output|write):' "$work/mouse.out" | sed 's/^/  /' || echo "  (none)"

outcome_ok=no
if [ -n "$not_started" ]; then
  if [ "$not_started" = "$expected" ] && [ -z "$recognised" ] && ! grep -q "$paste_frame" "$work/mouse.out"; then
    outcome_ok=yes
  fi
elif [ "$recognised" = "$expected" ] && [ "$window" = "$expected" ] && [ "$typed_text" = "$expected" ] &&
  grep -q "$paste_frame Control+V" "$work/mouse.out"; then
  outcome_ok=yes
fi
if [ "$outcome_ok" = yes ] && [ "$focus_kept" = yes ] && [ "$document_ok" = yes ]; then
  echo "demo: ok"
  exit 0
fi
echo "demo: expected \"$expected\"" >&2
echo "--- tarvo log ---" >&2
log | tail -n 40 >&2
echo "--- mouse ---" >&2
cat "$work/mouse.out" >&2
exit 1
