#!/usr/bin/env bash

# SPDX-FileCopyrightText: the Halvory developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line's costs, measured on the real program:
#
#  - a batch of N rows of voltage, current, frequency and covering (default
#    300,000) through `halvory design --batch`, each with its build sheet,
#    against bench/batch_loop, a plain C loop that reads the same rows with
#    strtod, works out the same designs and sheets and prints the same fields
#    with printf("%.17g"); and against the same batch without build sheets:
#    the same rows, each with a window area that reaches any required one and
#    that no stamping has, so that the design is the same but no sheet is
#    worked out and its cells stay empty. All write to /dev/null; they run in
#    turn, R rounds (default 5), and the medians of their wall clocks are
#    compared with the budgets: the batch no slower than the loop, and with
#    its sheets at most 1.3 times the batch without. That the batch and the
#    loop agree is checked on the first rows.
#  - the resident memory of a batch of 1,000 rows against 1,000,000 rows;
#  - the whole run of one `halvory design` against `halvory --version`, each
#    started S times (default 50), medians.
#
#   bench/command_line.sh [--rows N] [--rounds R] [--starts S] [--cpu N] [--quick] [--enforce] [BUILD_DIR]
#
# BUILD_DIR is a build configured with -DHALVORY_BUILD_BENCHMARKS=ON (default
# build-bench). --quick runs 30,000 rows, 1 round, 5 starts and 10,000 rows
# for memory, as CI does: it keeps the benchmark running, not its figures.
# --enforce makes the exit status 1 when a budget is missed.
# --cpu N runs every program on CPU N (taskset).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
rows=300000
rounds=5
starts=50
memoryRows=1000000
enforce=0
pin=()
build="$repo/build-bench"
while [ $# -gt 0 ]; do
    case "$1" in
    --rows)
        rows=$2
        shift 2
        ;;
    --rounds)
        rounds=$2
        shift 2
        ;;
    --starts)
        starts=$2
        shift 2
        ;;
    --cpu)
        pin=(taskset -c "$2")
        shift 2
        ;;
    --quick)
        rows=30000
        rounds=1
        starts=5
        memoryRows=10000
        shift
        ;;
    --enforce)
        enforce=1
        shift
        ;;
    -h | --help)
        sed -n '7,34s/^# \{0,1\}//p' "$0"
        exit 0
        ;;
    *)
        build=$1
        shift
        ;;
    esac
done

halvory="$build/src/halvory"
loop="$build/bench/halvory_batch_loop"
for program in "$halvory" "$loop"; do
    if [ ! -x "$program" ]; then
        echo "command_line.sh: $program is missing; build with -DHALVORY_BUILD_BENCHMARKS=ON" >&2
        exit 2
    fi
done

# The shell's clock must use a decimal point, whatever the user's locale.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# make_rows N FILE [WINDOW_AREA]: N rows of ratings up to 800 VA at 50 and 60
# Hz, in the four coverings; with a window area, each row gives it.
make_rows() {
    awk -v n="$1" -v area="${3:-}" 'BEGIN {
        split("fine medium thick extra-thick", covering, " ")
        print "voltage,current,frequency,covering" (area == "" ? "" : ",window_area")
        for (i = 0; i < n; i++) {
            printf "%d,%.3f,%d,%s%s\n", 12 + (i * 7) % 389, 0.1 + (i * 13) % 390 / 100,
                   (i % 2 ? 60 : 50), covering[i % 4 + 1], (area == "" ? "" : "," area)
        }
    }' >"$2"
}

# wall_ms COMMAND...: the wall clock of one run, in milliseconds.
wall_ms() {
    local start end
    start=${EPOCHREALTIME/./}
    "$@"
    end=${EPOCHREALTIME/./}
    echo $(((end - start) / 1000))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

make_rows "$rows" "$scratch/rows.csv"
# The largest window these ratings need is below 10,000 mm², and no stamping has 99,999.
make_rows "$rows" "$scratch/unsheeted.csv" 99999

# The two agree, number for number, on the first rows.
head -n 1001 "$scratch/rows.csv" >"$scratch/head.csv"
"$halvory" design --batch "$scratch/head.csv" >"$scratch/batch.out" || true
"$loop" <"$scratch/head.csv" >"$scratch/loop.out"
if ! awk -F, 'NR == FNR { line[FNR] = $0; next }
        {
            n = split(line[FNR], b, ",")
            if (n != NF || b[1] != $1 || b[2] != $2) { exit 1 }
            for (i = 4; i <= NF; i++) if (b[i] + 0 != $i + 0) { exit 1 }
        }' "$scratch/batch.out" "$scratch/loop.out"; then
    echo "command_line.sh: the batch and the loop disagree" >&2
    exit 1
fi

# The batch without sheets designs the same: it only names no stamping.
# Both as status and record; the selected window area (field 21 here) differs.
head -n 1001 "$scratch/unsheeted.csv" >"$scratch/unsheeted-head.csv"
"$halvory" design --batch "$scratch/unsheeted-head.csv" >"$scratch/unsheeted.out" || true
cut -d, -f1,4-28 "$scratch/batch.out" >"$scratch/sheeted.record"
cut -d, -f1,4-28 "$scratch/unsheeted.out" >"$scratch/unsheeted.record"
if ! awk -F, 'NR == FNR { line[FNR] = $0; next }
        {
            n = split(line[FNR], b, ",")
            if (b[1] != $1) { exit 1 }
            for (i = 2; i <= NF; i++) if (i != 21 && b[i] + 0 != $i + 0) { exit 1 }
        }' "$scratch/sheeted.record" "$scratch/unsheeted.record"; then
    echo "command_line.sh: the batches with and without sheets do not design the same" >&2
    exit 1
fi

batch() { "${pin[@]}" "$halvory" design --batch "$scratch/rows.csv" >/dev/null || [ $? -eq 1 ]; }
unsheeted() { "${pin[@]}" "$halvory" design --batch "$scratch/unsheeted.csv" >/dev/null || [ $? -eq 1 ]; }
plain() { "${pin[@]}" "$loop" <"$scratch/rows.csv" >/dev/null; }
: >"$scratch/batch.ms"
: >"$scratch/unsheeted.ms"
: >"$scratch/loop.ms"
# Each round in another order, so that none always runs first.
orders=("batch unsheeted plain" "plain batch unsheeted" "unsheeted plain batch")
for ((i = 1; i <= rounds; i++)); do
    for run in ${orders[$((i % 3))]}; do
        wall_ms "$run" >>"$scratch/$([ "$run" = plain ] && echo loop || echo "$run").ms"
    done
done
batchMs=$(median <"$scratch/batch.ms")
unsheetedMs=$(median <"$scratch/unsheeted.ms")
loopMs=$(median <"$scratch/loop.ms")

# Resident memory at the end of a short and a long batch.
resident_kib() {
    make_rows "$1" "$scratch/memory.csv"
    /usr/bin/time -f %M "$halvory" design --batch "$scratch/memory.csv" 2>&1 >/dev/null | tail -n 1
}
smallKiB=$(resident_kib 1000)
largeKiB=$(resident_kib "$memoryRows")

# One design's whole run against printing the version.
: >"$scratch/design.ms"
: >"$scratch/version.ms"
design() { "${pin[@]}" "$halvory" design --voltage 230 --current 1 --frequency 50 --covering fine >/dev/null 2>&1; }
version() { "${pin[@]}" "$halvory" --version >/dev/null; }
for ((i = 1; i <= starts; i++)); do
    wall_ms design >>"$scratch/design.ms"
    wall_ms version >>"$scratch/version.ms"
done
designMs=$(median <"$scratch/design.ms")
versionMs=$(median <"$scratch/version.ms")

echo "Command line ($(nproc) CPUs)"
row() { printf '%-28s %9s %s\n' "$1" "$2" "${3:-}"; }
row "batch of $rows rows" "$batchMs ms" "(runs: $(tr '\n' ' ' <"$scratch/batch.ms"))"
row "the same without sheets" "$unsheetedMs ms" "(runs: $(tr '\n' ' ' <"$scratch/unsheeted.ms"))"
row "C loop, the same rows" "$loopMs ms" "(runs: $(tr '\n' ' ' <"$scratch/loop.ms"))"
row "batch / loop" "$(awk -v b="$batchMs" -v l="$loopMs" 'BEGIN { printf "%.2f", b / l }')" \
    "(budget 1.00)"
row "with / without sheets" \
    "$(awk -v b="$batchMs" -v u="$unsheetedMs" 'BEGIN { printf "%.2f", b / u }')" "(budget 1.30)"
row "resident, 1000 rows" "$smallKiB KiB"
row "resident, $memoryRows rows" "$largeKiB KiB"
row "one design, whole run" "$designMs ms" "(median of $starts)"
row "halvory --version" "$versionMs ms" "(median of $starts)"
missed=0
if awk -v b="$batchMs" -v l="$loopMs" 'BEGIN { exit !(b <= l) }'; then
    echo "batch against the loop: ok"
else
    echo "batch against the loop: MISSED"
    missed=1
fi
if awk -v b="$batchMs" -v u="$unsheetedMs" 'BEGIN { exit !(b <= 1.3 * u) }'; then
    echo "batch with sheets against without: ok"
else
    echo "batch with sheets against without: MISSED"
    missed=1
fi
[ "$enforce" -eq 1 ] && [ "$missed" -eq 1 ] && exit 1
exit 0
