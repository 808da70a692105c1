#!/usr/bin/env bash
# catalog_check.sh SOURCE_DIR: the catalogs agree with the sources. The
# template po/kritzl.pot holds exactly the texts marked in the sources, and
# every catalog translates each of them (msgcmp names the missing ones) and
# passes msgfmt's checks of its format strings.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$source_dir/po/extract.sh" "$source_dir" "$work/kritzl.pot"
# The creation date is the one line that differs from run to run.
if ! diff -u <(grep -v '^"POT-Creation-Date:' "$source_dir/po/kritzl.pot") \
             <(grep -v '^"POT-Creation-Date:' "$work/kritzl.pot"); then
  echo "FAIL: po/kritzl.pot is not the sources' template: cmake --build BUILD --target kritzl-pot" >&2
  exit 1
fi
status=0
for po in "$source_dir"/po/*.po; do
  msgcmp "$po" "$work/kritzl.pot" || { echo "FAIL: $po lacks a translation" >&2; status=1; }
  msgfmt --check -o /dev/null "$po" || { echo "FAIL: $po does not pass msgfmt --check" >&2; status=1; }
done
exit $status
