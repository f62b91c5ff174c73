#!/usr/bin/env bash
# The journal of a large book is made by worker threads (reading transactions, making their
# rows), and the cash book's income and expense report empties its journal on a thread of its
# own. This builds the double-entry, cash-book and report tests with ThreadSanitizer
# (build-tsan, or $KIV_TSAN_DIR) and runs the journal tests that force the workers onto small
# books of both kinds, and the report's tests: any race the sanitizer sees fails the run. Slow
# (a few minutes), so it is run by hand after a change to the journal's workers or to what
# reading a transaction touches, not by CI.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KIV_TSAN_DIR:-build-tsan}
flags="-fsanitize=thread"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$build" --target kivtests_doppiaba kivtests_cassa kivtests_contreport
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C LC_ALL=C \
    "$build/tests/kivapp/doppiaba/kivtests_doppiaba" tst_journaldirect >"$log" 2>&1 || status=$?
QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C LC_ALL=C \
    "$build/tests/kivapp/cassa/kivtests_cassa" tst_cassajournalrows >>"$log" 2>&1 || status=$?
QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C LC_ALL=C \
    "$build/tests/kivapp/contbase/report/kivtests_contreport" tst_reportsemplice >>"$log" 2>&1 ||
    status=$?
races=$(grep -c "WARNING: ThreadSanitizer" "$log" || true)
grep -E "^Totals" "$log" || true
if [ "$status" -ne 0 ] || [ "$races" -ne 0 ]; then
    grep -A30 "WARNING: ThreadSanitizer" "$log" | head -120 || true
    echo "check-threads: test status $status, $races race reports" >&2
    exit 1
fi
echo "check-threads: no race reported"
