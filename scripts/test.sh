#!/usr/bin/env bash
# Installs what is missing, builds with assertions kept and runs every test. GUI tests need a
# display: without one the run goes under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
KIV_FORCE_ASSERTS=ON scripts/build.sh
build=${KIV_BUILD_DIR:-build}
run=(ctest --test-dir "$build" --output-on-failure --parallel "${KIV_JOBS:-$(nproc)}")
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a "${run[@]}"
fi
exec "${run[@]}"
