#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: scripts/dist.sh DIR [COMMIT]
# Writes DIR/quirlex_VERSION.orig.tar.xz, the upstream tarball of the release VERSION, the
# upstream part of debian/changelog's version, and prints its path. It is made from the tag
# vVERSION, or from COMMIT when one is given; without either, from the last commit, which
# serves for a trial but is no release. git archive puts in only tracked files without
# debian/ (.gitattributes), under quirlex-VERSION/, each with the commit's time, owner root
# and mode 0644 or 0755: one commit always gives the same bytes, so every Debian revision of
# a release is built from the same tarball.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:?usage: scripts/dist.sh DIR [COMMIT]}
if ! git rev-parse --git-dir >/dev/null 2>&1; then
    echo "dist: the tarball is made from the git repository" >&2
    exit 1
fi
version=$(dpkg-parsechangelog --show-field Version)
version=${version%-*}
commit=${2:-}
if [ -z "$commit" ]; then
    if git rev-parse --quiet --verify "refs/tags/v$version" >/dev/null; then
        commit=v$version
    else
        commit=HEAD
        echo "dist: no tag v$version yet; the tarball holds the last commit" >&2
    fi
fi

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
