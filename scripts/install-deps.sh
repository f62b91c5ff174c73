#!/usr/bin/env bash
# Installs what building and testing Kivano needs on Debian 12, skipping what is there.
set -euo pipefail
packages=(
    cmake ninja-build ccache g++ lld pkg-config
    qtbase5-dev qtbase5-dev-tools libqt5xmlpatterns5-dev qtscript5-dev
    qttools5-dev qttools5-dev-tools libqt5svg5-dev qttranslations5-l10n
    libhpdf-dev zlib1g-dev gcc-12-source
    qpdf poppler-utils libxml2-utils w3c-sgml-lib unzip
    xdg-utils dbus-daemon
    xvfb xauth xz-utils
    fonts-liberation2 fonts-dejavu-core fonts-tlwg-loma-ttf fonts-wqy-microhei
)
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
