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
git -c tar.umask=0022 archive --format=tar HEAD debian | tar -xf - -C "$source"
echo "$source"
