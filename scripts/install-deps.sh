#!/usr/bin/env bash
# Installs everything the project needs to build, test and run (Debian 12). Safe to run again.
set -euo pipefail
pkgs=(build-essential cmake qt6-base-dev libgif-dev libjpeg62-turbo-dev libpng-dev libgtest-dev libgmock-dev
      libbenchmark-dev libxcb1-dev nlohmann-json3-dev clang libclang-rt-14-dev xvfb xauth xdotool imagemagick
      fonts-liberation2 fonts-comic-neue qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
      chromium python3
      lintian desktop-file-utils appstream dpkg-dev
      poppler-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
