#!/bin/bash
# Starts the local service (seeded on first use) and the game in a window that fits the display;
# stops the service when the game ends. Saves go under $XDG_DATA_HOME/pintavo.
# Usage: tools/run.sh [BUILD] [desktop options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
data="${XDG_DATA_HOME:-$HOME/.local/share}/pintavo"
mkdir -p "$data"
# shellcheck source=tools/service-start.sh
source tools/service-start.sh
trap stop_service EXIT
start_service "$build" "$data/service" "$data/service.log"
server_args=()
if [ -n "$SERVICE_URL" ]; then server_args=(--server "$SERVICE_URL" --websocket "$SERVICE_WS_URL"); fi
status=0
"$build/pintavo-desktop" --data-dir "$data" "${server_args[@]}" "$@" || status=$?
stop_service
exit "$status"
