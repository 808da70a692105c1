#!/usr/bin/env bash
# run_autopkgtests.sh SOURCE_DIR WORK ROOT...: runs the autopkgtests of
# SOURCE_DIR/debian/tests/control as autopkgtest does, against the packages
# unpacked into the ROOTs instead of installed: each test from the source tree,
# with a fresh AUTOPKGTEST_TMP, failed by a non-zero exit or, unless it allows
# stderr, by anything on standard error. Every script in debian/tests must be
# named in the control file. Prints each test's result, exits 1 on any failure.
set -euo pipefail
source_dir="$1" work="$2"
shift 2
for root in "$@"; do PATH="$root/usr/bin:$PATH"; done
export PATH
tests="$source_dir/debian/tests"
failures=0

# One line per test: its name and its restrictions. Field names are case-blind
# and a field may go on in indented lines; Tests: lists names by blanks or commas.
declared="$(awk '
  function flush() { n = split(names, list, /[ ,]+/); for (i = 1; i <= n; i++) if (list[i] != "") print list[i], restrictions; names = ""; restrictions = ""; field = "" }
  /^[ \t]*$/ { flush(); next }
  /^[ \t]/ { if (field == "tests") names = names " " $0; else if (field == "restrictions") restrictions = restrictions " " $0; next }
  { field = tolower(substr($0, 1, index($0, ":") - 1)); value = substr($0, index($0, ":") + 1)
    if (field == "tests") names = value; else if (field == "restrictions") restrictions = value }
  END { flush() }' "$tests/control" | tr ',' ' ')"
[ -n "$declared" ] || { echo "FAIL: debian/tests/control names no test"; exit 1; }

for script in "$tests"/*; do
  name="$(basename "$script")"
  [ "$name" = control ] && continue
  awk -v name="$name" '$1 == name { found = 1 } END { exit !found }' <<<"$declared" || { echo "FAIL: debian/tests/$name is named in no Tests field"; failures=$((failures + 1)); }
done

while read -r name restrictions; do
  tmp="$work/autopkgtest/$name"
  rm -rf "$tmp" && mkdir -p "$tmp"
  status=0
  (cd "$source_dir" && AUTOPKGTEST_TMP="$tmp" "$tests/$name") >"$tmp.stdout" 2>"$tmp.stderr" </dev/null || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: autopkgtest $name: exit $status"
  elif [ -s "$tmp.stderr" ] && [[ " $restrictions " != *" allow-stderr "* ]]; then
    echo "FAIL: autopkgtest $name wrote to standard error"
    status=1
  else
    echo "autopkgtest $name: PASS"
  fi
  if [ "$status" -ne 0 ]; then
    cat "$tmp.stdout" "$tmp.stderr"
    failures=$((failures + 1))
  fi
done <<<"$declared"
exit $((failures > 0))
