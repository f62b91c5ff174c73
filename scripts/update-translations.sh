#!/usr/bin/env bash
# Brings the translation sources src/shell/lang/kiv7000*.ts in step with the program's texts:
# every new text is added as unfinished, texts the program lost are dropped, translations are
# kept. Then lists what each language still lacks (the untranslated-texts test lists the same).
# Translate the unfinished texts in the .ts files (by hand or with Qt Linguist) and commit them.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${KIV_BUILD_DIR:-build}"
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target kivlangtool
tool="$build/src/devtools/langtool/kivlangtool"
lupdate="$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)"
"$tool" update "$lupdate" src src/shell/lang/kiv7000*.ts
"$tool" check "$lupdate" src src/shell/lang/kiv7000*.ts
