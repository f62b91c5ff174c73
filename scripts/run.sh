#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests) and starts it.
# KIV_JOBS limits the parallel compile jobs (default: every core); KIV_BUILD_DIR chooses the
# build folder (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${KIV_BUILD_DIR:-build}
# Configuring takes seconds on every start, so it runs only for a new build folder: in one
# that is configured, the build itself configures again when a CMakeLists.txt or a file under
# cmake/ changed, and keeps the options it was configured with (scripts/test.sh's included).
if [ ! -f "$build/build.ninja" ] || [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${KIV_BUILD_TYPE:-RelWithDebInfo} \
        -DKIV_FORCE_ASSERTS=${KIV_FORCE_ASSERTS:-OFF}
fi
cmake --build "$build" --target kivano --parallel "${KIV_JOBS:-$(nproc)}"
exec "$build/src/shell/kivano" "$@"
