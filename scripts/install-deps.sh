#!/usr/bin/env bash
# Installs the Debian packages that building needs; with --tests also what the
# checks need, with --bench what the benchmark needs, with --pictures what
# scripts/screenshots.sh needs besides the checks' packages, with --cross-arm64
# or --cross-s390x the cross compiler, qemu-user and the target's libraries.
# Stands on bash and apt alone; asks apt only when something is missing, so it
# is quick and safe to run again.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libncurses-dev)
case "${1:-}" in
  --tests) packages+=(libgtest-dev libvterm-dev clang clang-format valgrind jq dpkg-dev file man-db libpng-dev lintian locales zsh fish) ;;
  --bench) packages+=(libvterm-dev units) ;;
  --pictures) packages+=(xvfb xterm xdotool imagemagick fonts-dejavu-core) ;;
  --cross-arm64) packages+=(g++-aarch64-linux-gnu qemu-user libgtest-dev:arm64 libncurses-dev:arm64 libvterm-dev:arm64
                            libstdc++6:arm64 dpkg-dev file man-db) ;;
  --cross-s390x) packages+=(g++-s390x-linux-gnu qemu-user libgtest-dev:s390x) ;;
esac

updated=false
# install_missing PACKAGE...: installs those of the packages that are not installed yet.
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0

  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "missing packages: ${missing[*]}" >&2
      echo "run as root or set up sudo." >&2
      exit 1
    fi
    as_root=(sudo)
  fi

  echo "installing: ${missing[*]}"
  # Packages of another architecture (name:arch) need it among dpkg's architectures.
  local architecture
  for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*://p' | sort -u); do
    if ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
      "${as_root[@]}" dpkg --add-architecture "$architecture"
      updated=false
    fi
  done
  if ! $updated; then
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    updated=true
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"

# The fuzz build links libFuzzer and the sanitizer runtimes of the installed
# clang, which Debian packages per major version as libclang-rt-<major>-dev.
if [[ "${1:-}" == --tests ]]; then
  if ! [[ $(clang --version) =~ clang\ version\ ([0-9]+)\. ]]; then
    echo "cannot tell the version of clang: $(clang --version | head -n 1)" >&2
    exit 1
  fi
  install_missing "libclang-rt-${BASH_REMATCH[1]}-dev"
fi
