#!/usr/bin/env bash
# Installs what is missing, builds and starts Kivano.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec "${KIV_BUILD_DIR:-build}/src/shell/kivano" "$@"
