#!/usr/bin/env bash
# deps.sh [kritzl | mox | --package | --test]: installs the Debian packages that
# building kritzl, mox, or both (no argument) needs, with --package what
# dpkg-buildpackage needs besides, or with --test everything that scripts/test
# builds, runs and checks; only when one is missing.
set -euo pipefail

build=(cmake g++ make)
kritzl=(pkg-config libncurses-dev libpng-dev zlib1g-dev gettext)
mox=(qt6-base-dev)
# clang and its runtime libraries build the fuzz targets (libFuzzer). The
# install checks read the manual pages with man and mandoc, validate the
# desktop entries and AppStream files, and build the Debian packages with
# debhelper, lint them and check their hardening (devscripts); the
# autopkgtest of mox starts it on Xvfb and looks for its window (x11-utils).
# GNU screen runs kritzl in the test of ESC inside screen. kritzl's English
# screens are tested in the en_US.UTF-8 locale, made from locales.
# The image tests read kritzl's PNG with the console font of code page 437
# (console-data), its SVG with libxml2, and render the SVG with rsvg-convert
# in a monospace font.
image_tests=(console-data libxml2-dev librsvg2-bin fonts-dejavu-core)
tests=(libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev tmux screen clang libclang-rt-dev
       mandoc man-db desktop-file-utils appstream file
       dpkg-dev debhelper pkgconf lintian devscripts xvfb xauth x11-utils locales "${image_tests[@]}")
# mox's window on real displays: xwd takes pictures of it on Xvfb, a headless
# Wayland compositor (weston) shows it with Qt's Wayland plugin, and a dark Qt
# style is one its dialogs must stay readable under.
desktop=(x11-apps weston qt6-wayland adwaita-qt6)
# What debian/control's Build-Depends add for the tests in the package build.
package_tests=(libgtest-dev libgmock-dev libvterm-dev mandoc man-db desktop-file-utils appstream file
               "${image_tests[@]}")

case "${1:-}" in
  kritzl) packages=("${build[@]}" "${kritzl[@]}") ;;
  mox) packages=("${build[@]}" "${mox[@]}") ;;
  "") packages=("${build[@]}" "${kritzl[@]}" "${mox[@]}") ;;
  --package) packages=("${build[@]}" "${kritzl[@]}" "${mox[@]}" dpkg-dev debhelper pkgconf "${package_tests[@]}") ;;
  --test) packages=("${build[@]}" "${kritzl[@]}" "${mox[@]}" "${tests[@]}" "${desktop[@]}") ;;
  *) echo "usage: $0 [kritzl | mox | --package | --test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  status="$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)"
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The locale of the English screen tests, only where it is not there yet.
locales="$(locale -a 2>/dev/null || true)"
if [ "${1:-}" = --test ] && ! grep -qix 'en_US\.utf-\?8' <<<"$locales"; then
  echo "Making the locale en_US.UTF-8"
  $sudo localedef -i en_US -f UTF-8 en_US.UTF-8
fi
