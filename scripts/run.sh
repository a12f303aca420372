#!/usr/bin/env bash
# Installs the dependencies, builds QAL and starts the editor on the shipped demo data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
# The build copies the demo data beside the programs; qal uses that folder as its home.
if [ $# -eq 0 ]; then
  set -- build/bin/Maps/demo.arm
fi
exec build/bin/qal "$@"
