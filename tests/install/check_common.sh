# What both install checks share: a work folder, failures counted and said,
# and file lists compared. Sourced; WORK must be set.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# same_list WHAT EXPECTED_FILE ACTUAL_FILE: both sorted path lists.
same_list() {
  if ! diff -u "$2" "$3" >"$WORK/diff"; then
    fail "$1 differs from the expected list (- expected, + found):"
    cat "$WORK/diff"
  fi
}

# quiet_ok WHAT COMMAND...: COMMAND must succeed and print nothing.
quiet_ok() {
  local what="$1" said status=0
  shift
  said="$("$@" 2>&1)" || status=$?
  [ "$status" -eq 0 ] && [ -z "$said" ] || fail "$what (exit $status): $said"
}

finish() {
  [ "$failures" -eq 0 ] && echo "$1"
  exit $((failures > 0))
}
