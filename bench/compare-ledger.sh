#!/usr/bin/env bash
# The benchmark book against an outside program. Builds the Release benchmarks (build-rel, or
# $KIV_BENCH_DIR), writes bigledger.h's book as a Kivano file and as a ledger journal, checks
# that every account no VAT or currency row touches has the same balance in both, then times
# the whole Kivano process (recheck of the file) against `ledger bal` with hyperfine.
# Needs scripts/install-bench-deps.sh. Exits non-zero when a balance differs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KIV_BENCH_DIR:-build-rel}
runs=${KIV_BENCH_RUNS:-5}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIV_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --parallel 4 --target bench_open_recheck kivano

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
book=$work/book.ac2
journal=$work/book.ledger
"$build/bench/bench_open_recheck" --write "$book" "$journal" "$work/kivano.tsv"
echo "book $(du -h "$book" | cut -f1), journal $(du -h "$journal" | cut -f1)"

# ledger prints one line per account with its balance in francs; "A" marks our accounts.
ledger -f "$journal" bal --flat --no-total --empty \
    --balance-format '%(account)\t%(quantity(scrub(display_total)))\n' "^A" >"$work/ledger.tsv"
python3 - "$work/kivano.tsv" "$work/ledger.tsv" <<'PY'
import sys
from decimal import Decimal
def read(path):
    out = {}
    for line in open(path):
        parts = line.rstrip("\n").split("\t")
        if len(parts) == 2 and parts[0]:
            out[parts[0]] = Decimal(parts[1].replace(",", "") or "0")
    return out
kivano, ledger = read(sys.argv[1]), read(sys.argv[2])
bad = [(a, v, ledger.get(a, Decimal(0))) for a, v in sorted(kivano.items())
       if v != ledger.get(a, Decimal(0))]
for a, k, l in bad[:20]:
    print(f"DIFFERENT {a}: kivano {k}, ledger {l}")
print(f"{len(kivano) - len(bad)} of {len(kivano)} account balances equal")
sys.exit(1 if bad or not kivano else 0)
PY

kivano=$(realpath "$build/src/shell/kivano")
export QT_QPA_PLATFORM=offscreen
hyperfine --runs "$runs" --warmup 1 --export-json "$work/times.json" \
    -n kivano "$kivano -cmd=calc_all -cmd_file=$book -cmd_exit=1" \
    -n ledger "ledger -f $journal bal"
python3 - "$work/times.json" <<'PY'
import json, sys
r = {x["command"]: x["median"] for x in json.load(open(sys.argv[1]))["results"]}
print(f"median kivano {r['kivano']*1000:.0f} ms, ledger {r['ledger']*1000:.0f} ms, "
      f"ledger / kivano = {r['ledger'] / r['kivano']:.2f} (target at least 4)")
PY
/usr/bin/time -f 'kivano calc_all resident peak %M kB' "$kivano" -cmd=calc_all -cmd_file="$book" -cmd_exit=1
