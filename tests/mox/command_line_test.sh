#!/usr/bin/env bash
# command_line_test.sh MOX VERSION: the built mox started as a user would,
# without a display: --help, --version, -h and -V answer and open no window; with no
# display, or one that does not answer, one line on standard error and exit 1;
# an answer that cannot be written is a failure too.
set -uo pipefail
mox="$1" version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME EXIT STDOUT_PATTERN STDERR_PATTERN ENV... -- ARGS...: runs mox with
# only ENV in its environment; the patterns are extended regular expressions
# for the whole of each output ('' for none). Standard output goes to
# $stdout_to when that is set.
check() {
  local name="$1" want_exit="$2" want_out="$3" want_err="$4"
  shift 4
  local env=()
  while [ "$1" != "--" ]; do env+=("$1"); shift; done
  shift
  : >"$work/out"
  env -i HOME="$work" XDG_CONFIG_HOME="$work" "${env[@]}" timeout 20 "$mox" "$@" \
    >"${stdout_to:-$work/out}" 2>"$work/err" </dev/null
  local got=$?
  local out err
  out="$(cat "$work/out")" err="$(cat "$work/err")"
  if [ "$got" -ne "$want_exit" ] || ! [[ "$out" =~ ^$want_out$ ]] || ! [[ "$err" =~ ^$want_err$ ]]; then
    echo "FAIL: $name: exit $got (want $want_exit)"
    echo "  stdout: $out"
    echo "  stderr: $err"
    failures=$((failures + 1))
  fi
}

one_line_naming() { printf 'mox: [^\n]*%s[^\n]*' "$1"; }

for option in --help -h; do
  check "$option" 0 "Usage: mox \[-h \| --help \| -V \| --version\]"$'\n'".+" "" -- "$option"
done
for option in --version -V; do
  check "$option" 0 "mox $version" "" -- "$option"
done
check "-V among ignored arguments" 0 "mox $version" "" -- -x --Version -V
check "--version among ignored arguments" 0 "mox $version" "" -- picture.mox --version
check "no display at all" 1 "" "$(one_line_naming "DISPLAY")" --
check "no display, other arguments" 1 "" "$(one_line_naming "DISPLAY")" -- --bogus picture.mox -v -H --h
check "a display nobody answers" 1 "" "$(one_line_naming ":987")" DISPLAY=:987 --
check "a Wayland display nobody answers" 1 "" "$(one_line_naming "WAYLAND_DISPLAY")" \
  WAYLAND_DISPLAY=wayland-987 XDG_RUNTIME_DIR="$work" --
for option in --help --version -h -V; do
  stdout_to=/dev/full check "$option on a full device" 1 "" "$(one_line_naming "write")" -- "$option"
done

[ "$failures" -eq 0 ] && echo "mox's command line: all cases as expected"
exit $((failures > 0))
