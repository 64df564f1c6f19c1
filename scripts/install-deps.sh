#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building, testing, running and packaging Quirlex need,
# and the German locale that the locale tests use. Quick and silent when everything is
# there: one dpkg-query call for the whole list.
set -euo pipefail

packages=(
    cmake g++ make pkg-config file dpkg-dev
    qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev fonts-comic-neue qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
    clang libclang-rt-dev
    locales xvfb xauth xdotool x11-utils imagemagick
    qt6-wayland weston qt6ct openbox python3
    orca speech-dispatcher at-spi2-core dbus-daemon python3-pyatspi
    desktop-file-utils appstream
    lintian reuse
    build-essential debhelper devscripts autopkgtest mmdebstrap sbuild uidmap
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# dpkg-query names the packages it knows; one it has never heard of only goes to stderr.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null |
    awk '$2 == "installed" { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
    grep -qxF "$p" <<<"$installed" || missing+=("$p")
done

# apt-get waits for dpkg's own lock when told to, but gives up at once on the locks of the
# package lists and the download cache: those waits are tried again here, for up to ten
# minutes, while another apt client (an unattended upgrade, a second build) runs.
apt_get() {
    local log deadline=$((SECONDS + 600))
    log=$(mktemp)
    # In English whatever the locale, so that the lock message below is recognised.
    until as_root env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
        "${progress[@]}" "$@" 2>"$log"; do
        cat "$log" >&2
        if ! grep -q 'Could not get lock' "$log" || [ $SECONDS -ge $deadline ]; then
            rm -f "$log"
            return 1
        fi
        echo "Waiting for the other apt client to finish"
        sleep 5
    done
    cat "$log" >&2
    rm -f "$log"
}

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing the Debian packages ${missing[*]}"
    # The one-line progress bar where a terminal shows it, plain lines elsewhere.
    progress=()
    [ -t 1 ] && progress=(-o Dpkg::Progress-Fancy=1)
    apt_get update
    apt_get install -y --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the locale de_DE.UTF-8"
    as_root sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    as_root locale-gen >/dev/null
fi
