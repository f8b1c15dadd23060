#!/bin/bash
# Starts the desktop program under a virtual display against the local service
# and waits for the main screen.
set -euo pipefail
build="${1:-build}"
if [ -x tools/smoke-run.sh ]; then exec tools/smoke-run.sh "$build"; fi
echo "smoke: the desktop program is not built yet"
