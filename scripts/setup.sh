#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any is missing.
# Sourced by run.sh and test.sh; fast when everything is already there.
set -euo pipefail

BRELIO_PACKAGES=(
  build-essential cmake pkg-config
  libwxgtk3.2-dev libgtk-3-dev
  libsdl2-dev
  libespeak-ng-dev espeak-ng espeak-ng-data
  libmecab-dev mecab-ipadic-utf8
  libcairo2-dev libpango1.0-dev
  libssl-dev
  fonts-noto-cjk
  xdg-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils imagemagick
  librsvg2-bin
)

brelio_missing_packages() {
  local missing=()
  for p in "${BRELIO_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

brelio_install_packages() {
  local missing
  missing=$(brelio_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "These packages are missing and I am not root and have no sudo: $missing" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  $sudo apt-get install -y -qq --no-install-recommends $missing
}
