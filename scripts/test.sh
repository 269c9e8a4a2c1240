#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds the core
# libraries (no window) with the address and undefined-behaviour sanitizers and runs their
# tests again. VEK_WERROR=ON makes every compiler warning an error.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
werror="-DCMAKE_COMPILE_WARNING_AS_ERROR=${VEK_WERROR:-OFF}"

"$root/scripts/build.sh" "$root/build/test" Release "$werror"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build/test" --output-on-failure \
  --parallel "$(nproc)"

# Set before the build: it lists the tests by running the sanitized test programs, and it
# runs vek-notes. Leaks count; only those of outside libraries named in lsan.supp do not.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"
export QT_QPA_PLATFORM=offscreen
start=$(date +%s)
"$root/scripts/build.sh" "$root/build/sanitize" Debug "$werror" -DVEK_SANITIZE=ON \
  -DVEK_BUILD_GUI=OFF -DVEK_BUILD_BENCH=OFF
ctest --test-dir "$root/build/sanitize" --output-on-failure --parallel "$(nproc)" \
  --timeout 1500
echo "test.sh: sanitizer build and run took $(($(date +%s) - start)) s"
