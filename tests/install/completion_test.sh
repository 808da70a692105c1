#!/usr/bin/env bash
# completion_test.sh COMPLETIONS_DIR [PROGRAM_BINARY...]: each program's bash
# completion, loaded into bash as bash-completion does and asked as the shell
# asks on Tab: the function that `complete -p` names, with COMP_WORDS and
# COMP_CWORD set. For each binary given, "PROGRAM -" offers exactly the options
# its --help names, so that a new option cannot be left out.
set -uo pipefail
dir="$1"
shift
binaries=("$@")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work" && touch bild.txt 'bild 2.txt' box.txt && mkdir bilder
failures=0

# check PROGRAM "WORDS ..." WANT...: completes the last of WORDS (an empty one
# when WORDS ends with a blank); WANT are the answers, in any order.
check() {
  local program="$1" line="$2"
  shift 2
  local got want
  got="$(bash --norc --noprofile -c '
    source "$1"; line="$2"
    read -ra COMP_WORDS <<<"$line"
    [[ "$line" == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    spec="$(complete -p "${COMP_WORDS[0]}")" || exit 3
    [[ "$spec" =~ -F\ ([^ ]+) ]] || exit 4
    "${BASH_REMATCH[1]}"
    printf "%s\n" "${COMPREPLY[@]}"' _ "$dir/$program" "$line" | LC_ALL=C sort)"
  want="$(printf '%s\n' "$@" | sed '/^$/d' | LC_ALL=C sort)"
  if [ "$got" != "$want" ]; then
    echo "FAIL: '$line': got [${got//$'\n'/, }], want [${want//$'\n'/, }]"
    failures=$((failures + 1))
  fi
}

check kritzl "kritzl --" --help --version --utf8 --mouse --no-mouse --no-clipboard --to-utf8 --to-ascii --from-utf8 --to-png \
  --to-svg --scale --colors --font --prefix --
check kritzl "kritzl -" -h --help -V --version -u --utf8 --mouse --no-mouse --no-clipboard --to-utf8 --to-ascii --from-utf8 \
  --to-png --to-svg --scale --colors --font --prefix -o --
check kritzl "kritzl --to" --to-utf8 --to-ascii --to-png --to-svg
check kritzl "kritzl --to-png bild.txt --colors " screen paper
check kritzl "kritzl --to-svg bild.txt --colors p" paper
check kritzl "kritzl --to-png bild.txt --scale " 1 2 3 4 5 6 7 8
check kritzl "kritzl --to-png bild.txt --font bo" box.txt
check kritzl "kritzl --to-utf8 bild.txt --prefix " ''
check kritzl "kritzl --to-utf8 bild.txt --prefix -" ''
check kritzl "kritzl --to-png bild.txt -o -" ''
check kritzl "kritzl -u b" bild.txt 'bild 2.txt' box.txt bilder
check kritzl "kritzl bi" bild.txt 'bild 2.txt' bilder
check kritzl "kritzl " bild.txt 'bild 2.txt' box.txt bilder
check kritzl "kritzl --to-utf8 b" bild.txt 'bild 2.txt' box.txt bilder
check kritzl "kritzl --from-utf8 box.txt -o bo" box.txt
check kritzl "kritzl -- -" ''
check kritzl "kritzl --help " ''
check kritzl "kritzl -V -" ''
# Names with blanks and directories come back quoted and with a slash.
[[ "$(bash --norc -c 'source "$1"; complete -p kritzl' _ "$dir/kritzl")" == *"-o filenames"* ]] ||
  { echo "FAIL: kritzl's completion does not treat its answers as file names"; failures=$((failures + 1)); }
check mox "mox --" --help --version
check mox "mox -" -h --help -V --version
check mox "mox --v" --version
check mox "mox " -h --help -V --version

# The options a usage text names: -x or --word after a blank, bracket, comma or bar.
for binary in "${binaries[@]}"; do
  mapfile -t options < <("$binary" --help | grep -oE '(^|[][ ,|])(-[a-zA-Z]|--[a-z0-9-]*)' | sed 's/^[][ ,|]//' | sort -u)
  check "$(basename "$binary")" "$(basename "$binary") -" "${options[@]}"
done

[ "$failures" -eq 0 ] && echo "completions: all cases as expected"
exit $((failures > 0))
