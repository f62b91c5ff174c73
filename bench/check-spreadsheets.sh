#!/usr/bin/env bash
# Opens the workbook, the page and the spreadsheet content written by bench_spreadsheetexport
# in LibreOffice (headless) and compares cells with the book: the workbook's information block
# and first data row, the content packed as a spreadsheet file. Run by hand after a build:
#   bench/check-spreadsheets.sh [build folder]
# Needs LibreOffice Calc (libreoffice-calc-nogui), python3 and its zipfile module.
set -euo pipefail
build=${1:-build}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
BENCH_KEEP="$out" "$build/bench/bench_spreadsheetexport"
soffice=$(command -v soffice || command -v libreoffice)
# The content alone is no spreadsheet file: pack it with the mime type and a manifest.
python3 - "$out" <<'PY'
import sys, zipfile
folder = sys.argv[1]
manifest = '''<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">
 <manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>
 <manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
</manifest:manifest>
'''
with zipfile.ZipFile(folder + '/content.ods', 'w') as z:
    z.writestr(zipfile.ZipInfo('mimetype'), 'application/vnd.oasis.opendocument.spreadsheet')
    z.write(folder + '/content.xml', 'content.xml', zipfile.ZIP_DEFLATED)
    z.writestr('META-INF/manifest.xml', manifest, zipfile.ZIP_DEFLATED)
PY
cp "$out/transactions.xls" "$out/workbook.xml"
for f in workbook.xml content.ods; do
    "$soffice" --headless --norestore --convert-to csv:"Text - txt - csv (StarCalc)":44,34,76 \
        --outdir "$out/csv" "$out/$f" > /dev/null
done
python3 - "$out/csv" <<'PY'
import csv, sys
folder = sys.argv[1]
failed = False
for name, rows in (('workbook', 65536), ('content', 100011)):
    with open(f'{folder}/{name}.csv', newline='', encoding='utf-8') as f:
        table = list(csv.reader(f))
    # Row 1 "TableInfo", row 6 the XML names from column 6, row 12 the first data row: its row
    # number in column 2 and the first transaction's date.
    checks = [
        (table[0][0] == 'TableInfo', 'row 1 starts with TableInfo'),
        (table[11][1] == '1', 'row 12 holds the first row'),
        (len(table) == rows, f'{len(table)} rows, expected {rows}'),
        ('Date' in table[5][5:], 'row 6 names the columns'),
    ]
    for ok, text in checks:
        print(('ok   ' if ok else 'FAIL ') + name + ': ' + text)
        failed = failed or not ok
sys.exit(1 if failed else 0)
PY
