#!/usr/bin/env bash
# Shared by ./play and ./test: install what is missing, then configure and build.
# Quiet when everything is already there; incremental on later runs.
set -euo pipefail

MARIONETTE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${MARIONETTE_BUILD_DIR:-$MARIONETTE_ROOT/build}"

MARIONETTE_PACKAGES=(
  cmake ninja-build g++ pkg-config lld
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

# Prints the captured output of a failed step and stops.
marionette_fail_with() {
  cat "$1" >&2
  echo "$2 failed (full output above; it is also in $1)" >&2
  exit 1
}

# True when the build folder is configured and its cache already holds every given
# -DNAME=VALUE (options not given keep whatever the folder was configured with).
marionette_configured_with() {
  local cache="$BUILD_DIR/CMakeCache.txt"
  [ -f "$BUILD_DIR/build.ninja" ] && [ -f "$cache" ] || return 1
  local option name value
  for option in "$@"; do
    case "$option" in
      -D*=*) ;;
      *) return 1 ;;
    esac
    name="${option#-D}"
    value="${name#*=}"
    name="${name%%=*}"
    name="${name%%:*}"
    grep -qxE "${name}(:[A-Z]+)?=${value}" "$cache" || return 1
  done
}

# Configures when the folder is new or the options differ, then builds. Quiet unless a
# step fails; CMAKE_BUILD_PARALLEL_LEVEL sets the number of jobs (default: every core).
marionette_build() {
  local extra=("$@")
  local log="$BUILD_DIR/bootstrap.log"
  mkdir -p "$BUILD_DIR"
  if ! marionette_configured_with "${extra[@]}"; then
    [ -f "$BUILD_DIR/build.ninja" ] || echo "Configuring and building Marionette in $BUILD_DIR (the first build takes a few minutes)" >&2
    cmake -S "$MARIONETTE_ROOT" -B "$BUILD_DIR" -G Ninja "${extra[@]}" >"$log" 2>&1 \
      || marionette_fail_with "$log" "Configuring"
  fi
  local jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}"
  cmake --build "$BUILD_DIR" -j "$jobs" -- --quiet >"$log" 2>&1 || marionette_fail_with "$log" "Building"
}
