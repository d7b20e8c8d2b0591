#!/usr/bin/env bash
# Usage: install-deps.sh [PURPOSE]
# Installs the Debian packages a purpose needs, and only what is missing, so
# that each make target works on a fresh Debian 12 machine. PURPOSE is one of
#   run      building and playing the Linux program (make run, make install)
#   web      building and serving the web page (make web, make serve-web)
#   windows  building the Windows program and playing it under Wine
#            (make run-windows)
#   package  the release builds and the packages: the .deb, the Windows zip
#            and the web page's zip (make package)
#   test     everything: all of the above, and what the tests, checks,
#            pictures and benchmarks need (the default)
# `install-deps.sh --list PURPOSE` prints the packages of a purpose, one a
# line, and installs nothing.
# A package goes into the smallest group that needs it; a purpose is the sum
# of its groups.
set -euo pipefail

# What every build runs: the generator, the program's message catalogues
# (msgfmt) and the icons rendered from their SVG source.
build_packages=(cmake ninja-build gettext librsvg2-bin)
# --- The check of the window descriptions, which runs on this machine: the
# Windows and web builds make it with this machine's compiler. ---
build_packages+=(g++)

linux_packages=(
  # compiler
  build-essential pkg-config
  # Linux desktop front end (Qt's CMake files ask for the OpenGL headers)
  qt6-base-dev qt6-qpa-plugins libgl-dev
  # Qt on desktops that offer Wayland only
  qt6-wayland
  # terminal front end
  libncurses-dev
  # the display probe and the lost-display guard speak to X through Xlib and
  # libxcb and to Wayland through libwayland (the guard on Qt's connection,
  # through Qt's platform interface)
  libx11-dev libxcb1-dev libwayland-dev qt6-base-private-dev
  # the program's .ico, which it carries as its icon
  icoutils
  # the German manual page, made from the English one
  po4a
  # Qt's own words in the player's language
  qt6-translations-l10n
  # the notice tells Wayland compositors it is a modal dialog and asks for
  # the keyboard back (client code made from the protocols' descriptions with
  # wayland-scanner, which libwayland-dev brings)
  wayland-protocols
)

# The Windows program, cross-built; it carries its icon as an .ico too.
windows_build_packages=(mingw-w64 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 icoutils)

# Playing the Windows program on Linux.
wine_packages=(wine wine64 fonts-wine)

# The web page: Emscripten with the acorn module its optimizer needs, and
# Node, which writes the page's first window at build time; Python serves the
# page (make serve-web). npm comes on its own below.
web_packages=(emscripten node-acorn nodejs python3)
# The page's bitmap icon, compressed losslessly (zopflipng).
web_packages+=(zopfli)

# The packages: the .deb built the Debian way (dpkg-buildpackage, debhelper);
# the Windows installer (wixl, with msibuild from msitools to write its
# package code, on a clock stopped by faketime); zips written by Python.
package_packages=(dpkg-dev debhelper file wixl msitools faketime python3)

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
  # sway's Xwayland admits only sway's own user: xhost lets the test's in
  x11-xserver-utils
  # the yardstick for the notice's place on GNOME (a plain GTK 3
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
  # the screen reader that listens to a whole game on the Qt front end and
  # in the browser
  orca
  # sanitizers, fuzzing, leak checks
  clang libclang-rt-14-dev valgrind
  # the house layout of the C and C++ files
  clang-format-14
  # packaging checks: Debian's policy checker, and man and lexgrog for the
  # manual page
  desktop-file-utils appstream unzip lintian man-db
  # screenshots for the README (make screenshots) and picture comparisons
  imagemagick xterm fonts-dejavu-core
  # the page's tests: Chromium, and Firefox ESR as the second engine the
  # games are played in
  chromium firefox-esr
  # the packages' tests: AppStream's catalogue composer, and for the
  # reproducibility tests diffoscope, which names what differs, and
  # disorderfs, which shuffles the order of folders' entries
  appstream-compose diffoscope-minimal disorderfs
)

# The Debian packages of PURPOSE, one a line, each once.
packages_for() {
  local groups
  case $1 in
    run) groups=(build_packages linux_packages) ;;
    web) groups=(build_packages web_packages) ;;
    windows) groups=(build_packages windows_build_packages wine_packages) ;;
    package) groups=(build_packages linux_packages windows_build_packages web_packages package_packages) ;;
    test) groups=(build_packages linux_packages windows_build_packages wine_packages web_packages package_packages
      test_packages) ;;
    *) return 1 ;;
  esac
  local group
  for group in "${groups[@]}"; do
    local -n members=$group
    printf '%s\n' "${members[@]}"
  done | awk '!seen[$0]++'
}

# The page's build needs npm for its Node modules. Some Node builds bring npm
# themselves; Debian's npm package would clash with them.
needs_npm() {
  case $1 in web | package | test) ! command -v npm >/dev/null ;; *) false ;; esac
}

# What a purpose is for, in a sentence's words.
purpose_words() {
  case $1 in
    run) echo "Building and playing the quiz" ;;
    web) echo "Building the web page" ;;
    windows) echo "Building the Windows program and playing it under Wine" ;;
    package) echo "Building the packages" ;;
    test) echo "Building and running the tests" ;;
  esac
}

usage() {
  echo "usage: $0 [--list] [run|web|windows|package|test]" >&2
  exit 2
}

list_only=false
if [ "${1:-}" = --list ]; then
  list_only=true
  shift
fi
purpose=${1:-test}
[ $# -le 1 ] || usage
packages_for "$purpose" >/dev/null || usage
mapfile -t packages < <(packages_for "$purpose")

if $list_only; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if needs_npm "$purpose"; then
  missing+=(npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    {
      echo "error: $(purpose_words "$purpose") needs these Debian packages, which are not installed:"
      echo "  ${missing[*]}"
      echo "Installing them needs root, and sudo is not installed. As root, run:"
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    } >&2
    exit 1
  fi
  sudo="sudo"
fi

echo "$(purpose_words "$purpose") needs these Debian packages, which are not installed; installing them: ${missing[*]}"
source "$(dirname "$0")/lib/package-manager-lock.sh"
wait_for_package_manager
# Should another package manager start in between, apt waits for it as well.
apt_options=(-q -o "DPkg::Lock::Timeout=$package_manager_patience")
apt_get=($sudo env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}")
"${apt_get[@]}" update
"${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
