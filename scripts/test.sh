#!/usr/bin/env bash
# Installs what is missing, builds with assertions kept and runs every test. GUI tests need a
# display: without one the run goes under xvfb-run.
# KIV_SANITIZE=1 builds instead a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize/ (or $KIV_BUILD_DIR) and runs the suite there: any finding fails its test,
# a leak too (those of Qt itself are named in tests/lsan.supp).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ "${KIV_SANITIZE:-0}" = 1 ]; then
    build=${KIV_BUILD_DIR:-build-sanitize}
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKIV_FORCE_ASSERTS=ON \
        -DKIV_SANITIZE=ON
    cmake --build "$build" --parallel "${KIV_JOBS:-$(nproc)}"
else
    KIV_FORCE_ASSERTS=ON scripts/build.sh
    build=${KIV_BUILD_DIR:-build}
fi
run=(ctest --test-dir "$build" --output-on-failure --parallel "${KIV_JOBS:-$(nproc)}")
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a "${run[@]}"
fi
exec "${run[@]}"
