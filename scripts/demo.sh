#!/usr/bin/env bash
# One voice session end to end: tarvo with virtual devices and offline recognition, the virtual
# mouse as a receiver of kind 6, the typing key held while real speech streams in as SBC audio.
# Starts what a headless machine lacks (X display, PulseAudio with a null input, session bus)
# only when it is missing, and keeps everything else in a temporary home.
# Exit 0 only when the application recognised "go forward ten meters".
# Usage: scripts/demo.sh [build-dir]   (default build/default)
# TARVO_DEMO_SPEECH and TARVO_DEMO_EXPECTED replace the audio and the text it must give.
# TARVO_DEMO_LINK=ble uses a Bluetooth mouse instead (keys 21/22); its text is typed through
# the mouse, so the demo also waits for the mouse's paste frame and shows the pasteboard.
# TARVO_DEMO_ENGINE=aiui recognises with the AIUI engine against its local stand-in, which
# answers with the expected text only after the end of the audio, as real services do; the
# text is then typed through the mouse on either link.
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
peer="$build/tests/peers/tarvo-asr-peer"

for program in "$tarvo" "$sim"; do
  [ -x "$program" ] || { echo "demo: $program is missing; run make build first" >&2; exit 1; }
done
[ -r "$speech" ] || { echo "demo: $speech is missing (Debian package pocketsphinx-testdata)" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/tarvo-demo.XXXXXX")"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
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
# The speech is English: recognition language 4 ("英语").
mkdir -p "$XDG_CONFIG_HOME/Tarvo"
printf '[General]\naudioLanguageIndexKey=4\n' >"$XDG_CONFIG_HOME/Tarvo/Tarvo.ini"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_for '[ -s "$work/display" ]' 10 || { echo "demo: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
  echo "demo: started Xvfb on $DISPLAY"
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
else
  export TARVO_OFFLINE_RECOGNITION=1
fi

socket="$work/devices.sock"
TARVO_LOG_TEXT=1 TARVO_KEYSTROKES=dry "$tarvo" --virtual-devices="$socket" \
  >"$work/tarvo.out" 2>&1 &
pids+=($!)
tarvo_pid=$!
wait_for '[ -S "$socket" ]' 20 || { echo "demo: tarvo did not open $socket" >&2; cat "$work/tarvo.out" >&2; exit 1; }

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

if ! wait_for 'log | grep -q "result window:"' "$timeout_s"; then
  echo "demo: no result within ${timeout_s} s" >&2
fi
pasteboard=""
# Over Bluetooth, and on a cloud engine over the receiver, the text is typed once recognition
# has finished: the mouse gets a paste frame.
typed=no
paste_frame='^output: paste'
[ "$link" = ble ] && paste_frame='^write: paste'
if [ "$link" = ble ] || [ "$engine" = aiui ]; then
  typed=yes
  wait_for 'grep -q "$paste_frame" "$work/mouse.out"' 20 || echo "demo: the mouse got no paste frame" >&2
  if [ -n "${DISPLAY:-}" ] && command -v xclip >/dev/null; then
    pasteboard="$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)"
  fi
fi
touch "$work/done"
wait "$sim_pid" 2>/dev/null || true
kill "$tarvo_pid" 2>/dev/null || true

recognised="$(log | sed -n 's/.*recognised: //p' | tail -n 1)"
window="$(log | sed -n 's/.*result window: //p' | tail -n 1)"
echo "recognised:        ${recognised:-(nothing)}"
echo "result window:     ${window:-(nothing)}"
[ "$typed" = yes ] && echo "pasteboard:        ${pasteboard:-(nothing)}"
echo "frames the mouse received:"
grep -E '^(output|write):' "$work/mouse.out" | sed 's/^/  /' || echo "  (none)"

delivered=yes
if [ "$typed" = yes ] && ! grep -q "$paste_frame Control+V" "$work/mouse.out"; then
  delivered=no
fi
if [ "$recognised" = "$expected" ] && [ "$window" = "$expected" ] && [ "$delivered" = yes ]; then
  echo "demo: ok"
  exit 0
fi
echo "demo: expected \"$expected\"" >&2
echo "--- tarvo log ---" >&2
log | tail -n 40 >&2
echo "--- mouse ---" >&2
cat "$work/mouse.out" >&2
exit 1
