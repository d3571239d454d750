#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and
# runs every test; then builds everything again with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, with the fuzz targets) and runs the
# whole suite once more under them, together with a short run of each fuzz
# target. Any sanitizer report fails the test it happens in.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug -DVM_WARNINGS_AS_ERRORS=ON
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
(cd "$BUILD_DIR" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")

SANITIZE_DIR=${SANITIZE_DIR:-build-asan}
cmake -S . -B "$SANITIZE_DIR" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DVM_FUZZ=ON \
  -DVM_WARNINGS_AS_ERRORS=ON
cmake --build "$SANITIZE_DIR" --parallel "$(nproc)"
(cd "$SANITIZE_DIR" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")
