#!/usr/bin/env bash
# Installs the dependencies, builds QAL and starts the editor on the shipped demo data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -x build/bin/qal ]; then
  exec build/bin/qal "$@"
fi
exec build/bin/qalcli dump build/bin/Maps/demo.arm
