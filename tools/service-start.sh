#!/bin/bash
# Sourced by run.sh and smoke-run.sh: starts the local service of a build on a free port with its data
# under a folder, if the service is built and answers. Sets SERVICE_PID and SERVICE_URL (both empty when
# there is no service); the caller stops it with stop_service.
# Usage: start_service BUILD DATA_DIR LOG_FILE

SERVICE_PID=""
SERVICE_URL=""

stop_service() {
    if [ -n "$SERVICE_PID" ] && kill -0 "$SERVICE_PID" 2>/dev/null; then
        kill -TERM "$SERVICE_PID" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$SERVICE_PID" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$SERVICE_PID" 2>/dev/null || true
    fi
    SERVICE_PID=""
}

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

start_service() {
    local build="$1" data="$2" log="$3"
    local program="$build/pintavo-service"
    if [ ! -x "$program" ]; then
        echo "run: no service program at $program; the game runs without it" >&2
        return 0
    fi
    mkdir -p "$data"
    local port
    port="$(free_port)"
    "$program" --port "$port" --data "$data" >>"$log" 2>&1 &
    SERVICE_PID=$!
    # The service answers any HTTP request once it listens; a program that exits is not a service yet.
    for _ in $(seq 100); do
        if ! kill -0 "$SERVICE_PID" 2>/dev/null; then
            echo "run: the service at $program exited at start (see $log); the game runs without it" >&2
            SERVICE_PID=""
            return 0
        fi
        if curl -s -o /dev/null --max-time 1 "http://127.0.0.1:$port/"; then
            SERVICE_URL="http://127.0.0.1:$port"
            return 0
        fi
        sleep 0.1
    done
    echo "run: the service did not answer on port $port within 10 s; the game runs without it" >&2
    stop_service
}
