#!/usr/bin/env bash
# Installs what the benchmarks under bench/ need besides the build: Debian's ledger (the
# outside program bench/compare-ledger.sh checks balances and times against), hyperfine
# and time. Not part of the test install. Skips what is there.
set -euo pipefail
packages=(ledger hyperfine time)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
