#!/usr/bin/env bash
# fuzz-text-layout.sh [SECONDS]: fuzzes the report layer's text layout (rich text and a
# box width to lines) with libFuzzer and the address and undefined-behaviour sanitizers for
# SECONDS (default 600), starting from the seeds in tests/fuzz/seeds/text-layout. Needs
# clang. Findings and the grown corpus land in build/fuzz-documents/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
"$root/scripts/build-fuzz-documents.sh" fuzz-text-layout
build="$root/build/fuzz-documents"
corpus="$build/corpus-text-layout"
mkdir -p "$corpus"
cp "$root"/tests/fuzz/seeds/text-layout/* "$corpus/"
cd "$build"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"
exec ./tests/fuzz/fuzz-text-layout -max_total_time="$seconds" -max_len=4096 -timeout=30 \
  -rss_limit_mb=4096 -print_final_stats=1 "$corpus"
