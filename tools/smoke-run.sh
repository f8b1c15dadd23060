#!/bin/bash
# Starts the local service and the desktop program under a virtual display, waits until the game logs
# that its main screen is shown (or, in a build without one yet, its first scene), taps and drags on it
# with real mouse events, then quits it the way a window manager does. Fails on a crash, an unclean
# exit or after 60 seconds.
# Usage: tools/smoke-run.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
timeout_seconds=60
work="$(mktemp -d "${TMPDIR:-/tmp}/pintavo-smoke.XXXXXX")"
log="$work/desktop.log"
desktop_pid=""
xvfb_pid=""

cleanup() {
    if [ -n "$desktop_pid" ] && kill -0 "$desktop_pid" 2>/dev/null; then kill -KILL "$desktop_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill -TERM "$xvfb_pid" 2>/dev/null || true; fi
    stop_service
    rm -rf "$work"
}

# shellcheck source=tools/service-start.sh
source tools/service-start.sh
trap cleanup EXIT

# A display of our own on a free number, so that two runs side by side do not meet. Two runs may race
# for a number: the loser's server exits at once and it tries the next.
if [ -z "${DISPLAY:-}" ] || [ "${PINTAVO_SMOKE_OWN_DISPLAY:-1}" = 1 ]; then
    for number in $(seq 90 190); do
        if [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; then continue; fi
        Xvfb ":$number" -screen 0 1280x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            if ! kill -0 "$xvfb_pid" 2>/dev/null || [ -e "/tmp/.X11-unix/X$number" ]; then break; fi
            sleep 0.1
        done
        if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$number" ]; then
            export DISPLAY=":$number"
            break
        fi
        kill -TERM "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    if [ -z "$xvfb_pid" ]; then
        echo "smoke: no virtual display could be started" >&2
        cat "$work/xvfb.log" >&2 || true
        exit 1
    fi
fi
unset SDL_VIDEODRIVER

start_service "$build" "$work/service" "$work/service.log"
server_args=()
if [ -n "$SERVICE_URL" ]; then server_args=(--server "$SERVICE_URL" --websocket "$SERVICE_WS_URL"); fi

marker="main screen shown"
if ! grep -q "$marker" "$build/libpintavo.so" 2>/dev/null; then marker="first scene shown"; fi

# Fails the run when the desktop program has ended by itself; $1 says when.
fail_if_ended() {
    if kill -0 "$desktop_pid" 2>/dev/null; then return 0; fi
    local status=0
    wait "$desktop_pid" || status=$?
    desktop_pid=""
    echo "smoke: the desktop program ended (status $status) $1" >&2
    cat "$log" >&2
    exit 1
}

# The visible game window, or nothing when xdotool is missing or the window has not appeared.
game_window() {
    command -v xdotool >/dev/null || return 0
    xdotool search --onlyvisible --name Pintavo 2>/dev/null | head -1 || true
}

# Taps as a new player would once the cover has faded in: the launch cover's start button, centred
# 120 points above the bottom edge of the 640-point-wide design, and then, on the next turn, the cancel
# button of the box that a first start opens over the middle of the screen (it asks whether to take the
# account's picture and name). Turns alternate until the main screen is shown.
tap_turn=0
tap_start() {
    local window
    window="$(game_window)"
    [ -n "$window" ] || return 0
    local WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    [ "$WIDTH" -gt 0 ] || return 0
    local x y
    if [ $((tap_turn % 2)) -eq 0 ]; then
        x=$((WIDTH / 2)) y=$((HEIGHT - 120 * WIDTH / 640))
    else
        x=$((WIDTH / 2 - 140 * WIDTH / 640)) y=$((HEIGHT / 2 + 62 * WIDTH / 640))
    fi
    tap_turn=$((tap_turn + 1))
    xdotool mousemove --window "$window" "$x" "$y" click 1 || true
}

"$build/pintavo-desktop" --data-dir "$work/data" "${server_args[@]}" >"$log" 2>&1 &
desktop_pid=$!
deadline=$((SECONDS + timeout_seconds))
next_tap=$((SECONDS + 5))
while ! grep -q "$marker" "$log"; do
    fail_if_ended "before \"$marker\""
    if [ "$marker" = "main screen shown" ] && [ "$SECONDS" -ge "$next_tap" ] && grep -q "first scene shown" "$log"; then
        tap_start
        next_tap=$((SECONDS + 3))
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
        echo "smoke: no \"$marker\" within $timeout_seconds s" >&2
        cat "$log" >&2
        exit 1
    fi
    sleep 0.2
done
# Real mouse events on the window when xdotool is there: a tap and a drag, then a few frames.
if command -v xdotool >/dev/null; then
    window=""
    for _ in $(seq 30); do
        window="$(xdotool search --onlyvisible --name Pintavo 2>/dev/null | head -1 || true)"
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -n "$window" ]; then
        xdotool mousemove --window "$window" 100 200 click 1 \
            mousemove --window "$window" 300 600 mousedown 1 mousemove --window "$window" 300 400 mouseup 1 || true
    fi
fi
sleep 1
fail_if_ended "after the mouse events"
# Close it as a window manager would.
kill -TERM "$desktop_pid"
status=0
for _ in $(seq 100); do kill -0 "$desktop_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$desktop_pid" 2>/dev/null; then
    echo "smoke: the desktop program did not quit within 10 s of being asked" >&2
    exit 1
fi
wait "$desktop_pid" || status=$?
desktop_pid=""
if [ "$status" -ne 0 ]; then
    echo "smoke: the desktop program quit with status $status" >&2
    cat "$log" >&2
    exit 1
fi
echo "smoke: \"$marker\" seen; the desktop program quit cleanly (service: ${SERVICE_URL:-none})"
