#!/usr/bin/env bash
# pipe_readers_test.sh SOURCE_DIR: no shell script in tests/, scripts/, .ci/ or
# debian/ pipes into a reader that may stop before its input ends (grep -q, -m,
# -l, -L; head; sed's q): under pipefail the writer, still writing, dies of
# SIGPIPE and the pipeline fails by chance. Such a reader reads a file or a
# variable instead. Sourced files count too: they run under their caller's
# pipefail.
set -euo pipefail
cd "$1"
early='(^|[^|])\|[[:space:]]*(grep([[:space:]]+-[^[:space:]]+)*[[:space:]]+(-[[:alpha:]]*[qmlL]|--(quiet|silent|max-count|files-with))|head\b|sed\b[^|]*[;{[:space:]'\'']q\b)'
failures=0
while IFS= read -r -d '' file; do
  [ "$file" != tests/install/pipe_readers_test.sh ] || continue  # its pattern is no pipeline
  IFS= read -r first <"$file" || true
  [[ "$file" == *.sh || "$first" =~ ^#!.*(/|[[:space:]])(ba)?sh([[:space:]]|$) ]] || continue
  if found="$(grep -nE "$early" "$file" | grep -vE '^[0-9]+:[[:space:]]*#')"; then
    echo "FAIL: $file pipes into a reader that may stop early:"
    echo "$found"
    failures=$((failures + 1))
  fi
done < <(find tests scripts .ci debian -type f -print0 2>/dev/null)
[ "$failures" -eq 0 ] && echo "no pipeline into a reader that may stop early"
exit $((failures > 0))
