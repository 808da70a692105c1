#!/usr/bin/env bash
# check_packages.sh SOURCE_DIR BUILD_DIR LISTS_DIR VERSION: builds the Debian
# source and binary packages with dpkg-buildpackage from a copy of SOURCE_DIR's
# files inside BUILD_DIR, so that neither the tree nor the folder above it is
# written; then checks that the build ran the project's tests, each .deb's
# files (the installed ones of LISTS_DIR/PACKAGE.files, the manual page
# compressed, copyright, changelog, lintian overrides) and fields, that lintian
# finds nothing beyond the overrides, that the binaries are hardened, and runs
# the autopkgtests against the unpacked packages.
set -euo pipefail
source_dir="$1" build="$2" lists="$3" version="$4"
WORK="$build/tests/install/package-check"
rm -rf "$WORK" && mkdir -p "$WORK/src"
source "$(dirname "$0")/check_common.sh"
# Nothing of the user's: lintian and CMake keep caches under HOME.
export HOME="$WORK/home"
mkdir -p "$HOME"

# The tree's own files only, not build folders inside it.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -co --exclude-standard -z | tar -c --null -T - -f -) | tar -x -C "$WORK/src"
else
  tar -c -C "$source_dir" --exclude='./build*' --exclude='./obj-*' -f - . | tar -x -C "$WORK/src"
fi
jobs="$(nproc)"
[ "$jobs" -le 8 ] || jobs=8
# The build runs the tests once, as a build daemon would: whatever the
# caller's DEB_BUILD_OPTIONS, nocheck among them, say.
if ! (cd "$WORK/src" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc >"$WORK/build.log" 2>&1); then
  tail -n 40 "$WORK/build.log"
  fail "dpkg-buildpackage failed"
  finish ""
fi
grep -q '^100% tests passed, 0 tests failed out of [1-9]' "$WORK/build.log" ||
  fail "dpkg-buildpackage ran no tests (see $WORK/build.log)"

changelog_version="$(cd "$WORK/src" && dpkg-parsechangelog -S Version)"
[ "$changelog_version" = "$version" ] || fail "debian/changelog is at $changelog_version, the project at $version"

arch="$(dpkg --print-architecture)"
declare -A section=([kritzl]=editors [mox]=graphics)
declare -A needs=([kritzl]=libncursesw6 [mox]=libqt6widgets6)
declare -A recommends=([kritzl]=console-data [mox]=qt6-wayland)
debs=()
for package in kritzl mox; do
  deb="$WORK/${package}_${version}_$arch.deb"
  if [ ! -f "$deb" ]; then
    fail "no package $(basename "$deb")"
    continue
  fi
  debs+=("$deb")
  dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $NF); print $NF}' | LC_ALL=C sort \
    >"$WORK/$package.contents"
  { sed 's/\.1$/.1.gz/' "$lists/$package.files"
    printf 'usr/share/doc/%s/%s\n' "$package" copyright "$package" changelog.gz
    echo "usr/share/lintian/overrides/$package"; } | LC_ALL=C sort \
    >"$WORK/$package.expected"
  same_list "package $package" "$WORK/$package.expected" "$WORK/$package.contents"

  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = "$package" ] || fail "package $package is named $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "package $package is version $(field Version)"
  [ "$(field Architecture)" = "$arch" ] || fail "package $package is for $(field Architecture)"
  [ "$(field Multi-Arch)" = foreign ] || fail "package $package is Multi-Arch: $(field Multi-Arch)"
  [ "$(field Recommends)" = "${recommends[$package]}" ] ||
    fail "package $package recommends \"$(field Recommends)\", not \"${recommends[$package]}\""
  [ "$(field Section)" = "${section[$package]}" ] || fail "package $package is in section $(field Section)"
  [[ "$(field Maintainer)" == *" <"*@*">" ]] || fail "package $package's maintainer: $(field Maintainer)"
  [[ ", $(field Depends)," == *", ${needs[$package]} "* ]] ||
    fail "package $package does not depend on ${needs[$package]}: $(field Depends)"
  [ "$(field Description | wc -l)" -ge 3 ] || fail "package $package has no long description"
  # Files are read from the unpacked package, never from a pipe into grep -q:
  # grep ends at its first match, and a writer still writing then dies of
  # SIGPIPE, which pipefail counts as a failure.
  dpkg-deb -x "$deb" "$WORK/$package-root"
  grep -q '^License: Expat$' "$WORK/$package-root/usr/share/doc/$package/copyright" ||
    fail "package $package's copyright names no licence"

  # hardening-check cannot find control-flow protection where the C start
  # files lack it (Debian 12): required only where they have it.
  cf=(--nocfprotection)
  notes="$(readelf -n "$(gcc -print-file-name=Scrt1.o)" 2>/dev/null || true)"
  [[ "$notes" != *IBT* ]] || cf=()
  said="$(hardening-check "${cf[@]}" "$WORK/$package-root/usr/bin/$package" 2>&1)" ||
    fail "hardening-check on $package: $said"
done

# Every tag of the source and the binary packages either fixed or overridden
# with its reason in debian/*.lintian-overrides.
lintian --pedantic --display-info --info "$WORK/kritzl_$version.dsc" "${debs[@]}" >"$WORK/lintian.log" 2>&1 || fail "lintian failed"
grep -v '^running with root privileges is not recommended!$' "$WORK/lintian.log" >"$WORK/lintian.tags" || true
[ ! -s "$WORK/lintian.tags" ] || fail "lintian: $(cat "$WORK/lintian.tags")"

roots=()
for package in kritzl mox; do roots+=("$WORK/$package-root"); done
bash "$(dirname "$0")/run_autopkgtests.sh" "$WORK/src" "$WORK" "${roots[@]}" || fail "autopkgtests failed"

finish "packed, tested and checked: kritzl mox"
