#!/usr/bin/env bash
# Several parts of the program run on worker threads on a large book: the journal (reading
# transactions, making their rows) of both kinds of book, the recheck's reading of transactions,
# the series calculator and the scan for a report's default period, the decoding of a large
# file's rows; the cash book's income and expense report empties its journal on a thread of its
# own; the PDF output compresses finished pages on workers and paints pages on a thread of its
# own while the next ones are laid out; a long table's body is measured on several threads.
# This builds those tests with
# ThreadSanitizer (build-tsan, or $KIV_TSAN_DIR) and runs the ones that force the workers onto
# small books and files: any race the sanitizer sees fails the run. Slow (several minutes), so
# it is run by hand after a change to the workers or to what they touch, not by CI.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KIV_TSAN_DIR:-build-tsan}
flags="-fsanitize=thread"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$build" --target kivtests_doppiaba kivtests_cassa kivtests_contreport \
    kivtests_contbase kivtests_base kivtests_report
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run() {
    TSAN_OPTIONS="suppressions=$PWD/bench/tsan.supp" QT_QPA_PLATFORM=offscreen TZ=UTC LANG=C \
        LC_ALL=C "$build/tests/$1" "$2" >>"$log" 2>&1 || status=$?
}
run kivapp/doppiaba/kivtests_doppiaba tst_journaldirect
run kivapp/doppiaba/kivtests_doppiaba tst_recheckworkers
run kivapp/doppiaba/kivtests_doppiaba tst_calcolaserieperiodi
run kivapp/cassa/kivtests_cassa tst_cassajournalrows
run kivapp/contbase/report/kivtests_contreport tst_reportsemplice
run kivapp/contbase/kivtests_contbase tst_appextention
run base/kivtests_base tst_filecartella
run base/kivtests_base tst_listarighe
run base/report/kivtests_report tst_pagecompressor
run base/report/kivtests_report tst_longdocument
run base/report/kivtests_report tst_pdfdevice
run base/report/kivtests_report tst_pdfpaintthread
run base/report/kivtests_report tst_reportpdfout
races=$(grep -c "WARNING: ThreadSanitizer" "$log" || true)
grep -E "^Totals" "$log" || true
if [ "$status" -ne 0 ] || [ "$races" -ne 0 ]; then
    grep -A30 "WARNING: ThreadSanitizer" "$log" | head -120 || true
    echo "check-threads: test status $status, $races race reports" >&2
    exit 1
fi
echo "check-threads: no race reported"
