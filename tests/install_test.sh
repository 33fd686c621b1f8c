#!/usr/bin/env bash
# Installs into a temporary prefix, checks the layout and the metadata (menu entry, AppStream,
# the figure-file type), and starts the linked program under a private X server: it finds its
# library (no file-missing box), reads a figure file named on its command line, reports a missing
# one, and ends at once, without a window, on a bad option.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'kill $xpid $ppid 2>/dev/null || true; rm -rf "$prefix"' EXIT
xpid=; ppid=
fail() { echo "$*"; exit 1; }
# A program that should end at once but starts instead is stopped after a few seconds (rc 124).
quick=(timeout -k 1 5)
cmake --install "$build" --prefix "$prefix" >/dev/null
# Preferences of their own, so that a zoom remembered by someone's run does not move the window.
export XDG_CONFIG_HOME=$prefix/config

for f in bin/tessaro lib/tessaro/tessaro lib/tessaro/modules/libtessaro_print.so lib/tessaro/index.dat lib/tessaro/flag.dat \
         lib/tessaro/usage.txt lib/tessaro/learn.txt lib/tessaro/edit.txt \
         share/applications/org.orvanda.Tessaro.desktop \
         share/metainfo/org.orvanda.Tessaro.metainfo.xml \
         share/mime/packages/org.orvanda.Tessaro.xml \
         share/icons/hicolor/48x48/apps/org.orvanda.Tessaro.png \
         share/icons/hicolor/scalable/apps/org.orvanda.Tessaro.svg; do
  [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
[ -L "$prefix/bin/tessaro" ] || { echo "bin/tessaro is not a link"; exit 1; }
[ "$(readlink -f "$prefix/bin/tessaro")" = "$(readlink -f "$prefix/lib/tessaro/tessaro")" ] || { echo "bad link"; exit 1; }
# Print support is loaded with the print module when the worksheet is first printed.
! readelf -d "$prefix/lib/tessaro/tessaro" | grep -q 'libQt6PrintSupport' ||
  { echo "the program links print support at start-up"; exit 1; }
readelf -d "$prefix/lib/tessaro/modules/libtessaro_print.so" | grep -q 'libQt6PrintSupport' ||
  { echo "the print module does not link print support"; exit 1; }

desktop=$prefix/share/applications/org.orvanda.Tessaro.desktop
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.orvanda.Tessaro.metainfo.xml" >/dev/null
# The desktop knows *.usd as the figure type, and the menu entry and the metadata open that type.
type=application/x-tessaro-figure
XDG_DATA_DIRS="$prefix/share:/usr/share" update-mime-database "$prefix/share/mime"
grep -qx "50:$type:\*\.usd" "$prefix/share/mime/globs2" || { echo "*.usd is not $type"; exit 1; }
grep -qx "MimeType=$type;" "$desktop" || { echo "the menu entry does not open $type"; exit 1; }
grep -qx 'Exec=tessaro %f' "$desktop" || { echo "the menu entry does not pass the file"; exit 1; }
grep -q "<mediatype>$type</mediatype>" "$prefix/share/metainfo/org.orvanda.Tessaro.metainfo.xml" ||
  { echo "the metadata does not provide $type"; exit 1; }

# Options that end the program at once need no display: --help and --version answer without one.
program=$prefix/bin/tessaro
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${quick[@]}" "$program" --version 2>/dev/null)" = "Tessaro 1.0" ] || { echo "--version is wrong"; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${quick[@]}" "$program" --help 2>/dev/null | grep -q -- '--zoom <PERCENT>' || { echo "--help lacks --zoom"; exit 1; }
for bad in --bogus "--zoom 110" "a.usd b.usd"; do
  rc=0; err=$(QT_QPA_PLATFORM=offscreen "${quick[@]}" "$program" $bad 2>&1 >/dev/null) || rc=$?
  [ "$rc" = 2 ] || { echo "'$bad' ended with $rc, not 2"; exit 1; }
  [ -n "$err" ] || { echo "'$bad' printed no message"; exit 1; }
done
# Without a display a bad option is still answered with its message and exit code 2.
for bad in --bogus "--zoom 110"; do
  rc=0; err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${quick[@]}" "$program" $bad 2>&1 >/dev/null) || rc=$?
  [ "$rc" = 2 ] || { echo "'$bad' without a display ended with $rc, not 2"; exit 1; }
  grep -q 'tessaro --help' <<<"$err" || { echo "'$bad' without a display printed no usage message"; exit 1; }
done

# Started without a display, or with one that cannot be opened, it says so in Japanese and ends
# with exit code 1 instead of the window system's abort.
for display in "" ":97531"; do
  rc=0; err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" 2>&1 >/dev/null) || rc=$?
  [ "$rc" = 1 ] || { echo "a start on the display '$display' ended with $rc, not 1"; exit 1; }
  grep -q '画面（ディスプレイ）に接続できない' <<<"$err" || { echo "a start on the display '$display' said: $err"; exit 1; }
  ! grep -q 'qt.qpa' <<<"$err" || { echo "a start on the display '$display' printed Qt's lines: $err"; exit 1; }
done

# Xvfb picks a free display itself and names it when it is ready. Without -noreset it starts
# afresh whenever its last client leaves, and a program connecting just then is turned away.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$prefix/display" >/dev/null 2>&1 & xpid=$!
for i in $(seq 1 100); do [ -s "$prefix/display" ] && break; sleep 0.05; done
n=$(cat "$prefix/display")
[ -n "$n" ] || fail "Xvfb did not start"

# Starts the installed program with the arguments given and waits for its main window.
start() {
  (cd / && DISPLAY=:$n QT_QPA_PLATFORM=xcb exec "$program" "$@") >"$prefix/program.log" 2>&1 & ppid=$!
  local main=
  for i in $(seq 1 200); do
    main=$(DISPLAY=:$n xdotool search --onlyvisible --name 'Version 1\.00' 2>/dev/null || true)
    [ -n "$main" ] && break
    sleep 0.1
  done
  if [ -z "$main" ]; then
    echo "the main window did not appear ($*)"
    kill -0 $ppid 2>/dev/null && echo "the program is still running" ||
      { rc=0; wait $ppid || rc=$?; echo "the program ended with $rc"; }
    DISPLAY=:$n xdotool search --name . getwindowname %@ 2>/dev/null | sed 's/^/window: /' || true
    sed 's/^/program: /' "$prefix/program.log"
    exit 1
  fi
  sleep 2
}
stop() { kill $ppid; wait $ppid 2>/dev/null || true; ppid=; }
message_box() { DISPLAY=:$n xdotool search --onlyvisible --name '^Tessaro$' >/dev/null 2>&1; }
# The drawing area, 323 x 299 pixels at (312, 72) of the window at the screen's corner.
shoot() { DISPLAY=:$n import -window root -crop 323x299+312+72 +repage "$1"; }

start
message_box && { echo "a message box opened: the installed program did not find its library"; exit 1; }
shoot "$prefix/library.png"
stop

printf 'A-B-C-A\r\nA\r\n-5,-5, 0\r\nB\r\n 5,-5, 0\r\nC\r\n 0, 8, 0\r\n' > "$prefix/triangle.usd"
start "$prefix/triangle.usd"
message_box && { echo "a message box opened for a good figure file"; exit 1; }
shoot "$prefix/file.png"
stop
[ "$(compare -metric AE "$prefix/library.png" "$prefix/file.png" null: 2>&1 || true)" != 0 ] ||
  { echo "the figure file named on the command line was not drawn"; exit 1; }

start "$prefix/none.usd"
message_box || { echo "a missing figure file was not reported"; exit 1; }
stop
echo "installed layout, metadata, command line and start-up are fine"
