#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running need,
# but only those that are missing. Sourced by test.sh and start.sh. Clang
# with its sanitizer and fuzzer runtimes and llvm (for its symbolizer) serve
# the test command's sanitizer build and the fuzz targets.
set -euo pipefail

PACKAGES=(
  build-essential cmake
  clang libclang-rt-14-dev llvm
  qtbase5-dev libqt5serialport5-dev qttools5-dev qttools5-dev-tools
  fonts-tlwg-norasi fonts-wqy-microhei fonts-liberation fonts-freefont-ttf
  qtwayland5
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  SUDO=()
  if [[ $(id -u) -ne 0 ]]; then
    SUDO=(sudo)
  fi
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
