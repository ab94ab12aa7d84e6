#!/usr/bin/env bash
# Builds everything and runs every test: first the text library under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the whole suite. Warnings are errors when CI=true.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh"
werror=OFF
[ "${CI:-}" = true ] && werror=ON
jobs=$(nproc)

asan="$root/build-asan"
cmake -S "$root" -B "$asan" -G Ninja -DLEXORAMA_SANITIZE=ON -DLEXORAMA_LIBRARY_ONLY=ON -DLEXORAMA_WERROR=$werror
cmake --build "$asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$asan" --output-on-failure -j "$jobs"

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DLEXORAMA_WERROR=$werror
cmake --build "$build" -j "$jobs"
# The real dictionaries are built once (about a minute) and then skipped while their sources are unchanged.
cmake --build "$build" --target lexorama_data
ctest --test-dir "$build" --output-on-failure -j "$jobs"
