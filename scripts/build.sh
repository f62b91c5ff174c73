#!/usr/bin/env bash
# Configures and builds everything, tests included, into build/ (or $KIV_BUILD_DIR).
# KIV_FORCE_ASSERTS=ON keeps assertions in the optimised build, as scripts/test.sh wants;
# without it the program recovers instead. KIV_JOBS limits the parallel compile jobs (default:
# every core).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KIV_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${KIV_BUILD_TYPE:-RelWithDebInfo} \
    -DKIV_FORCE_ASSERTS=${KIV_FORCE_ASSERTS:-OFF}
cmake --build "$build" --parallel "${KIV_JOBS:-$(nproc)}"
