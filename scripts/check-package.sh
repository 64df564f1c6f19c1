#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: scripts/check-package.sh BUILD_DIR
# What a distribution checks before it takes the package that `make package` built in
# BUILD_DIR: the licence of every file (reuse lint), lintian on the .deb, and a second
# build of the same commit in a fresh folder, under another umask, that must give the same
# bytes. Every check runs, also after one that fails; then the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: scripts/check-package.sh BUILD_DIR}
deb=$(ls -t "$build"/quirlex_*.deb | head -1)
status=0

echo "== the licence of every file (reuse lint)"
reuse lint || status=1

echo "== lintian $deb"
# Information and pedantic tags are shown but pass. The package's own exceptions, each
# with its reason, are in dist/quirlex.lintian-overrides (--show-overrides would count
# them as failures).
lintian --fail-on error,warning --display-info --pedantic "$deb" || status=1

again=build-package-again
echo "== a second build in $again"
rm -rf "$again"
(umask 077 && make package PACKAGE_BUILD="$again")
if cmp "$deb" "$again/${deb##*/}"; then
    echo "the two packages are byte-identical"
    rm -rf "$again"
else
    echo "the two packages differ; diffoscope $deb $again/${deb##*/} shows where" >&2
    status=1
fi
exit $status
