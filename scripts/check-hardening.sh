#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Usage: scripts/check-hardening.sh DIR
# Checks that the program in the packages built in DIR (scripts/deb.sh) carries every
# protection that hardening=+all asks for. hardening-check reads PIE, the stack protector,
# RELRO and immediate binding off the program. It sees Fortify Source only where a call's
# object size is known when it is compiled, none of the program's here; stack clash
# protection only in a probing loop, which only frames of unknown size get, while the
# program's few large frames are probed page by page; and control-flow protection only
# when every linked object carries the mark, which Debian 12's C start files (crti.o,
# Scrt1.o) do not. These three are checked where they are set: in the flags that the debug
# information records for every compilation unit, and, for Fortify Source, which is a
# preprocessor definition, in every compiler call of the build's log.
set -euo pipefail

dir=${1:?usage: scripts/check-hardening.sh DIR}
arch=$(dpkg --print-architecture)
status=0
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$(ls "$dir"/quirlex_*_"$arch".deb)" "$unpacked/deb"
dpkg-deb -x "$(ls "$dir"/quirlex-dbgsym_*_"$arch".deb)" "$unpacked/dbgsym"
program=$unpacked/deb/usr/games/quirlex

hardening-check "$program" | sed "s|$unpacked/deb||" || true
hardening-check --nofortify --nocfprotection --quiet "$program" || status=1

# readelf misses the program interpreter, which a detached debug file leaves out.
producers=$(find "$unpacked/dbgsym" -name '*.debug' -exec readelf --debug-dump=info {} + 2>/dev/null |
    sed -n 's/.*DW_AT_producer.*: \(GNU C.*\)/\1/p')
flags=(-O2 -fstack-protector-strong -fstack-clash-protection -fcf-protection=full)
for flag in "${flags[@]}"; do
    if [ -z "$producers" ] || grep -qv -e " $flag " -e " $flag\$" <<<"$producers"; then
        echo "a compilation unit of the program lacks $flag" >&2
        status=1
    fi
done

compiles=$(grep -E ' -o [^ ]+\.o -c /' "$dir"/quirlex_*_"$arch".build || true)
if [ -z "$compiles" ] || grep -qv -e ' -D_FORTIFY_SOURCE=2 ' <<<"$compiles"; then
    echo "a compiler call of the build lacks -D_FORTIFY_SOURCE=2" >&2
    status=1
fi
[ $status -ne 0 ] || echo "all $(wc -l <<<"$producers") compilation units of the program:" \
    "${flags[*]}; all $(wc -l <<<"$compiles") compiler calls: -D_FORTIFY_SOURCE=2"
exit $status
