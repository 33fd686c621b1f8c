#!/usr/bin/env bash
# Idle memory of Tessaro beside a bare Qt Widgets window of the same size (tessaro_bare_window),
# both started together in one private Xvfb: VmRSS and Pss (smaps_rollup) of each, some seconds
# after its window has appeared, over several rounds; prints min/median/max and the ratios.
#   bench/idle_memory.sh [--rounds N] [--settle SECONDS] [--mappings] [BUILD_DIR]
# --mappings also prints, for the last round, the mappings by resident size of both processes
# and their difference (what Tessaro holds beyond the bare window).
# Needs Xvfb and xdotool; the settings live in a fresh folder, so the program starts at its defaults.
set -euo pipefail

rounds=5
settle=3
mappings=0
build=
while [[ $# -gt 0 ]]; do
    case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --mappings) mappings=1; shift ;;
    -*) echo "unknown option: $1" >&2; exit 2 ;;
    *) build=$1; shift ;;
    esac
done
top=$(cd "$(dirname "$0")/.." && pwd)
build=${build:-$top/build}
program=$build/tessaro
bare=$build/bench/tessaro_bare_window
for p in "$program" "$bare"; do
    [[ -x $p ]] || { echo "not built: $p" >&2; exit 1; }
done

work=$(mktemp -d)
xpid=
pids=()
stop_programs() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    pids=()
}
finish() {
    stop_programs
    [[ -n $xpid ]] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

# One server for every round, kept from resetting between clients so that each round sees the same one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 1 250); do [[ -s $work/display ]] && break; sleep 0.02; done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
export QT_QPA_PLATFORM=xcb
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$XDG_CONFIG_HOME"

# Waits until process $1 shows a window; prints its size.
window_of() {
    local id
    for _ in $(seq 1 200); do
        id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1) || true
        if [[ -n $id ]]; then
            xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p'
            return 0
        fi
        sleep 0.05
    done
    echo "no window from process $1" >&2
    return 1
}
# VmRSS and Pss of process $1, in KiB.
rss_of() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
pss_of() { awk '/^Pss:/ { print $2; exit }' "/proc/$1/smaps_rollup"; }
# Resident KiB per mapping of process $1 (file name, or [heap], [anon] and the like), largest first.
mappings_of() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anon]"; next }
         /^Rss:/ { rss[name] += $2 }
         END { for (n in rss) if (rss[n] > 0) print rss[n], n }' "/proc/$1/smaps" | sort -rn
}

declare -a rssT rssB pssT pssB
for round in $(seq 1 "$rounds"); do
    "$program" >"$work/tessaro.log" 2>&1 &
    pt=$!
    "$bare" >"$work/bare.log" 2>&1 &
    pb=$!
    pids=("$pt" "$pb")
    sizeT=$(window_of "$pt")
    sizeB=$(window_of "$pb")
    if [[ $sizeT != "$sizeB" ]]; then
        echo "the windows differ in size: tessaro $sizeT, bare $sizeB" >&2
        exit 1
    fi
    sleep "$settle"
    rssT+=("$(rss_of "$pt")") rssB+=("$(rss_of "$pb")")
    pssT+=("$(pss_of "$pt")") pssB+=("$(pss_of "$pb")")
    if [[ $mappings == 1 && $round == "$rounds" ]]; then
        mappings_of "$pt" >"$work/map.tessaro"
        mappings_of "$pb" >"$work/map.bare"
    fi
    stop_programs
done

# min median max of the numbers given, in MB (KiB / 1024).
summary() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 }
        END { printf "%6.2f %6.2f %6.2f", v[1] / 1024, v[int((NR + 1) / 2)] / 1024, v[NR] / 1024 }'
}
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "idle memory after ${settle} s, ${rounds} rounds, window ${sizeT} (MB: min median max)"
printf '  %-22s %-22s %s\n' "" "VmRSS" "Pss"
printf '  %-22s %-22s %s\n' "tessaro" "$(summary "${rssT[@]}")" "$(summary "${pssT[@]}")"
printf '  %-22s %-22s %s\n' "tessaro_bare_window" "$(summary "${rssB[@]}")" "$(summary "${pssB[@]}")"
awk -v rt="$(median "${rssT[@]}")" -v rb="$(median "${rssB[@]}")" \
    -v pt="$(median "${pssT[@]}")" -v pb="$(median "${pssB[@]}")" \
    'BEGIN { printf "  ratio of the medians   VmRSS %.3f   Pss %.3f\n", rt / rb, pt / pb }'

if [[ $mappings == 1 ]]; then
    echo
    echo "resident KiB per mapping, last round: tessaro, bare window, difference"
    awk 'NR == FNR { b[$2] = $1; next } { t[$2] = $1 }
         END {
             for (n in b) if (!(n in t)) t[n] = 0
             for (n in t) printf "%8d %8d %8d  %s\n", t[n], b[n] + 0, t[n] - b[n], n
         }' "$work/map.bare" "$work/map.tessaro" | sort -k3,3nr -k1,1nr
fi
