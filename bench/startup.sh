#!/usr/bin/env bash

# SPDX-FileCopyrightText: the Halvory developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of Halvory against the least that can show its first page: the
# time from exec to the first painted frame of the main window, the resident
# memory once it is shown, and the CPU time spent by then.
#
#   bench/startup.sh [--pairs N] [--cpu N] [--enforce] [--halvory PROBE] [BUILD_DIR]
#
# BUILD_DIR is a build configured with -DHALVORY_BUILD_BENCHMARKS=ON (default
# build-bench). Three probes built with the same flags are started in turn:
# halvory_window_probe (Halvory's own start with its real window classes),
# halvory_plain_first_page (the same first page built of plain Qt widgets,
# bench/plain_first_page.h) and halvory_bare_window (a QMainWindow with a
# status bar). After one warm-up round that is not counted come N rounds
# (default 15), in an order that alternates from round to round (Halvory
# first, then last), so that a drift of the machine weighs on every probe
# alike and Halvory meets each reference as often before it as after it. Each
# probe prints the wall clock, its VmRSS and its CPU time once its first frame
# is painted, and again once the work queued by that pass of the event loop
# has run ("settled", bench/first_frame.h); this script stamps the wall clock
# in the forked shell right before exec.
#
# Prints every run, the medians and the ratios of Halvory to each reference.
# Against the plain first page the budgets are 1.05 for the time to the first
# frame and 1.03 for the resident memory at that frame; the bare window and
# the settled figures are shown for comparison. The CPU time (user and
# system) shows the work with less of the noise that other load on the
# machine adds to the wall clock. With --enforce the exit status is 1 when a
# budget is missed. --cpu N runs every probe on CPU N (taskset). --halvory
# PROBE measures that Halvory probe, of another build, against this build's
# references (figures before and after a change). The platform is offscreen
# unless QT_QPA_PLATFORM says otherwise, e.g.
# QT_QPA_PLATFORM=xcb xvfb-run -a bench/startup.sh.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
pairs=15
enforce=0
pin=()
halvory=
build="$repo/build-bench"
while [ $# -gt 0 ]; do
    case "$1" in
    --pairs)
        pairs=$2
        shift 2
        ;;
    --cpu)
        pin=(taskset -c "$2")
        shift 2
        ;;
    --enforce)
        enforce=1
        shift
        ;;
    --halvory)
        halvory=$2
        shift 2
        ;;
    -h | --help)
        sed -n '7,37s/^# \{0,1\}//p' "$0"
        exit 0
        ;;
    *)
        build=$1
        shift
        ;;
    esac
done
if ! [ "$pairs" -ge 1 ] 2>/dev/null; then
    echo "startup.sh: --pairs needs a whole number of at least 1" >&2
    exit 2
fi

halvory=${halvory:-"$build/bench/halvory_window_probe"}
plain="$build/bench/halvory_plain_first_page"
bare="$build/bench/halvory_bare_window"
for probe in "$halvory" "$plain" "$bare"; do
    if [ ! -x "$probe" ]; then
        echo "startup.sh: $probe is missing; build with -DHALVORY_BUILD_BENCHMARKS=ON" >&2
        exit 2
    fi
done

# The shell's clock must use a decimal point, whatever the user's locale.
export LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Qt warns on every start when there is no runtime folder; give it one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

# run NAME PROBE: one start; appends "NAME wall-ms KiB cpu-ms" to the results.
run() {
    local name=$1 probe=$2 out
    if ! out=$( (
        printf 'exec %s\n' "${EPOCHREALTIME/./}"
        exec "${pin[@]}" "$probe"
    ) 2>"$scratch/stderr"); then
        echo "startup.sh: $probe failed:" >&2
        cat "$scratch/stderr" >&2
        exit 1
    fi
    awk -v name="$name" '
        $1 == "exec" { start = $2 }
        $1 == "first-frame" { frame = $2; kib = $3; cpu = $4 }
        $1 == "settled" { settled = $2; settledKib = $3; settledCpu = $4 }
        END {
            if (start == "" || frame == "" || settled == "") { exit 1 }
            printf "%s %.3f %d %.3f %.3f %d %.3f\n", name, (frame - start) / 1000, kib, \
                cpu / 1000, (settled - start) / 1000, settledKib, settledCpu / 1000
        }' <<<"$out" >>"$scratch/results" || {
        echo "startup.sh: $probe reported no frame: $out" >&2
        exit 1
    }
}

run halvory "$halvory" # warm-up: page cache, font cache
run plain "$plain"
run bare "$bare"
: >"$scratch/results"
for ((i = 1; i <= pairs; i++)); do
    if ((i % 2)); then
        run halvory "$halvory"
        run plain "$plain"
        run bare "$bare"
    else
        run bare "$bare"
        run plain "$plain"
        run halvory "$halvory"
    fi
done

echo "Start-up, $pairs rounds, platform $QT_QPA_PLATFORM ($(nproc) CPUs)"
echo "        ------- first frame -------   --------- settled ---------"
echo "run           ms      MiB   CPU ms         ms      MiB   CPU ms"
awk '{ printf "%-7s %8.1f %8.1f %8.1f   %8.1f %8.1f %8.1f\n", $1, $2, $3 / 1024, $4, $5, $6 / 1024, $7 }' \
    "$scratch/results"

awk -v enforce="$enforce" '
    function median(list, n,    sorted, i, j, t) {
        for (i = 1; i <= n; i++) sorted[i] = list[i]
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
            }
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    # m[name, field]: the median of a column (2 to 7) over the runs of a probe.
    { runs[$1]++; for (f = 2; f <= 7; f++) value[$1, f, runs[$1]] = $f }
    END {
        split("halvory plain bare", names, " ")
        for (k = 1; k <= 3; k++)
            for (f = 2; f <= 7; f++) {
                delete list
                for (i = 1; i <= runs[names[k]]; i++) list[i] = value[names[k], f, i]
                m[names[k], f] = median(list, runs[names[k]])
            }
        printf "\nmedian        ms      MiB   CPU ms         ms      MiB   CPU ms\n"
        for (k = 1; k <= 3; k++)
            printf "%-7s %8.1f %8.1f %8.1f   %8.1f %8.1f %8.1f\n", names[k], m[names[k], 2], \
                m[names[k], 3] / 1024, m[names[k], 4], m[names[k], 5], m[names[k], 6] / 1024, \
                m[names[k], 7]
        printf "\nHalvory against  first frame: time  memory   CPU    settled: time  memory   CPU\n"
        for (k = 2; k <= 3; k++)
            printf "%-16s %18.3f %7.3f %6.3f %15.3f %7.3f %6.3f\n", \
                names[k] == "plain" ? "plain page" : "bare window", \
                m["halvory", 2] / m[names[k], 2], m["halvory", 3] / m[names[k], 3], \
                m["halvory", 4] / m[names[k], 4], m["halvory", 5] / m[names[k], 5], \
                m["halvory", 6] / m[names[k], 6], m["halvory", 7] / m[names[k], 7]
        missed = 0
        if (m["halvory", 2] > 1.05 * m["plain", 2]) {
            missed++; print "first frame within 1.05 times the plain page: MISSED"
        } else print "first frame within 1.05 times the plain page: ok"
        if (m["halvory", 3] > 1.03 * m["plain", 3]) {
            missed++; print "resident memory within 1.03 times the plain page: MISSED"
        } else print "resident memory within 1.03 times the plain page: ok"
        exit (enforce && missed) ? 1 : 0
    }' "$scratch/results"
