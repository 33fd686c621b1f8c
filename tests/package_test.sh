#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it with dpkg-deb into a temporary root,
# checks its layout, control data and lintian's verdict, and starts the program from it under a
# private X server as a pupil who cannot write the program folder: the library is found, and the
# load dialog opens in the pupil's own figure folder, which it creates.
set -euo pipefail
build=$1
# Under /tmp, so that the unprivileged pupil can reach it whatever TMPDIR says.
work=$(mktemp -d /tmp/tessaro-package.XXXXXX)
chmod 755 "$work"
trap 'kill $xpid $ppid 2>/dev/null || true; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
xpid=; ppid=
fail() { echo "package: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
debs=("$work"/out/tessaro_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "no tessaro_<version>_<arch>.deb was made"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "tessaro_${version}_$(dpkg --print-architecture).deb" ] || fail "bad name $(basename "$deb")"

dpkg-deb -e "$deb" "$work/control"
[ "$(ls "$work/control" | tr '\n' ' ')" = "control md5sums " ] || fail "maintainer files: $(ls "$work/control")"
depends=$(dpkg-deb -f "$deb" Depends)
for p in fonts-ipafont-mincho fonts-ipafont-gothic qt6-translations-l10n qt6-qpa-plugins libqt6svg6 \
         libqt6core6 libqt6gui6 libqt6widgets6 libc6; do
  [[ ", $depends," == *", $p"[\ ,]* ]] || fail "Depends lacks $p: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
for f in usr/lib/tessaro/tessaro usr/lib/tessaro/modules/libtessaro_print.so usr/lib/tessaro/index.dat usr/lib/tessaro/flag.dat \
         usr/lib/tessaro/cube.dat usr/lib/tessaro/usage.txt usr/lib/tessaro/learn.txt \
         usr/lib/tessaro/edit.txt \
         usr/share/applications/org.orvanda.Tessaro.desktop \
         usr/share/metainfo/org.orvanda.Tessaro.metainfo.xml \
         usr/share/mime/packages/org.orvanda.Tessaro.xml \
         usr/share/icons/hicolor/48x48/apps/org.orvanda.Tessaro.png \
         usr/share/icons/hicolor/scalable/apps/org.orvanda.Tessaro.svg \
         usr/share/doc/tessaro/copyright usr/share/doc/tessaro/changelog.gz \
         usr/share/man/man1/tessaro.1.gz usr/share/lintian/overrides/tessaro; do
  [ -f "$root/$f" ] || fail "missing: /$f"
done
[ "$(readlink "$root/usr/bin/tessaro")" = ../lib/tessaro/tessaro ] || fail "/usr/bin/tessaro is not a link to ../lib/tessaro/tessaro"
others=$(cd "$root" && find . -mindepth 2 -maxdepth 2 | sort | tr '\n' ' ')
[ "$others" = "./usr/bin ./usr/lib ./usr/share " ] || fail "files outside /usr/{bin,lib,share}: $others"
desktop-file-validate "$root/usr/share/applications/org.orvanda.Tessaro.desktop"

rc=0; report=$(lintian --fail-on error,warning "$deb" 2>&1) || rc=$?
[ "$rc" = 0 ] || { echo "$report"; fail "lintian reports errors or warnings"; }

# The pupil: nobody when the test runs as root, else this user with the program folder read-only.
home=$work/home
mkdir -p "$home"
if [ "$(id -u)" = 0 ]; then
  chown 65534:65534 "$home"
  as_pupil=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod -R a-w "$root/usr/lib/tessaro"
  as_pupil=()
fi

# Xvfb picks a free display itself and names it when it is ready. Without -noreset it starts
# afresh whenever its last client leaves, and a program connecting just then is turned away.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 & xpid=$!
for i in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
n=$(cat "$work/display")
[ -n "$n" ] || fail "Xvfb did not start"
(cd / && exec env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY=:$n QT_QPA_PLATFORM=xcb \
   "${as_pupil[@]}" "$root/usr/bin/tessaro") >/dev/null 2>&1 & ppid=$!
main=
for i in $(seq 1 200); do
  main=$(DISPLAY=:$n xdotool search --onlyvisible --name 'Version 1\.00' 2>/dev/null || true)
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || fail "the main window did not appear"
# LOAD, at (1920, 4680) twips in the window at the screen's corner; clicks while the first figure
# is still being drawn are ignored, so click again until the dialog starts to open.
[ -e "$home/Documents/Tessaro" ] && fail "the figure folder was made before a dialog needed it"
load=
for i in $(seq 1 300); do
  # The title is matched after decoding: search --name sees the raw, non-UTF-8 title.
  load=$(DISPLAY=:$n xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | grep -x '読み込み' || true)
  [ -n "$load" ] && break
  if [ $((i % 10)) = 1 ] && [ ! -e "$home/Documents/Tessaro" ]; then
    DISPLAY=:$n xdotool mousemove 156 325 click 1
  fi
  sleep 0.1
done
[ -n "$load" ] || fail "the load dialog did not open"
DISPLAY=:$n xdotool search --onlyvisible --name '^Tessaro$' >/dev/null 2>&1 &&
  fail "a message box opened: the packaged program did not find its library"
[ -d "$home/Documents/Tessaro" ] || fail "the load dialog did not make the pupil's figure folder"
echo "package $(basename "$deb"): layout, dependencies, lintian and start-up are fine"
