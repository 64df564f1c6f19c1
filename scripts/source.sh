#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: scripts/source.sh DIR
# Lays out the package's source as a Debian builder gets it: the orig tarball in DIR
# (scripts/dist.sh), unpacked afresh into DIR/quirlex-VERSION, and debian/ of the last
# commit beside the upstream files. Prints the folder.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:?usage: scripts/source.sh DIR}
tarball=$(bash scripts/dist.sh "$dir")
# quirlex_VERSION.orig.tar.xz unpacks into quirlex-VERSION.
source=${tarball##*/}
source=${source%.orig.tar.xz}
source=$dir/${source/_/-}

rm -rf "$source"
tar -xf "$tarball" -C "$dir"
# git archive would leave debian/ out (.gitattributes): its files one by one, with the mode
# of git's and the commit's time, as the tarball has them, whatever the umask and the clock:
# the .debian.tar.xz is then the same for one commit.
time=$(git log -1 --format=%ct HEAD)
git ls-tree -r HEAD debian | while read -r mode _ object path; do
    mkdir -p "$source/$(dirname "$path")"
    git cat-file blob "$object" >"$source/$path"
    if [ "$mode" = 100755 ]; then chmod 0755 "$source/$path"; else chmod 0644 "$source/$path"; fi
done
find "$source/debian" -type d -exec chmod 0755 {} +
find "$source/debian" -exec touch --no-dereference --date="@$time" {} +
echo "$source"
