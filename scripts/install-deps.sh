#!/usr/bin/env bash
# Installs the Debian packages that building needs; with --tests also what the
# checks need, with --bench what the benchmark needs, with --cross-arm64 or
# --cross-s390x the cross compiler, qemu-user and the target's libraries.
# Stands on bash and apt alone; asks apt only when something is missing, so it
# is quick and safe to run again.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libncurses-dev)
case "${1:-}" in
  --tests) packages+=(libgtest-dev libvterm-dev clang libclang-rt-14-dev valgrind dpkg-dev file man-db) ;;
  --bench) packages+=(libgtest-dev libvterm-dev units) ;;
  --cross-arm64) packages+=(g++-aarch64-linux-gnu qemu-user libgtest-dev:arm64 libncurses-dev:arm64 libvterm-dev:arm64
                            libstdc++6:arm64 dpkg-dev file man-db) ;;
  --cross-s390x) packages+=(g++-s390x-linux-gnu qemu-user libgtest-dev:s390x) ;;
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
# Packages of another architecture (name:arch) need it among dpkg's architectures.
for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*://p' | sort -u); do
  dpkg --print-foreign-architectures | grep -qx "$architecture" || "${as_root[@]}" dpkg --add-architecture "$architecture"
done
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
