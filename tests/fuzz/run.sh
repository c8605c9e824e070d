#!/usr/bin/env bash
# Fuzzes the save-file reader for SECONDS seconds, seeded by the committed corpus of Mono-written saves.
# Usage: tests/fuzz/run.sh BUILD_DIR SECONDS   (BUILD_DIR configured with -DRELIC_FUZZ=ON and clang)
# Exits non-zero when the fuzzer finds a crash; the crashing input is left in BUILD_DIR/fuzz-artifacts.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
fuzzer="$build/tests/fuzz/save_reader_fuzz"
if [ ! -x "$fuzzer" ]; then
  echo "no fuzzer at $fuzzer: build the fuzz_targets target first" >&2
  exit 2
fi
# New inputs go to a scratch corpus so the committed seeds stay small.
work="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"
mkdir -p "$work" "$artifacts"
jobs=$(nproc 2>/dev/null || echo 1)
[ "$jobs" -gt 4 ] && jobs=4
# The workers fuzz side by side in fork mode: one shared corpus, one time limit for all, and the
# first crash stops the run with a failure.
"$fuzzer" -fork="$jobs" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 "$work" "$here/corpus"
