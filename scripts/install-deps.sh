#!/usr/bin/env bash
# Installs the Debian packages Tarvo builds and tests with, only those that are missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config clang-format
  # Qt 6
  qt6-base-dev qt6-websockets-dev qt6-webengine-dev qt6-webchannel-dev qt6-multimedia-dev qt6-svg-dev
  qt6-tools-dev qt6-l10n-tools libqt6sql6-sqlite
  # Qt's own dialogs in the interface language
  qt6-translations-l10n
  # SBC audio, receiver, keystrokes
  libsbc-dev libhidapi-dev libudev-dev libevdev-dev libxtst-dev
  # keystrokes through the Wayland virtual keyboard (the protocol's client code is generated)
  libwayland-dev libxkbcommon-dev
  # laser dot (XInput2 pointer motion), selection reading (XCB), screen zoom (GSettings)
  libxi-dev libxcb1-dev libglib2.0-dev
  # offline speech
  libpocketsphinx-dev libsphinxbase-dev pocketsphinx-en-us pocketsphinx-testdata
  # packaging (make package)
  dpkg-dev lintian desktop-file-utils
  # tests
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth dbus pulseaudio xclip
  # Chinese glyphs for the screenshots of the windows under Xvfb
  fonts-wqy-microhei
  # Wayland: the native platform plugin (fallback when XWayland refuses) and a headless compositor
  qt6-wayland weston
  # the virtual keyboard's test compositor (run as an unprivileged user through setpriv); XWayland
  # in it for the dot and the focus under Wayland, grim for its screenshots, xhost to let root in
  sway xwayland grim x11-xserver-utils
  # focus under a real window manager (the demo's TARVO_DEMO_WM=1): openbox, xprop, xmessage and xdotool
  openbox x11-utils xdotool
  # Qt's GTK theme, as on a GNOME desktop, which must not bring an OpenGL driver into tarvo
  qt6-gtk-platformtheme
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing packages (${missing[*]}) and no root or sudo to install them" >&2
  exit 1
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
