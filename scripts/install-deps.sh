#!/usr/bin/env bash
# install-deps.sh: installs every Debian package the build, the game and the tests need (idempotent).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  clang lld libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libbullet-dev libimgui-dev libstb-dev
  libglm-dev nlohmann-json3-dev libsqlite3-dev librecast-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgl1-mesa-dri libegl1 libgles2
  xvfb xauth xdotool sox ffmpeg
  fonts-comfortaa fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages are present"
  exit 0
fi

if [ "$(id -u)" != 0 ]; then
  echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
  echo "install-deps: run this script as root, or install them as root with:" >&2
  echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: done"
