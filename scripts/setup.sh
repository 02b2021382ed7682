#!/usr/bin/env bash
# Installs what the build needs (Debian packages, fonts and icons from npm) and
# configures and builds the tree: the targets given to verdanta_setup, or all
# of them. Sourced by scripts/run and scripts/test.
set -euo pipefail

VERDANTA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VERDANTA_BUILD="${VERDANTA_BUILD_DIR:-$VERDANTA_ROOT/build}"
VERDANTA_CACHE="${VERDANTA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/verdanta}"

DEBIAN_PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-declarative-private-dev qt6-svg-dev qt6-httpserver-dev qt6-websockets-dev
  qt6-multimedia-dev qt6-positioning-dev qt6-shadertools-dev qt6-5compat-dev
  qt6-qpa-plugins libquazip1-qt6-dev libqt6sql6-sqlite libqt6svg6
  qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-layouts
  qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-shapes qml6-module-qtquick-dialogs qml6-module-qtqml-workerscript
  qml6-module-qt5compat-graphicaleffects qml6-module-qtmultimedia
  qml6-module-qtpositioning qml6-module-qttest
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgl1-mesa-dri libglx-mesa0 xvfb xauth xdotool imagemagick
  sqlite3 libsqlite3-dev zlib1g-dev zip unzip curl python3
  clang-14 libclang-rt-14-dev clang-format openssl
  nginx postgresql libqt6sql6-psql wrk
  dbus at-spi2-core python3-pyatspi
)
NPM_PACKAGES=(@expo-google-fonts/montserrat@0.4.2 @tabler/icons@3.57.0)

log() { printf '[setup] %s\n' "$*" >&2; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# VERDANTA_NO_INSTALL=1: install nothing, only say what is missing (for
# machines whose packages someone else manages).
no_install() { [ "${VERDANTA_NO_INSTALL:-0}" = "1" ]; }

missing_debian_packages() {
  local p
  for p in "${DEBIAN_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || printf '%s\n' "$p"
  done
  if ! command -v npm >/dev/null 2>&1; then printf '%s\n' nodejs npm; fi
}

install_debian_packages() {
  local missing=()
  mapfile -t missing < <(missing_debian_packages)
  [ ${#missing[@]} -eq 0 ] && return 0
  if no_install; then
    log "missing Debian packages (VERDANTA_NO_INSTALL=1, so not installing): ${missing[*]}"
    return 1
  fi
  local how="as root"
  [ "$(id -u)" -eq 0 ] || how="with sudo"
  log "about to install Debian packages with apt-get ($how): ${missing[*]}"
  # Called where errexit is off (`|| ok=1`): every step says its own failure.
  as_root apt-get update -qq || return 1
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

install_npm_packages() {
  local stamp="$VERDANTA_CACHE/npm/.installed"
  local want="${NPM_PACKAGES[*]}"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return 0; fi
  if no_install; then
    log "missing npm packages (VERDANTA_NO_INSTALL=1, so not installing) in $VERDANTA_CACHE/npm: $want"
    return 1
  fi
  log "about to install npm packages into $VERDANTA_CACHE/npm: $want"
  mkdir -p "$VERDANTA_CACHE/npm" || return 1
  # The stamp is written only after a complete install.
  (cd "$VERDANTA_CACHE/npm" && npm install --no-audit --no-fund --no-save --prefix . "${NPM_PACKAGES[@]}" >/dev/null) || return 1
  printf '%s' "$want" > "$stamp"
}

configure_and_build() {
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  local werror="${VERDANTA_WERROR:-ON}"
  if [ ! -f "$VERDANTA_BUILD/build.ninja" ] || [ "$(cat "$VERDANTA_BUILD/.werror" 2>/dev/null)" != "$werror" ]; then
    log "configuring $VERDANTA_BUILD"
    cmake -S "$VERDANTA_ROOT" -B "$VERDANTA_BUILD" -G Ninja \
      -DCMAKE_BUILD_TYPE="${VERDANTA_BUILD_TYPE:-RelWithDebInfo}" \
      -DVERDANTA_WERROR="$werror" \
      -DVERDANTA_NPM_DIR="$VERDANTA_CACHE/npm/node_modules" >&2
    mkdir -p "$VERDANTA_BUILD" && printf '%s' "$werror" > "$VERDANTA_BUILD/.werror"
  fi
  cmake --build "$VERDANTA_BUILD" --parallel "$(nproc)" "${targets[@]}" >&2
}

verdanta_setup() {
  local ok=0
  install_debian_packages || ok=1
  install_npm_packages || ok=1
  if [ "$ok" -ne 0 ]; then
    log "install the packages above (or unset VERDANTA_NO_INSTALL) and run again"
    return 1
  fi
  configure_and_build "$@"
}
