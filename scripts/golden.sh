#!/usr/bin/env bash
# golden.sh [--projects] [build-dir]: deliberately renews the expected results of the
# golden suite (tests/golden/expected) from "vek-cli calc --json --admin" of its projects,
# then lists every changed field and the changed files. --projects first writes the
# projects anew with the generator (vek-golden). The build dir defaults to build/test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
projects=false
if [[ "${1:-}" == "--projects" ]]; then
  projects=true
  shift
fi
dir="${1:-$root/build/test}"
golden="$root/tests/golden"

cmake -S "$root" -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target vek-cli vek-golden
cli="$dir/apps/vek-cli/vek-cli"
tool="$dir/tests/golden/vek-golden"

if $projects; then
  "$tool" projects "$golden/projects"
fi
mkdir -p "$golden/expected"
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
for project in "$golden"/projects/*.vek; do
  name="$(basename "$project" .vek)"
  expected="$golden/expected/$name.json"
  "$cli" calc "$project" --json --admin >"$report"
  if [[ -f "$expected" ]]; then
    echo "== $name"
    "$tool" compare "$expected" "$report" || true
  fi
  "$tool" expect "$report" "$expected"
done
git -C "$root" status --short -- tests/golden
git -C "$root" diff --stat -- tests/golden
