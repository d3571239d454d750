#!/usr/bin/env bash
# Writes the fuzz targets' seed corpora into fuzz/seeds/ from the protocol's
# own frames (see seedmaker.cpp); the result is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
SANITIZE_DIR=${SANITIZE_DIR:-build-asan}
cmake -S . -B "$SANITIZE_DIR" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DVM_FUZZ=ON >/dev/null
cmake --build "$SANITIZE_DIR" --parallel "$(nproc)" --target fuzz_seeds
rm -rf fuzz/seeds
# A tool run once: its leaks at exit do not matter, its trace does not help.
QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.debug=false" ASAN_OPTIONS=detect_leaks=0 \
  "$SANITIZE_DIR/fuzz/fuzz_seeds" fuzz/seeds
find fuzz/seeds -type f | sort
