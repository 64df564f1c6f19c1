#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: scripts/check-package.sh DIR
# What a distribution checks before it takes the packages: the licence of every file
# (reuse lint), then the source and binary packages built in DIR with the test suite,
# lintian on their .changes, the hardening of the program, and a second build of the same
# commit that must give the same bytes. Every check runs, also after one that fails; then
# the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:?usage: scripts/check-package.sh DIR}
jobs=${JOBS:-$(nproc)}
status=0

echo "== the licence of every file (reuse lint)"
reuse lint || status=1

echo "== the packages in $dir: umask 022, LC_ALL=C.UTF-8, TZ=UTC, with the tests"
(umask 022 && LC_ALL=C.UTF-8 TZ=UTC bash scripts/deb.sh "$dir" -J"$jobs") || exit 1
changes=$(ls "$dir"/quirlex_*.changes)

echo "== lintian $changes"
# Information and pedantic tags and the overridden ones are shown but pass; an error or a
# warning fails. The package's own exceptions, each with its reason, are in
# debian/*lintian-overrides. Debian 12's lintian fails on shown overrides too, so it judges
# nothing here: its lines do.
report=$(lintian --fail-on none --display-info --pedantic --show-overrides "$changes") || status=1
[ -z "$report" ] || echo "$report"
! grep -q '^[EW]: ' <<<"$report" || status=1

echo "== the release in the metainfo and in debian/changelog"
# CMake's project version and release date against the package's.
metainfo=$(dpkg-deb --fsys-tarfile "$(ls "$dir"/quirlex_*_"$(dpkg --print-architecture)".deb)" |
    tar -xO --wildcards './usr/share/metainfo/*.metainfo.xml')
release=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' <<<"$metainfo")
# The release's date is that of the first Debian revision of its version: a later one
# changes debian/ alone.
version=$(dpkg-parsechangelog --show-field Version)
version=${version%-*}
released=$(dpkg-parsechangelog --all --format rfc822 |
    awk -v v="$version" '/^Version: / { ours = index($2, v "-") == 1 } ours && /^Date: / { d = substr($0, 7) } END { print d }')
changelog="$version $(date --utc --date "$released" +%F)"
if [ "$release" = "$changelog" ]; then
    echo "both $release"
else
    echo "the metainfo has the release '$release', debian/changelog '$changelog'" >&2
    status=1
fi

echo "== the hardening of the program"
bash scripts/check-hardening.sh "$dir" || status=1

# Another folder, umask, locale and time zone (UTC+14, another date for half of the day).
# The tests ran in the first build; the nocheck profile must not change the packages.
again=$(mktemp -d /tmp/quirlex-again.XXXXXX)
echo "== a second build in $again/elsewhere: umask 077, LC_ALL=de_DE.UTF-8, TZ=Pacific/Kiritimati, nocheck"
(umask 077 && LC_ALL=de_DE.UTF-8 LANGUAGE=de TZ=Pacific/Kiritimati DEB_BUILD_OPTIONS=nocheck \
    bash scripts/deb.sh "$again/elsewhere" -J"$jobs" -Pnocheck) || exit 1

# Every file the .changes lists but the .buildinfo, which records the build's date and
# environment.
files=$(sed -n '/^Files:/,$s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* //p' "$changes" | grep -v '\.buildinfo$')
differ=0
for file in $files; do
    if ! cmp "$dir/$file" "$again/elsewhere/$file"; then
        echo "$file differs; diffoscope $dir/$file $again/elsewhere/$file shows where" >&2
        differ=1
    fi
done
if [ -z "$files" ]; then
    echo "the .changes lists no file to compare" >&2
    status=1
elif [ $differ -eq 0 ]; then
    echo "the two builds agree byte for byte:" $files
    rm -rf "$again"
else
    status=1
fi
exit $status
