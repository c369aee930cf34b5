#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any is missing.
# Sourced by run.sh and test.sh; fast when everything is already there (one package query,
# and none at all while nothing was installed or removed since the last complete check).
set -euo pipefail

BRELIO_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libwxgtk3.2-dev libgtk-3-dev
  libsdl2-dev
  libespeak-ng-dev espeak-ng espeak-ng-data
  libmecab-dev mecab-ipadic-utf8
  libcairo2-dev libpango1.0-dev
  libssl-dev
  fonts-noto-cjk
  xdg-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils imagemagick openbox
  librsvg2-bin
)

# Prints those of the given packages that are not installed, on one line.
brelio_missing_of() {
  # One query for all of them; a package dpkg has never heard of is simply not listed.
  local -A installed=()
  local name state p
  while read -r name state; do
    [ "$state" = installed ] && installed[$name]=1
  done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
  local missing=()
  for p in "$@"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

# Installs those of the given packages that are missing.
brelio_install_list() {
  local missing
  missing=$(brelio_missing_of "$@")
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

# dpkg rewrites its status file whenever a package is installed or removed: a note written
# after a complete check stays good while it is newer than that file and names the same
# packages, and the check then starts no process at all.
BRELIO_PACKAGES_CHECKED=build/.packages-checked
BRELIO_DPKG_STATUS=/var/lib/dpkg/status

brelio_install_packages() {
  local note="$BRELIO_PACKAGES_CHECKED" listed=""
  if [ "$note" -nt "$BRELIO_DPKG_STATUS" ] && read -r listed <"$note" && [ "$listed" = "${BRELIO_PACKAGES[*]}" ]; then
    return 0
  fi
  brelio_install_list "${BRELIO_PACKAGES[@]}"
  mkdir -p "${note%/*}"
  echo "${BRELIO_PACKAGES[*]}" >"$note"
}
