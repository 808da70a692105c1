#!/usr/bin/env bash
# deps.sh [kritzl | mox | --test]: installs the Debian packages that building
# kritzl, mox, or both (no argument) needs, or with --test everything that
# scripts/test builds, runs and checks; only when one is missing.
set -euo pipefail

build=(cmake g++ make)
kritzl=(pkg-config libncurses-dev)
mox=(qt6-base-dev)
# clang and its runtime libraries build the fuzz targets (libFuzzer).
tests=(libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev tmux
       mandoc desktop-file-utils dpkg-dev file clang libclang-rt-dev)

case "${1:-}" in
  kritzl) packages=("${build[@]}" "${kritzl[@]}") ;;
  mox) packages=("${build[@]}" "${mox[@]}") ;;
  "") packages=("${build[@]}" "${kritzl[@]}" "${mox[@]}") ;;
  --test) packages=("${build[@]}" "${kritzl[@]}" "${mox[@]}" "${tests[@]}") ;;
  *) echo "usage: $0 [kritzl | mox | --test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
