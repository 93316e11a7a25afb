#!/usr/bin/env bash
# Installs what is missing, builds Zelkamo and starts it; arguments go to zelkamo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh -DZELKAMO_TESTS=OFF
exec build/zelkamo "$@"
