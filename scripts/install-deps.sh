#!/usr/bin/env bash
# Installs what building and testing Kivano needs on Debian 12, skipping what is there.
set -euo pipefail
packages=(
    cmake ninja-build ccache g++ lld pkg-config
    qtbase5-dev qtbase5-dev-tools libqt5xmlpatterns5-dev qtscript5-dev
    qttools5-dev qttools5-dev-tools libqt5svg5-dev qttranslations5-l10n
    libhpdf-dev libharfbuzz-dev zlib1g-dev gcc-12-source
    qpdf poppler-utils libxml2-utils w3c-sgml-lib unzip
    xdg-utils dbus-daemon
    xvfb xauth xz-utils
    fonts-liberation2 fonts-dejavu-core fonts-tlwg-loma-ttf fonts-lohit-deva fonts-wqy-microhei
)
# One query for all of them: a query per package took seconds of every start of the program.
declare -A installed=()
while read -r name want ok state; do
    [ "$ok $state" = "ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
