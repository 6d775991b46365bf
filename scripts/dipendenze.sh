#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Karvo need, where missing.
set -euo pipefail
pacchetti=(build-essential cmake pkg-config libsfml-dev freeglut3-dev libgl1-mesa-dev libgl1-mesa-dri
           libx11-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core)
if [ "${1:-}" = "--test" ]; then
  pacchetti+=(xvfb xdotool x11-utils libfaketime imagemagick time)
fi
mancanti=()
for p in "${pacchetti[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done
[ ${#mancanti[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${mancanti[*]}"
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
