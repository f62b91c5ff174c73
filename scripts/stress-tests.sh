#!/usr/bin/env bash
# Runs the test suite (or the tests a regular expression picks) several times in a row while
# busy processes keep every core loaded, to find the tests whose outcome depends on how fast
# the machine is or on when a thread gets to run. Builds first as scripts/test.sh does (same
# build folder), runs CTest under xvfb-run when there is no display, prints each failing test
# with the run it failed in, and ends with a summary. Exits non-zero when any run failed.
#
#   scripts/stress-tests.sh                     the whole suite 5 times, one busy process a core
#   scripts/stress-tests.sh -n 200 -R '^tst_cardrowindex$' -f 2
#
# Options: -n RUNS (default 5), -R REGEX (CTest's -R), -f FACTOR (busy processes per core,
# default 1), -j JOBS (CTest's parallel jobs; default KIV_JOBS or every core), -b skip the build.
# The busy processes are stress-ng's CPU workers where stress-ng is installed, otherwise plain
# shell loops; they are ended however the script ends. The cores are those the script may run
# on, so `taskset -c 2-7 scripts/stress-tests.sh` loads and tests on those six alone.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=5
regex=
factor=1
jobs=${KIV_JOBS:-$(nproc)}
build_first=1
while getopts "n:R:f:j:bh" option; do
    case $option in
    n) runs=$OPTARG ;;
    R) regex=$OPTARG ;;
    f) factor=$OPTARG ;;
    j) jobs=$OPTARG ;;
    b) build_first=0 ;;
    h) sed -n '2,/^set /p' "$0" | sed -n 's/^# \{0,1\}//p'; exit 0 ;;
    *) exit 2 ;;
    esac
done
for number in "$runs" "$factor" "$jobs"; do
    if ! [[ $number =~ ^[1-9][0-9]*$ ]]; then
        echo "stress-tests.sh: -n, -f and -j take a whole number above 0, not '$number'" >&2
        exit 2
    fi
done

build=${KIV_BUILD_DIR:-build}
if [ "$build_first" = 1 ]; then
    scripts/install-deps.sh
    KIV_FORCE_ASSERTS=ON scripts/build.sh
fi

busy=$(($(nproc) * factor))
load_pids=()
ctest_pid=
stop_load() {
    local pid
    # A run cut short takes its tests with it: the run is a process group of its own.
    if [ -n "$ctest_pid" ]; then
        kill -TERM -- "-$ctest_pid" 2>/dev/null || true
        wait "$ctest_pid" 2>/dev/null || true
    fi
    for pid in "${load_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${load_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    load_pids=()
}
trap stop_load EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if command -v stress-ng >/dev/null; then
    stress-ng --cpu "$busy" --quiet >/dev/null 2>&1 &
    load_pids+=($!)
    echo "load: stress-ng with $busy CPU workers"
else
    for ((i = 0; i < busy; ++i)); do
        bash -c 'while :; do :; done' &
        load_pids+=($!)
    done
    echo "load: $busy busy shell loops"
fi

ctest_command=(ctest --test-dir "$build" --output-on-failure --parallel "$jobs")
[ -n "$regex" ] && ctest_command+=(-R "$regex")
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    ctest_command=(xvfb-run -a "${ctest_command[@]}")
fi

logs="$build/stress"
mkdir -p "$logs"
rm -f "$logs"/run-*.log
failed_runs=0
failures=0
load_max=0
load_sum=0
started=$SECONDS
for ((run = 1; run <= runs; ++run)); do
    log="$logs/run-$run.log"
    status=0
    # In the background, waited for: a signal to the script is then handled at once, not
    # after the run.
    setsid "${ctest_command[@]}" >"$log" 2>&1 &
    ctest_pid=$!
    wait "$ctest_pid" || status=$?
    ctest_pid=
    read -r load _ </proc/loadavg
    load_sum=$(awk -v a="$load_sum" -v b="$load" 'BEGIN { print a + b }')
    load_max=$(awk -v a="$load_max" -v b="$load" 'BEGIN { print (b > a) ? b : a }')
    # CTest lists what failed after "The following tests FAILED:", one "<n> - <name> (<why>)"
    # a line.
    failed=$(sed -n '/The following tests FAILED:/,$p' "$log" |
        sed -n 's/^[[:space:]]*[0-9]\{1,\} - \(.*\)$/\1/p')
    if [ -n "$failed" ]; then
        failed_runs=$((failed_runs + 1))
        while IFS= read -r test; do
            failures=$((failures + 1))
            echo "run $run: FAILED $test (output: $log)"
        done <<<"$failed"
    elif [ "$status" != 0 ]; then
        failed_runs=$((failed_runs + 1))
        failures=$((failures + 1))
        echo "run $run: ctest ended with status $status and no test listed (output: $log)"
    fi
    echo "run $run of $runs: $(grep -o '[0-9]*% tests passed.*' "$log" || echo 'no summary') (load $load)"
done
elapsed=$((SECONDS - started))
stop_load

echo
echo "runs: $runs, runs with a failure: $failed_runs, failed tests: $failures"
echo "load: $busy busy processes on $(nproc) cores; 1-minute load average after each run:" \
    "mean $(awk -v s="$load_sum" -v n="$runs" 'BEGIN { printf "%.1f", s / n }'), highest $load_max"
echo "time: $((elapsed / 60)) min $((elapsed % 60)) s"
[ "$failures" = 0 ]
