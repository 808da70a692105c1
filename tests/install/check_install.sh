#!/usr/bin/env bash
# check_install.sh BUILD_DIR LISTS_DIR VERSION COMPONENT...: installs BUILD_DIR
# into a DESTDIR inside it, then checks that exactly the files of
# LISTS_DIR/COMPONENT.files are installed; runs each installed program's
# --version, lints its manual page (warnings, C locale, footer), validates the
# desktop entries and AppStream metadata and measures the icons. Prints every
# difference, exits 1 on any.
set -euo pipefail
build="$1" lists="$2" version="$3"
shift 3
components=("$@")
WORK="$build/tests/install/files-check"
rm -rf "$WORK" && mkdir -p "$WORK"
source "$(dirname "$0")/check_common.sh"
root="$WORK/root"

DESTDIR="$root" cmake --install "$build" --prefix /usr >"$WORK/install.log"
(cd "$lists" && LC_ALL=C sort "${components[@]/%/.files}") >"$WORK/expected"
(cd "$root" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >"$WORK/installed"
same_list "installed files" "$WORK/expected" "$WORK/installed"

share="$root/usr/share"
for program in "${components[@]}"; do
  [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
  said="$("$root/usr/bin/$program" --version 2>&1)" || true
  [ "$said" = "$program $version" ] || fail "installed $program --version says: $said"

  page="$share/man/man1/$program.1"
  quiet_ok "mandoc -T lint on $program.1" mandoc -T lint -W warning "$page"
  # man in a clean container: the C locale, where groff has no box glyphs.
  LC_ALL=C MANWIDTH=80 man -l "$page" >"$WORK/page.txt" 2>"$WORK/page.err" || fail "man $program failed"
  [ ! -s "$WORK/page.err" ] || fail "LC_ALL=C man $program warns: $(cat "$WORK/page.err")"
  footer="$(tail -n 1 "$WORK/page.txt")"
  [[ "$footer" == "$program $version "* ]] || fail "the footer of $program.1 is not \"$program $version\": $footer"

  id="io.github.kritzlmox.$program"
  quiet_ok "desktop-file-validate on $id.desktop" desktop-file-validate "$share/applications/$id.desktop"
  metainfo="$share/metainfo/$id.metainfo.xml"
  said="$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1)" ||
    fail "appstreamcli validate on $id.metainfo.xml: $said"
  ! grep -q '^[EWIP]:' <<<"$said" || fail "appstreamcli validate on $id.metainfo.xml: $said"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "$id.metainfo.xml has no release $version"

  for size in 16 22 24 32 48 64 128 256; do
    icon="$share/icons/hicolor/${size}x${size}/apps/$program.png"
    kind="$(file -b "$icon")"
    [[ "$kind" == "PNG image data, $size x $size,"* ]] || fail "the ${size}x${size} icon is $kind"
  done
done

finish "installed: ${components[*]}"
