#!/usr/bin/env bash
# build.sh <build-dir> <build-type> [cmake-options...]: configures and builds the whole
# project; further arguments go to CMake (e.g. -DVEK_SANITIZE=ON).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"
type="${2:-Release}"
shift $(($# < 2 ? $# : 2))
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
