#!/usr/bin/env bash
# Starts the program under a private X server with the accessibility bus and lists the main
# window through AT-SPI, as a screen reader sees it: every control must carry a name.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp)
# Xvfb picks a free display itself and names it when it is ready. Without -noreset it starts
# afresh whenever its last client leaves: the bus address on the root window would be lost, and
# a program connecting just then is turned away.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$out.display" >/dev/null 2>&1 & xpid=$!
trap 'kill $xpid 2>/dev/null || true; rm -f "$out" "$out.display"' EXIT
for i in $(seq 1 100); do [ -s "$out.display" ] && break; sleep 0.05; done
n=$(cat "$out.display")
[ -n "$n" ] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=:$n dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
  sleep 1
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" >/dev/null 2>&1 & app=$!
  /usr/bin/python3 "$2"
  kill $app $bus 2>/dev/null || true' _ "$program" "$here/atspi_walk.py" >"$out" 2>/dev/null || true
cat "$out"
grep -q "push button: '平行移動'" "$out" || { echo "the main window was not listed"; exit 1; }
grep -q "^  frame: 'Tessaro  Version 1.00" "$out" || { echo "the main window is not announced as a window"; exit 1; }
controls=$(grep -cE "(frame|push button|radio button|image|list|scroll bar|filler|label): " "$out")
unnamed=$(grep -E "(push button|radio button|image|list|scroll bar|label): ''" "$out" || true)
[ -z "$unnamed" ] || { echo "controls without a name:"; echo "$unnamed"; exit 1; }
[ "$controls" -ge 40 ] || { echo "only $controls controls listed"; exit 1; }
echo "$controls controls, all named"
