#!/usr/bin/env bash
# Installs the tarvo component of this build into a temporary prefix and runs the installed
# program from there, away from the source and build trees: --version, --help, and a running
# instance with a virtual receiver that `tarvo --status` reports.
# Usage: installed-layout.sh BUILD_DIR MOUSE_SIM
set -euo pipefail
build="$1"
sim="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/tarvo-installed.XXXXXX")"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "installed layout: $*" >&2; exit 1; }
wait_for() {
  local deadline=$((SECONDS + $2))
  until eval "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" --component tarvo >/dev/null

for file in bin/tarvo libexec/tarvo/tarvo-model-check libexec/tarvo/tarvo-assistant lib/udev/rules.d/70-tarvo.rules \
  share/tarvo/mouse-codec.transform \
  share/applications/tarvo.desktop share/icons/hicolor/64x64/apps/tarvo.png \
  share/doc/tarvo/README.md share/doc/tarvo/copyright share/doc/tarvo/changelog.Debian.gz \
  share/man/man1/tarvo.1.gz; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
[ ! -e "$prefix/bin/tarvo-mouse-sim" ] || fail "the virtual mouse belongs to its own package"
desktop-file-validate "$prefix/share/applications/tarvo.desktop" || fail "the desktop entry is not valid"

tarvo="$prefix/bin/tarvo"
version="$("$tarvo" --version)"
[[ "$version" =~ ^Tarvo\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed \"$version\""
help="$("$tarvo" --help)"
for option in --status --json --virtual-devices --help --version; do
  grep -q -- "$option" <<<"$help" || fail "--help does not list $option"
done
# One line per option: a wrapped description would start a line with spaces only.
if grep -q '^ \{20,\}' <<<"$help"; then fail "--help wraps an option's description"; fi

# A session of its own: XDG folders in the work folder, no session bus, offscreen.
for name in config data cache runtime; do mkdir -p "$work/$name"; done
chmod 700 "$work/runtime"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
"$tarvo" --status >/dev/null 2>&1 && fail "--status answered without a running instance"

socket="$work/devices.sock"
TARVO_KEYSTROKES=dry "$tarvo" --virtual-devices="$socket" >"$work/tarvo.out" 2>&1 &
pids+=($!)
wait_for '[ -S "$socket" ]' 30 || { cat "$work/tarvo.out" >&2; fail "the installed tarvo did not start"; }
printf '%s\n' "attach kind=6" 'wait-output "request device info" 5000' \
  "device battery=70 dpi=46 led=1 type=2 devnum=16 sn=0123456789ab state=1" |
  { cat; while [ ! -e "$work/done" ]; do sleep 0.2; done; } |
  "$sim" --socket "$socket" >"$work/mouse.out" 2>&1 &
pids+=($!)
wait_for '"$tarvo" --status --json 2>/dev/null | grep -q "\"battery\": 70"' 30 ||
  { cat "$work/tarvo.out" "$work/mouse.out" >&2; fail "the installed tarvo did not report the receiver"; }
status="$("$tarvo" --status)"
grep -q "Link:          receiver" <<<"$status" || fail "status: $status"
touch "$work/done"
echo "installed layout: ok"
