#!/usr/bin/env bash
# desktop_test.sh MOX DESKTOP_ENTRY: the built mox on real displays, as a
# desktop sees it. Under an X server of its own (Xvfb): the window's WM_CLASS
# is the entry's StartupWMClass, and Qt's own options (-reverse,
# -qwindowtitle, -style) change nothing of the window, its title or its
# pixels. Under a headless weston, where it is installed: the window's
# Wayland app id is the entry's name, and without Qt's Wayland plugin mox
# says so in one line.
set -uo pipefail
mox="$1" entry="$2"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for tool in Xvfb xprop xwininfo xwd; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool (Debian xvfb, x11-utils, x11-apps)"; exit 77; }
done

entry_key() { sed -n "s/^$1=//p" "$entry"; }
app_id="$(basename "$entry" .desktop)"
wm_class="$(entry_key StartupWMClass)"
title="MOX Windows Application - Mox"

# until SECONDS pass, COMMAND... until it succeeds.
wait_for() {
  local tries=$(($1 * 10))
  shift
  while ! "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# The id of the top-level window titled $title on $DISPLAY.
window_id() {
  local tree ids
  tree="$(xwininfo -root -tree)"
  ids="$(sed -n "s/^ *\(0x[0-9a-f]*\) \"$title\":.*/\1/p" <<<"$tree")"
  echo "${ids%%$'\n'*}"
}
has_window() { [ -n "$(window_id)" ]; }

# run_mox ARGS...: starts mox on $DISPLAY with a clean environment.
run_mox() {
  env -i HOME="$work" XDG_CONFIG_HOME="$work" DISPLAY="$DISPLAY" "$mox" "$@" >"$work/mox.log" 2>&1 &
  mox_pid=$!
  pids+=("$mox_pid")
}
stop_mox() { kill "$mox_pid"; wait "$mox_pid" 2>/dev/null; }

# The window as it shows, as NAME.title and NAME.xwd: its title, and its
# place, size and pixels.
picture() {
  local id
  id="$(window_id)"
  xprop -id "$id" WM_NAME >"$work/$1.title"
  xwd -id "$id" -silent -nobdrs >"$work/$1.xwd"
}

x11() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=("$!")
  wait_for 10 test -s "$work/display" || { fail "Xvfb did not start: $(cat "$work/xvfb.log")"; return; }
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY

  run_mox
  if ! wait_for 20 has_window; then
    fail "no mox window under Xvfb: $(cat "$work/mox.log")"
    return
  fi
  local class
  class="$(xprop -id "$(window_id)" WM_CLASS)"
  [ "$class" = "WM_CLASS(STRING) = \"mox\", \"$wm_class\"" ] ||
    fail "WM_CLASS is not the desktop entry's StartupWMClass \"$wm_class\": $class"
  sleep 1
  picture plain
  stop_mox

  local options
  for options in "-reverse" "-qwindowtitle X" "-style Windows" "-reverse -qwindowtitle X -style Windows"; do
    # shellcheck disable=SC2086 # the options are words
    run_mox $options
    if ! wait_for 20 has_window; then
      fail "mox $options: no window titled \"$title\": $(xwininfo -root -tree | grep -i mox); mox said: $(cat "$work/mox.log")"
      stop_mox
      continue
    fi
    sleep 1
    picture options
    stop_mox
    cmp -s "$work/plain.title" "$work/options.title" || fail "mox $options: title $(cat "$work/options.title")"
    cmp -s "$work/plain.xwd" "$work/options.xwd" || fail "mox $options: the window looks different"
  done
}

wayland() {
  if ! command -v weston >/dev/null || ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so" >/dev/null; then
    echo "SKIP: the Wayland app id: no weston or no Qt Wayland plugin (Debian weston, qt6-wayland)"
    return
  fi
  local runtime="$work/runtime"
  mkdir -m 700 "$runtime"
  env -i XDG_RUNTIME_DIR="$runtime" WAYLAND_DEBUG=server HOME="$work" \
    weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
  pids+=("$!")
  wait_for 10 test -S "$runtime/wayland-test" || { fail "weston did not start: $(tail -5 "$work/weston.log")"; return; }
  env -i HOME="$work" XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test \
    QT_QPA_PLATFORM=wayland "$mox" >"$work/mox-wayland.log" 2>&1 &
  mox_pid=$!
  pids+=("$mox_pid")
  # What weston was told about mox's window: its title, then its app id.
  if ! wait_for 20 grep -q "xdg_toplevel@[0-9]*\.set_app_id(" "$work/weston.log"; then
    fail "no app id reached weston: $(tail -3 "$work/mox-wayland.log")"
    return
  fi
  grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$work/weston.log" ||
    fail "the Wayland app id is not \"$app_id\": $(grep -o 'set_app_id([^)]*)' "$work/weston.log")"
  kill -0 "$mox_pid" 2>/dev/null || fail "mox did not keep running on Wayland: $(cat "$work/mox-wayland.log")"
  missing_plugin "$runtime"
}

# missing_plugin RUNTIME_DIR: a copy of mox whose qt.conf gives it Qt's
# platform plugins but the Wayland ones, on the Wayland display that answers
# there, chosen by Qt or by QT_QPA_PLATFORM: one line names what is missing.
missing_plugin() {
  local hidden="$work/no-wayland-plugin" plugin platform status
  mkdir -p "$hidden/plugins/platforms"
  cp "$mox" "$hidden/mox"
  for plugin in /usr/lib/*/qt6/plugins/platforms/libq*.so; do
    case "$plugin" in
      */libqwayland*) ;;
      *) ln -s "$plugin" "$hidden/plugins/platforms/" ;;
    esac
  done
  printf '[Paths]\nPlugins = %s\n' "$hidden/plugins" >"$hidden/qt.conf"
  local want="mox: the display WAYLAND_DISPLAY=wayland-test answers, but Qt has no platform plugin for it: wayland, in the Debian package qt6-wayland"
  for platform in "" QT_QPA_PLATFORM=wayland; do
    # shellcheck disable=SC2086 # no word at all when Qt chooses
    env -i HOME="$work" XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$1" WAYLAND_DISPLAY=wayland-test $platform \
      timeout 20 "$hidden/mox" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    if [ "$status" -ne 1 ] || [ "$(cat "$work/err")" != "$want" ] || [ -s "$work/out" ]; then
      fail "no Wayland plugin ${platform:-chosen by Qt}: exit $status, stderr: $(cat "$work/err")"
    fi
  done
}

x11
wayland
[ "$failures" -eq 0 ] && echo "mox on the desktop: all cases as expected"
exit $((failures > 0))
