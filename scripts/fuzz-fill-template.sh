#!/usr/bin/env bash
# fuzz-fill-template.sh [SECONDS]: fuzzes the document service's request (JSON to PDF)
# with libFuzzer and the address and undefined-behaviour sanitizers for SECONDS (default
# 600), starting from the seeds in tests/fuzz/seeds/fill-template. Needs clang. Findings
# and the grown corpus land in build/fuzz-documents/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
"$root/scripts/build-fuzz-documents.sh" fuzz-fill-template
build="$root/build/fuzz-documents"
corpus="$build/corpus-fill-template"
mkdir -p "$corpus"
cp "$root"/tests/fuzz/seeds/fill-template/* "$corpus/"
cd "$build"
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"
exec ./tests/fuzz/fuzz-fill-template -max_total_time="$seconds" -max_len=65536 -timeout=60 \
  -dict="$root/tests/fuzz/request.dict" -rss_limit_mb=4096 -print_final_stats=1 "$corpus"
