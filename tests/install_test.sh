#!/usr/bin/env bash
# Installs into a temporary prefix, checks the layout and the metadata, and starts the linked
# program under a private X server to see that it finds its library (no file-missing box).
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'kill $xpid $ppid 2>/dev/null || true; rm -rf "$prefix"' EXIT
xpid=; ppid=
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/tessaro lib/tessaro/tessaro lib/tessaro/index.dat lib/tessaro/flag.dat \
         lib/tessaro/usage.txt lib/tessaro/learn.txt lib/tessaro/edit.txt \
         share/applications/org.orvanda.Tessaro.desktop \
         share/metainfo/org.orvanda.Tessaro.metainfo.xml \
         share/icons/hicolor/48x48/apps/org.orvanda.Tessaro.png \
         share/icons/hicolor/scalable/apps/org.orvanda.Tessaro.svg; do
  [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
[ -L "$prefix/bin/tessaro" ] || { echo "bin/tessaro is not a link"; exit 1; }
[ "$(readlink -f "$prefix/bin/tessaro")" = "$(readlink -f "$prefix/lib/tessaro/tessaro")" ] || { echo "bad link"; exit 1; }
desktop-file-validate "$prefix/share/applications/org.orvanda.Tessaro.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.orvanda.Tessaro.metainfo.xml" >/dev/null

for n in $(seq 90 140); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
Xvfb :$n -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
for i in $(seq 1 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
(cd / && DISPLAY=:$n QT_QPA_PLATFORM=xcb exec "$prefix/bin/tessaro") >/dev/null 2>&1 & ppid=$!
main=
for i in $(seq 1 200); do
  main=$(DISPLAY=:$n xdotool search --onlyvisible --name 'Version 1\.00' 2>/dev/null || true)
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || { echo "the main window did not appear"; exit 1; }
sleep 2
if DISPLAY=:$n xdotool search --onlyvisible --name '^Tessaro$' >/dev/null 2>&1; then
  echo "a message box opened: the installed program did not find its library"
  exit 1
fi
echo "installed layout, metadata and start-up are fine"
