#!/usr/bin/env bash
# Installs every Debian package the build and the tests need, and only what is
# missing, so that `make run` and `make test` work on a fresh Debian 12 machine.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev
  # Linux desktop front end
  qt6-base-dev qt6-qpa-plugins libgl-dev libx11-dev libxtst-dev
  # Qt on desktops that offer Wayland only
  qt6-wayland
  # terminal front end
  libncurses-dev
  # end-to-end drivers
  xvfb x11-utils xdotool tmux xauth
  # the display probe sets up X connections with libxcb
  libxcb1-dev
  # the Qt front end on a headless Wayland compositor, and both desktop
  # drivers reading the program through the accessibility bus
  weston dbus-daemon at-spi2-core libatspi2.0-dev
  # Windows cross build and its tests
  mingw-w64 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 icoutils librsvg2-bin
  # sanitizers, fuzzing, leak checks
  clang libclang-rt-14-dev valgrind
  # packaging checks
  desktop-file-utils appstream dpkg-dev file unzip
  # screenshots for the README (make screenshots)
  imagemagick xterm fonts-dejavu-core fonts-wine
  # the web page (make web) and its tests in a browser: Emscripten with the
  # acorn module its optimizer needs, Node for the test runner, Chromium
  emscripten node-acorn nodejs chromium
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# Some Node builds bring npm themselves; Debian's npm package would clash with them.
command -v npm >/dev/null || missing+=(npm)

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
