#!/bin/bash
# Sourced by run.sh and smoke-run.sh: starts the local service of a build on a free port with its data
# under a folder, if the service is built and starts. Sets SERVICE_PID, SERVICE_URL and SERVICE_WS_URL
# (all empty when there is no service); the caller stops it with stop_service.
# Usage: start_service BUILD DATA_DIR LOG_FILE

SERVICE_PID=""
SERVICE_URL=""
SERVICE_WS_URL=""

stop_service() {
    if [ -n "$SERVICE_PID" ] && kill -0 "$SERVICE_PID" 2>/dev/null; then
        kill -TERM "$SERVICE_PID" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$SERVICE_PID" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$SERVICE_PID" 2>/dev/null || true
    fi
    SERVICE_PID=""
}

start_service() {
    local build="$1" data="$2" log="$3"
    local program="$build/pintavo-service"
    if [ ! -x "$program" ]; then
        echo "run: no service program at $program; the game runs without it" >&2
        return 0
    fi
    mkdir -p "$data"
    local out="$log.ports"
    : >"$out"
    # Port 0 lets the service take free ports itself; it prints them first, once it listens.
    "$program" --port 0 --ws-port 0 --data "$data" >"$out" 2>>"$log" &
    SERVICE_PID=$!
    for _ in $(seq 300); do
        if ! kill -0 "$SERVICE_PID" 2>/dev/null; then
            echo "run: the service at $program exited at start (see $log); the game runs without it" >&2
            cat "$out" >>"$log"
            SERVICE_PID=""
            return 0
        fi
        local http ws
        http="$(sed -n 's/^listening on \([0-9]*\).*/\1/p' "$out" | head -1)"
        ws="$(sed -n 's/^websocket on \([0-9]*\).*/\1/p' "$out" | head -1)"
        if [ -n "$http" ] && [ -n "$ws" ]; then
            SERVICE_URL="http://127.0.0.1:$http"
            SERVICE_WS_URL="ws://127.0.0.1:$ws"
            return 0
        fi
        sleep 0.1
    done
    echo "run: the service did not say where it listens within 30 s (see $log); the game runs without it" >&2
    stop_service
}
