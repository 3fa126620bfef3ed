#!/usr/bin/env bash
# The layer check passes on the repository and fails on a lower unit that includes a header
# of a higher layer, naming the file and the header.
set -uo pipefail
repo="$1"
"$repo/scripts/check-layers" "$repo" || { echo "the repository breaks its own layering"; exit 1; }

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/aip/document" "$tree/core/document" "$tree/utils"
printf '#pragma once\n' > "$tree/core/document/Art.h"
printf '#include "utils/Constants.h"\n#include <string>\n' > "$tree/aip/document/Good.cpp"
"$repo/scripts/check-layers" "$tree" || { echo "a clean tree was refused"; exit 1; }

printf '#include "core/document/Art.h"\n' > "$tree/aip/document/Art.cpp"
out="$("$repo/scripts/check-layers" "$tree")" && { echo "an upward include passed"; exit 1; }
grep -q 'aip/document/Art.cpp:1: aip must not include core/document/Art.h' <<<"$out" \
  || { echo "unexpected report: $out"; exit 1; }
echo "layer check ok"
