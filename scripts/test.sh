#!/usr/bin/env bash
# Sets everything up, builds everything (debug, the optimised build with --release, or the sanitizer
# build with --asan) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=debug
case "${1:-}" in
  --asan) preset=asan ;;
  --release) preset=release ;;
  "") ;;
  *) echo "usage: $0 [--release|--asan]" >&2; exit 64 ;;
esac
bash scripts/setup.sh
# The formatter settles layout; a file that does not follow .clang-format fails the run first.
bash scripts/format.sh --check
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
# Tests never need a display or a sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -j"$(nproc)"
