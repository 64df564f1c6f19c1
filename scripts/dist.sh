#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: scripts/dist.sh DIR [COMMIT]
# Writes DIR/quirlex_VERSION.orig.tar.xz, the upstream tarball of COMMIT (the last commit by
# default) with the version of debian/changelog, and prints its path. git archive puts in
# only tracked files, under quirlex-VERSION/, each with the commit's time, owner root and
# mode 0644 or 0755: one commit always gives the same bytes. A release's tarball is made
# once, from its tag, since every later commit gives another one.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:?usage: scripts/dist.sh DIR [COMMIT]}
commit=${2:-HEAD}
if ! git rev-parse --git-dir >/dev/null 2>&1; then
    echo "dist: the tarball is made from the git repository; in an unpacked tarball," \
        "dpkg-buildpackage -us -uc builds the packages" >&2
    exit 1
fi
version=$(dpkg-parsechangelog --show-field Version)
version=${version%-*}

if [ "$commit" = HEAD ] && [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "dist: the tarball holds the last commit, without the uncommitted changes" >&2
fi
mkdir -p "$dir"
tarball=$dir/quirlex_$version.orig.tar.xz
# One xz thread: the output of several depends on their number.
git -c tar.umask=0022 archive --format=tar --prefix="quirlex-$version/" "$commit" |
    xz --threads=1 >"$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"
