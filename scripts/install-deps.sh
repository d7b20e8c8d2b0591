#!/usr/bin/env bash
# Usage: install-deps.sh [run|test]
# Installs the Debian packages a task needs, and only what is missing, so
# that `make run` and `make test` work on a fresh Debian 12 machine.
#   run    building and playing the program: what `make run` needs
#   test   all of that, and what the tests, checks, packages, pictures and
#          benchmarks need (the default)
# A package belongs in the first list if building or starting the program
# needs it, in the second otherwise.
set -euo pipefail

run_packages=(
  # compiler and build
  build-essential cmake ninja-build pkg-config
  # Linux desktop front end (Qt's CMake files ask for the OpenGL headers)
  qt6-base-dev qt6-qpa-plugins libgl-dev
  # Qt on desktops that offer Wayland only
  qt6-wayland
  # terminal front end
  libncurses-dev
  # the display probe and the lost-display guard speak to X through Xlib and
  # libxcb; the guard asks the Wayland connection through libwayland and Qt's
  # platform interface
  libx11-dev libxcb1-dev libwayland-dev qt6-base-private-dev
  # the program's icon, rendered from its SVG source when it is built
  librsvg2-bin icoutils
  # the program's message catalogues (msgfmt) and its German manual page,
  # made from the English one (po4a)
  gettext po4a
  # Qt's own words in the player's language
  qt6-translations-l10n
  # --- desktops: the notice tells Wayland compositors it is a modal dialog
  # and asks for the keyboard back (client code made from the protocols'
  # descriptions with wayland-scanner, from libwayland-dev)
  wayland-protocols
  # --- end desktops
)

test_packages=(
  # unit and widget tests
  googletest libgtest-dev libgmock-dev
  # end-to-end drivers and the start-up benchmark
  libxtst-dev xvfb x11-utils xdotool tmux xauth
  # the terminal tests build a Latin-1 locale with localedef
  locales
  # the Qt front end on a headless Wayland compositor, and both desktop
  # drivers reading the program through the accessibility bus
  weston dbus-daemon at-spi2-core libatspi2.0-dev
  # real desktops: GNOME's compositor headless (native Wayland, with and
  # without Xwayland, keys through its remote-desktop D-Bus interface) and
  # X11 window managers on Xvfb (openbox, mutter --x11)
  mutter xwayland openbox
  # --- desktops: the yardstick for the notice's place on GNOME (a plain GTK 3
  # dialog), and the title's width in the window manager's font (Xft)
  libgtk-3-dev libxft-dev
  # KDE Plasma's compositor headless, keys through its fake-input extension
  # (KDE's service cache says which program may use it)
  kwin-wayland plasma-wayland-protocols libkf5service-bin
  # and its frames as Plasma draws them, for the picture of the notice
  kwin-style-breeze
  # sway headless, run as an unprivileged user, keys through a virtual
  # keyboard with a keymap made by xkbcommon
  sway libxkbcommon-dev
  # --- end desktops
  # the screen reader that listens to a whole game on the Qt front end and
  # in the browser
  orca
  # Windows cross build and its tests
  mingw-w64 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64
  # sanitizers, fuzzing, leak checks
  clang libclang-rt-14-dev valgrind
  # packaging checks: Debian's policy checker, and man and lexgrog for the
  # manual page
  desktop-file-utils appstream dpkg-dev file unzip lintian man-db
  # screenshots for the README (make screenshots) and picture comparisons
  imagemagick xterm fonts-dejavu-core fonts-wine
  # the web page (make web) and its tests in a browser: Emscripten with the
  # acorn module its optimizer needs, Node for the test runner, Chromium, and
  # Firefox ESR as the second engine the games are played in
  emscripten node-acorn nodejs chromium firefox-esr
)

case ${1:-test} in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The tests' Node modules come with npm. Some Node builds bring npm
# themselves; Debian's npm package would clash with them.
if [ "${1:-test}" = test ] && ! command -v npm >/dev/null; then
  missing+=(npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "error: installing packages needs root; run as root or install sudo" >&2
    exit 1
  fi
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
