#!/usr/bin/env bash
# Sets everything up, builds the simulator and starts it. Without a display it runs on Qt's VNC
# platform, reachable from this machine only; any VNC viewer shows it.
set -euo pipefail
cd "$(dirname "$0")/.."

has_display() { [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; }

extra=()
has_display || extra=(qt6-qpa-plugins socat iproute2)
scripts/setup.sh "${extra[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target orvik
program=build/release/src/app/orvik

if has_display; then
    exec "$program" "$@"
fi

# Qt's VNC server listens on every address of its machine. The program therefore gets a network
# of its own that has nothing but a loopback device, and socat joins this machine's
# 127.0.0.1:$port to it through a socket file, so that no other machine can reach the window.
port=${ORVIK_VNC_PORT:-5900}
while ss -Hltn "sport = :$port" | grep -q .; do
    port=$((port + 1))
done
work=$(mktemp -d)
bridge_pid=
program_group=
cleanup() {
    # The program and its half of the bridge form a process group of their own.
    [[ -n "$program_group" ]] && kill -- "-$program_group" 2>/dev/null
    [[ -n "$bridge_pid" ]] && kill "$bridge_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

isolate=(unshare --net)
[[ $EUID -eq 0 ]] || isolate+=(--map-root-user)
if ! "${isolate[@]}" true 2>/dev/null; then
    echo "run.sh: cannot give the simulator a network of its own (${isolate[*]} failed);" \
        "start it on a desktop instead." >&2
    exit 1
fi

socket=$work/vnc.socket
socat "TCP-LISTEN:$port,bind=127.0.0.1,reuseaddr,fork" "UNIX-CONNECT:$socket" &
bridge_pid=$!
QT_QPA_PLATFORM="vnc:size=1280x900:port=5900" setsid "${isolate[@]}" bash -c '
    ip link set lo up
    socat "UNIX-LISTEN:$1,fork" TCP:127.0.0.1:5900 &
    shift
    "$@"' bridge "$socket" "$program" "$@" &
program_group=$!

cat <<MESSAGE
No display found: the simulator runs on Qt's VNC platform.
  Connect:  any VNC viewer to 127.0.0.1 port $port (for example: vncviewer 127.0.0.1::$port).
            From another machine, tunnel it first: ssh -L $port:127.0.0.1:$port $(hostname)
  Stop:     press Ctrl+C here, close the simulator's window, or run: kill $$
MESSAGE
wait "$program_group"
