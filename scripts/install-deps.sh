#!/usr/bin/env bash
# Installs the Debian packages that building needs; with --tests also what the
# checks need, with --bench what the benchmark needs.
# Stands on bash and apt alone; asks apt only when something is missing, so it
# is quick and safe to run again.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libncurses-dev)
case "${1:-}" in
  --tests) packages+=(libgtest-dev libvterm-dev clang libclang-rt-14-dev valgrind dpkg-dev file man-db lintian) ;;
  --bench) packages+=(libgtest-dev libvterm-dev units) ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Fehlende Pakete: ${missing[*]}" >&2
  echo "Bitte als root ausführen oder sudo einrichten." >&2
  exit 1
fi

echo "Installiere: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
