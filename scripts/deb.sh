#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: scripts/deb.sh DIR [dpkg-buildpackage option...]
# Builds the source and the binary packages as Debian builds them: writes the orig tarball
# into DIR (scripts/dist.sh), unpacks it there, away from the git repository and the build
# folders of the working tree, lays debian/ of the last commit into it and runs
# dpkg-buildpackage, which makes a 3.0 (quilt) source package: the orig tarball and a
# .debian.tar.xz. The packages, the .changes and the .buildinfo land in DIR, the build's log
# beside them.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:?usage: scripts/deb.sh DIR [dpkg-buildpackage option...]}
shift
source=$(bash scripts/source.sh "$dir")

rm -f "$dir"/quirlex_*.dsc "$dir"/quirlex_*.debian.tar.* "$dir"/quirlex*_*.deb \
    "$dir"/quirlex_*.buildinfo "$dir"/quirlex_*.changes "$dir"/quirlex_*.build
log=$dir/$(dpkg-parsechangelog --show-field Source)_$(dpkg-parsechangelog --show-field Version)_$(dpkg --print-architecture).build
echo "Building the packages in $source (log: $log)"
# A calling make's flags would reach debian/rules' own make.
if ! (cd "$source" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL dpkg-buildpackage -us -uc "$@") >"$log" 2>&1; then
    tail -n 100 "$log"
    echo "dpkg-buildpackage failed; the whole log is in $log" >&2
    exit 1
fi
sed -n '/^Files:/,$s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* /package: /p' "$dir"/quirlex_*.changes
