#!/usr/bin/env bash
# Shared by ./play and ./test: install what is missing, then configure and build.
# Quiet when everything is already there; incremental on later runs.
set -euo pipefail

MARIONETTE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${MARIONETTE_BUILD_DIR:-$MARIONETTE_ROOT/build}"

MARIONETTE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev librecast-dev nlohmann-json3-dev libfmt-dev
  libsdl2-dev libgl-dev libegl-dev libstb-dev fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri
)

marionette_install_missing() {
  local missing=()
  for pkg in "${MARIONETTE_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}" >&2
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  if ! $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/tmp/marionette-apt.log 2>&1; then
    $sudo apt-get update -qq >/tmp/marionette-apt.log 2>&1 || true
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >>/tmp/marionette-apt.log 2>&1 \
      || { cat /tmp/marionette-apt.log >&2; echo "apt-get failed" >&2; exit 1; }
  fi
}

marionette_build() {
  local extra=("$@")
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$MARIONETTE_ROOT" -B "$BUILD_DIR" -G Ninja "${extra[@]}" >/dev/null
  fi
  local jobs
  jobs="$(nproc 2>/dev/null || echo 2)"
  cmake --build "$BUILD_DIR" -j "$jobs" -- --quiet
}
