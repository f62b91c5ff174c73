#!/usr/bin/env bash
# Large printouts against the plain export of the same table. Builds the Release benchmarks
# (build-rel, or $KIV_BENCH_DIR), writes bigledger.h's book (100,000 transactions) as a Kivano
# file, then exports its Transactions table with the whole program, one process per export,
# to XML and to PDF, alternately ($KIV_BENCH_RUNS rounds, default 2), and prints for each the
# median wall time and the peak resident memory, and the ratio PDF / XML.
# Targets: the PDF at most 10 times the XML's time and at most 300 MB resident.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KIV_BENCH_DIR:-build-rel}
runs=${KIV_BENCH_RUNS:-2}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIV_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --parallel 4 --target bench_open_recheck kivano

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
book=$work/book.ac2
"$build/bench/bench_open_recheck" --write "$book" "$work/book.ledger" "$work/kivano.tsv" >/dev/null
echo "book $(du -h "$book" | cut -f1); load $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"

kivano=$(realpath "$build/src/shell/kivano")
export QT_QPA_PLATFORM=offscreen
# One export: "<seconds> <peak kB>" into the named file, the exit code checked.
run() {
    local format=$1 out=$work/out.$1
    rm -f "$out"
    /usr/bin/time -f '%e %M' -o "$work/time.$format" \
        "$kivano" -cmd=export -cmd_file="$book" -cmd_table=Transactions -cmd_p2="$format" \
        -cmd_p1="$out" -cmd_exit=1 >/dev/null 2>"$work/err.$format" || {
        echo "export to $format failed:"
        cat "$work/err.$format"
        exit 1
    }
    test -s "$out" || { echo "export to $format wrote nothing"; exit 1; }
    cat "$work/time.$format" >>"$work/times.$format"
}
for _ in $(seq "$runs"); do
    run xml
    run pdf
done
pages=$(pdfinfo "$work/out.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
python3 - "$work/times.xml" "$work/times.pdf" "${pages:-?}" <<'PY'
import statistics, sys
def read(path):
    rows = [line.split() for line in open(path) if line.strip()]
    return statistics.median(float(r[0]) for r in rows), max(int(r[1]) for r in rows)
xml_s, xml_kb = read(sys.argv[1])
pdf_s, pdf_kb = read(sys.argv[2])
print(f"XML: {xml_s:.2f} s, peak {xml_kb / 1024:.0f} MB")
print(f"PDF: {pdf_s:.2f} s, peak {pdf_kb / 1024:.0f} MB, {sys.argv[3]} pages")
print(f"PDF / XML time = {pdf_s / xml_s:.1f} (target at most 10); "
      f"PDF peak {pdf_kb / 1024:.0f} MB (target at most 300)")
PY
