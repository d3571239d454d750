#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the user's
# display. Run from anywhere; the program runs in the checkout, where it
# keeps its settings in translations/user.ini. Arguments are passed on.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "start.sh: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "The control panel is a desktop program: run this from a desktop session" >&2
  echo "(or with DISPLAY pointing at an X server)." >&2
  exit 1
fi

bash scripts/deps.sh

BUILD_DIR=${BUILD_DIR:-build}
# Warnings stay warnings here (the test command makes them errors).
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug -DVM_WARNINGS_AS_ERRORS=OFF
cmake --build "$BUILD_DIR" --target velmora-panel --parallel "$(nproc)"
exec "$BUILD_DIR/src/shell/velmora-panel" "$@"
