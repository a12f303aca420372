#!/usr/bin/env bash
# Builds a Release and the Debian package; its path is the last line printed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DQAL_BUILD_BENCH=OFF >/dev/null
cmake --build build-package -j"$(nproc)" --target package
version=$(sed -n 's/^CPACK_PACKAGE_VERSION:.*=//p;s/^set(CPACK_PACKAGE_VERSION "\(.*\)")/\1/p' \
            build-package/CPackConfig.cmake | head -1)
deb="build-package/qal_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no package was made" >&2; exit 1; }
echo "$deb"
