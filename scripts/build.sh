#!/usr/bin/env bash
# Configures and builds into build/ (or $KIV_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KIV_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${KIV_BUILD_TYPE:-RelWithDebInfo}
cmake --build "$build" --parallel "$(nproc)"
