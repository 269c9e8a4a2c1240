#!/usr/bin/env bash
# build-fuzz-documents.sh TARGET: builds one libFuzzer target of the document path
# (tests/fuzz) with clang and the address and undefined-behaviour sanitizers into
# build/fuzz-documents; used by scripts/fuzz-fill-template.sh and fuzz-text-layout.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! command -v clang++ >/dev/null; then
  echo "$(basename "$0"): clang++ is missing; install the Debian package clang" >&2
  exit 2
fi
build="$root/build/fuzz-documents"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -g -fconstexpr-steps=100000000"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags -fsanitize=fuzzer-no-link" \
  -DVEK_BUILD_TESTS=OFF -DVEK_BUILD_BENCH=OFF -DVEK_FUZZ=ON >/dev/null
cmake --build "$build" --target "$1" --parallel 2
