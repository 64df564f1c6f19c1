#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Quirlex need, and the
# German locale that the locale tests use. Quick and silent when everything is there.
set -euo pipefail

packages=(
    cmake g++ make pkg-config file dpkg-dev
    qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev fonts-comic-neue qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
    clang libclang-rt-dev
    locales xvfb xauth xdotool x11-utils imagemagick
    desktop-file-utils appstream
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != installed ]; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi

if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the locale de_DE.UTF-8"
    as_root sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    as_root locale-gen >/dev/null
fi
