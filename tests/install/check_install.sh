#!/usr/bin/env bash
# check_install.sh BUILD_DIR LISTS_DIR VERSION COMPONENT...
# Installs BUILD_DIR into a temporary DESTDIR and packs it with CPack, then
# checks that exactly the files of LISTS_DIR/COMPONENT.files are installed and
# that each package holds exactly its own; runs each installed program's
# --version, lints the manual pages and validates the desktop entry. Prints
# every difference, exits 1 on any.
set -euo pipefail
build="$1" lists="$2" version="$3"
shift 3
components=("$@")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# same_list WHAT EXPECTED_FILE ACTUAL_FILE: both sorted path lists.
same_list() {
  if ! diff -u "$2" "$3" >"$work/diff"; then
    fail "$1 differs from the expected list (- expected, + found):"
    cat "$work/diff"
  fi
}

# The files and links under a directory, relative to it, sorted.
files_under() { (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort); }

expected_of() { LC_ALL=C sort "${@/#/$lists/}"; }

# Install.
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log"
expected_of "${components[@]/%/.files}" >"$work/expected"
files_under "$work/root" >"$work/installed"
same_list "installed files" "$work/expected" "$work/installed"

for program in "${components[@]}"; do
  [ -x "$work/root/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
  said="$("$work/root/usr/bin/$program" --version 2>&1)" || true
  [ "$said" = "$program $version" ] || fail "installed $program --version says: $said"
  page="$work/root/usr/share/man/man1/$program.1"
  if [ -f "$page" ]; then
    lint="$(mandoc -T lint -W warning "$page" 2>&1)" || true
    [ -z "$lint" ] || fail "mandoc -T lint on $program.1: $lint"
  fi
done

if [[ " ${components[*]} " == *" mox "* ]]; then
  desktop="$work/root/usr/share/applications/mox.desktop"
  if [ -f "$desktop" ]; then
    validate="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate failed"
    [ -z "$validate" ] || fail "desktop-file-validate on mox.desktop: $validate"
  fi
  for size in 16 32; do
    icon="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/mox.png"
    [ ! -f "$icon" ] || file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
      fail "the ${size}x${size} icon is $(file -b "$icon")"
  done
fi

# Pack: one package per component, each with only its own files.
(cd "$work" && cpack -G DEB -B "$work/packages" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
for program in "${components[@]}"; do
  deb=("$work/packages/${program}_${version}_"*.deb)
  if [ ! -f "${deb[0]}" ]; then
    fail "no package ${program}_${version}_*.deb"
    continue
  fi
  dpkg-deb --contents "${deb[0]}" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $NF); print $NF}' | LC_ALL=C sort \
    >"$work/$program.contents"
  expected_of "$program.files" >"$work/$program.expected"
  same_list "package $program" "$work/$program.expected" "$work/$program.contents"
  for field in Package Version Maintainer Depends Description; do
    value="$(dpkg-deb -f "${deb[0]}" "$field")"
    [ -n "$value" ] || fail "package $program has no $field"
  done
  [ "$(dpkg-deb -f "${deb[0]}" Package)" = "$program" ] || fail "package $program is named otherwise"
  [ "$(dpkg-deb -f "${deb[0]}" Version)" = "$version" ] || fail "package $program is not version $version"
  [ "$(dpkg-deb -f "${deb[0]}" Description | wc -l)" -ge 2 ] || fail "package $program has no long description"
done

[ "$failures" -eq 0 ] && echo "installed and packed: ${components[*]}"
exit $((failures > 0))
