#!/usr/bin/env bash
# Starts the program under a private X server without a window manager and works it by keys
# alone, never clicking: the main window takes the keys from the start, and again after a dialog
# and a message box have closed.
set -euo pipefail
program=$1
tmp=$(mktemp -d)
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 & xpid=$!
saved="$(dirname "$program")/keyboard_x_test.usd"
trap 'kill $app $xpid 2>/dev/null || true; rm -rf "$tmp" "$saved"' EXIT
app=
for i in $(seq 1 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$tmp/display")
HOME=$tmp XDG_CONFIG_HOME=$tmp/config QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 & app=$!
# Waits until a window of that title is mapped (or, with "gone", until none is).
wait_for() {
  for i in $(seq 1 200); do
    if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
      [ "${2:-}" != gone ] && return 0
    else
      [ "${2:-}" = gone ] && return 0
    fi
    sleep 0.05
  done
  echo "window '$1' ${2:-not shown}"; exit 1
}
# Waits until the window whose title matches the pattern has the keyboard: a key sent before would
# be lost on a busy machine, and a window that never gets it fails the test.
focus_on() {
  for i in $(seq 1 200); do
    # shellcheck disable=SC2254 # the argument is a pattern
    case "$(xdotool getwindowfocus getwindowname 2>/dev/null || true)" in $1) return 0 ;; esac
    sleep 0.05
  done
  echo "window '$1' never had the keys (they are with '$(xdotool getwindowfocus getwindowname 2>/dev/null || true)')"; exit 1
}
# Presses a key until the window of that title is shown: the program ignores keys while it draws
# (its first figure, a redraw after a window closed), as it should, so a key that came then is
# pressed again; a window that never shows fails the test.
press_until_shown() {
  for attempt in $(seq 1 20); do
    xdotool key "$1"
    for i in $(seq 1 20); do
      xdotool search --onlyvisible --name "$2" >/dev/null 2>&1 && return 0
      sleep 0.05
    done
  done
  echo "window '$2' not shown"; exit 1
}
main="Tessaro  Version*"
# F1 opens the help from the main window; Escape moves to 戻る, Enter presses it, and the keys
# are the main window's again.
help_round() {
  focus_on "$main"
  press_until_shown F1 "使　い　方"
  focus_on "使　い　方"
  xdotool key Escape; sleep 0.2; xdotool key Return
  wait_for "使　い　方" gone
  focus_on "$main"
}
# Opens a window by a key, closes it by another, and checks the main window has the keys after.
open_and_close() {
  press_until_shown "$1" "$2"
  focus_on "$2"
  xdotool key "$3"
  wait_for "$2" gone
  help_round
}
wait_for "Tessaro  Version"
help_round
help_round
# 終了's question is a message box; No keeps the program, and the keys come back to it.
open_and_close ctrl+q "確認" Escape
# The history window closes with Esc and leaves the keys to the main window.
open_and_close ctrl+h "履歴" Escape
# Qt's own file dialog of 図を保存…, and the print preview from its module, as well.
open_and_close ctrl+e "図を保存" Escape
open_and_close ctrl+p "印刷" Escape
# SAVE twice under one name: the second asks before it overwrites, Yes writes and closes both.
for round in 1 2; do
  press_until_shown ctrl+s "保　存"
  focus_on "保　存"
  xdotool type keyboard_x_test; xdotool key Return; sleep 0.2; xdotool key Return
  if [ $round = 2 ]; then wait_for "確認"; focus_on "確認"; xdotool key alt+y; fi
  wait_for "保　存" gone
  focus_on "$main"
done
[ -s "$saved" ] || { echo "nothing saved"; exit 1; }
focus_on "$main"
press_until_shown F1 "使　い　方"
# Started from a folder without a library, the program first says so; Enter closes the message
# and the keys are the main window's.
kill $app; wait $app 2>/dev/null || true
mkdir "$tmp/bare"; cp "$program" "$tmp/bare/"
HOME=$tmp XDG_CONFIG_HOME=$tmp/config QT_QPA_PLATFORM=xcb "$tmp/bare/$(basename "$program")" >/dev/null 2>&1 & app=$!
wait_for "^Tessaro$"
focus_on "Tessaro"
xdotool key Return
focus_on "$main"
press_until_shown F1 "使　い　方"
echo "keys reached the main window at start and after each window closed"
