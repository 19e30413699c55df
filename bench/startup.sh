#!/usr/bin/env bash

# SPDX-FileCopyrightText: the Halvory developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of Halvory against a bare Qt main window: the time from exec to the
# first painted frame of the main window, and the resident memory once it is
# shown.
#
#   bench/startup.sh [--pairs N] [--cpu N] [--enforce] [BUILD_DIR]
#
# BUILD_DIR is a build configured with -DHALVORY_BUILD_BENCHMARKS=ON (default
# build-bench). The two probes, halvory_window_probe (Halvory's own start with
# its real window classes) and halvory_bare_window (a QMainWindow with a status
# bar, same build flags), are run alternately, N pairs (default 15) after one
# warm-up pair that is not counted; the order within a pair alternates too, so
# a drift of the machine weighs on both alike. Each probe prints the wall clock
# and its VmRSS once its first frame is painted (bench/first_frame.h); this
# script stamps the wall clock in the forked shell right before exec.
#
# Prints every run, the medians and the ratios Halvory / bare of the time to
# the first frame and of the resident memory, each checked against the budget
# of 1.15, and of the CPU time (user and system) spent by then, which shows
# the work with less of the noise that other load on the machine adds to the
# wall clock. With --enforce the exit status is 1 when a ratio misses its
# budget. --cpu N runs every probe on CPU N (taskset). The platform is
# offscreen unless QT_QPA_PLATFORM says otherwise, e.g.
# QT_QPA_PLATFORM=xcb xvfb-run -a bench/startup.sh.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
pairs=15
enforce=0
pin=()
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
    -h | --help)
        sed -n '2,24s/^# \{0,1\}//p' "$0"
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

halvory="$build/bench/halvory_window_probe"
bare="$build/bench/halvory_bare_window"
for probe in "$halvory" "$bare"; do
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
        END {
            if (start == "" || frame == "") { exit 1 }
            printf "%s %.3f %d %.3f\n", name, (frame - start) / 1000, kib, cpu / 1000
        }' <<<"$out" >>"$scratch/results" || {
        echo "startup.sh: $probe reported no frame: $out" >&2
        exit 1
    }
}

run halvory "$halvory" # warm-up: page cache, font cache
run bare "$bare"
: >"$scratch/results"
for ((i = 1; i <= pairs; i++)); do
    if ((i % 2)); then
        run halvory "$halvory"
        run bare "$bare"
    else
        run bare "$bare"
        run halvory "$halvory"
    fi
done

echo "Start-up, $pairs pairs, platform $QT_QPA_PLATFORM ($(nproc) CPUs)"
echo "run     first frame ms   resident MiB   CPU ms"
awk '{ printf "%-7s %14.1f %14.1f %8.1f\n", $1, $2, $3 / 1024, $4 }' "$scratch/results"

awk -v enforce="$enforce" '
    function median(list, n,    sorted, i, j, t) {
        for (i = 1; i <= n; i++) sorted[i] = list[i]
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
            }
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    $1 == "halvory" { ht[++h] = $2; hm[h] = $3; hc[h] = $4 }
    $1 == "bare" { bt[++b] = $2; bm[b] = $3; bc[b] = $4 }
    END {
        htm = median(ht, h); btm = median(bt, b)
        hmm = median(hm, h); bmm = median(bm, b)
        hcm = median(hc, h); bcm = median(bc, b)
        budget = 1.15
        missed = 0
        printf "\nmedian  first frame ms   resident MiB   CPU ms\n"
        printf "halvory %14.1f %14.1f %8.1f\n", htm, hmm / 1024, hcm
        printf "bare    %14.1f %14.1f %8.1f\n", btm, bmm / 1024, bcm
        rt = htm / btm; rm = hmm / bmm
        printf "ratio   %14.2f %14.2f %8.2f   (budget %.2f for time and memory)\n", \
            rt, rm, hcm / bcm, budget
        if (rt > budget) { missed++; print "start-up time: MISSED" } else print "start-up time: ok"
        if (rm > budget) { missed++; print "resident memory: MISSED" } else print "resident memory: ok"
        exit (enforce && missed) ? 1 : 0
    }' "$scratch/results"
