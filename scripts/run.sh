#!/usr/bin/env bash
# Installs what is missing, builds Zelkamo and starts it; arguments go to
# zelkamo, so "bash scripts/run.sh 2 37" converts on the command line. What the
# installation and the build print goes to standard error: standard output is
# zelkamo's alone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh >&2
bash scripts/build.sh -DZELKAMO_TESTS=OFF >&2
exec build/zelkamo "$@"
