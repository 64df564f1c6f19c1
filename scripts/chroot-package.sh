#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: scripts/chroot-package.sh DIR
# The packages built as Debian's builders build them, by a normal user in a clean Debian 12
# chroot, and their autopkgtests run in another one: mmdebstrap makes the chroot, a
# tarball in DIR, from the package mirror; sbuild builds the source package of
# scripts/source.sh in it in unshare mode, with the test suite; autopkgtest installs the
# packages into a fresh unpacking of the same tarball and runs debian/tests/control there.
# Needs no root, but subordinate user and group ids (/etc/subuid, /etc/subgid), which
# useradd gives a new user. The logs land in DIR beside the packages.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:?usage: scripts/chroot-package.sh DIR}
if [ "$(id -u)" -eq 0 ]; then
    echo "chroot-package: run it as a normal user, as Debian's builders do" >&2
    exit 1
fi
mkdir -p "$dir"
dir=$(realpath "$dir")
jobs=${JOBS:-$(nproc)}

# The chroot is made afresh for every run: a chroot kept from an earlier one may lack an
# update of the mirror.
tarball=$dir/bookworm-amd64.tar.zst
echo "== a clean Debian 12 chroot: $tarball"
start=$SECONDS
# autopkgtest installs the tests' packages from the lists that the tarball keeps, and makes
# its own package list with apt-utils.
mmdebstrap --mode=unshare --variant=buildd --include=apt-utils --skip=output/mknod \
    --skip=cleanup/apt/lists bookworm "$tarball" \
    "deb http://deb.debian.org/debian bookworm main" \
    "deb http://deb.debian.org/debian bookworm-updates main" \
    "deb http://deb.debian.org/debian-security bookworm-security main" \
    >"$dir/mmdebstrap.log" 2>&1 || { tail -n 30 "$dir/mmdebstrap.log"; exit 1; }
echo "made in $((SECONDS - start)) s"

source=$(bash scripts/source.sh "$dir")
rm -f "$dir"/quirlex_*.dsc "$dir"/quirlex_*.debian.tar.* "$dir"/quirlex*_*.deb \
    "$dir"/quirlex_*.buildinfo "$dir"/quirlex_*.changes "$dir"/quirlex_*.build
(cd "$source" && dpkg-source --build . >/dev/null)
dsc=$(ls "$dir"/quirlex_*.dsc)

echo "== sbuild $dsc in the chroot, with the tests"
start=$SECONDS
# sbuild writes its log into the current folder.
if ! (cd "$dir" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL sbuild --chroot-mode=unshare \
    --chroot="$tarball" --dist=bookworm --arch-any --no-arch-all --no-source \
    --no-run-lintian --no-run-piuparts --no-run-autopkgtest --jobs="$jobs" \
    "$dsc" >"$dir/sbuild.out" 2>&1); then
    tail -n 60 "$dir"/quirlex_*_amd64.build
    echo "sbuild failed; its log is $(ls "$dir"/quirlex_*_amd64.build)" >&2
    exit 1
fi
grep -E '^(Status|Build-Time|Package-Time):' "$dir/sbuild.out" || true
sed -n 's/^\(100% tests passed\|[0-9]*% tests passed\).*/ctest: &/p' "$dir"/quirlex_*_amd64.build
echo "built in $((SECONDS - start)) s"

echo "== autopkgtest in a fresh unpacking of the chroot"
start=$SECONDS
status=0
rm -rf "$dir/autopkgtest"
# The tests come from the source package, the programs from the packages just built.
autopkgtest --output-dir "$dir/autopkgtest" "$dsc" "$dir"/quirlex*_*.deb -- unshare --tarball "$tarball" \
    >"$dir/autopkgtest.log" 2>&1 || status=$?
cat "$dir/autopkgtest/summary" 2>/dev/null || tail -n 40 "$dir/autopkgtest.log"
echo "tested in $((SECONDS - start)) s"
# 2: a test was skipped, which none of these may be.
[ $status -eq 0 ] || { echo "autopkgtest failed ($status); its log is $dir/autopkgtest.log" >&2; exit 1; }
