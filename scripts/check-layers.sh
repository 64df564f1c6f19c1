#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quirlex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The layers, in order: each folder may include only from itself and the folders before it,
# and nothing below ui/ includes Qt. Reads every #include of the program's sources and names
# each one that runs upward, names no layer, or brings Qt below ui/. Fails if there is any.
#   scripts/check-layers.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

layers=(runtime term solver puzzle record game ui app)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[i]}]=$i; done
ui_rank=${rank[ui]}

faults=0
fault() {
    printf '%s: %s\n' "$1" "$2" >&2
    faults=$((faults + 1))
}

for layer in "${layers[@]}"; do
    [ -d "$layer" ] || { fault "$layer/" "the layer's folder is missing"; continue; }
    while IFS= read -r hit; do
        where=${hit%%:#*}
        header=$(sed -E 's/^[^#]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/' <<<"$hit")
        case $hit in
        *'"'*)
            folder=${header%%/*}
            if [ "$folder" = "$header" ] || [ -z "${rank[$folder]+set}" ]; then
                fault "$where" "\"$header\" names no layer"
            elif [ "${rank[$folder]}" -gt "${rank[$layer]}" ]; then
                fault "$where" "$layer/ includes \"$header\" from the later layer $folder/"
            fi
            ;;
        *)
            if [ "${rank[$layer]}" -lt "$ui_rank" ] && [[ $header =~ ^Q|^qt|^private/q ]]; then
                fault "$where" "$layer/ includes Qt's <$header>"
            fi
            ;;
        esac
    done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$layer" || true)
done

if [ "$faults" -gt 0 ]; then
    echo "$faults include(s) against the layers: ${layers[*]}" >&2
    exit 1
fi
echo "layers in order: ${layers[*]}"
