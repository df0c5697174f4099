#!/usr/bin/env bash
# The run command without a display: the program's screen, of the size asked for, is served on
# 127.0.0.1 to a web browser and to a VNC viewer with the run's password and refused without it,
# the served screen shows the program's window unscaled, and everything started for the run is
# gone after Ctrl+C and after the program has ended by itself, with a plain word on the end.
#   headless-run.sh PROGRAM.exe DEVICE_LIBRARY.dll
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
mkdir "$work/bin"
cp "$1" "$2" "$work/bin/"
run=""

fail() { echo "FAILED: $*"; [ -f "$work/out" ] && sed 's/^/  run: /' "$work/out"; exit 1; }

cleanup() {
    set +e
    [ -n "$run" ] && kill -KILL -- "-$run" 2>/dev/null
    for pid in $(cat "$work/pids" 2>/dev/null); do kill -KILL "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

# Saved connection settings of the virtual printer: the program starts straight into its main window.
save_settings() {
    env -u DISPLAY -u BRIVANT_WINE_SESSION -u BRIVANT_OWN_DISPLAY BRIVANT_WINEPREFIX="$work/prefix" bash -c '
        source "$1/tools/lib/common.sh"
        start_wine_session; trap stop_wine_session EXIT
        key="HKCU\\Software\\Velnor - BrivantDemo\\BrivantDemo\\Communication port settings"
        wine reg add "$key" /v "Name index" /t REG_DWORD /d 1 /f
        wine reg add "$key" /v Name /t REG_SZ /d COM1 /f
        wine reg add "$key" /v "Baud rate index" /t REG_DWORD /d 3 /f
        wine reg add "$key" /v "Baud rate" /t REG_DWORD /d 9600 /f' _ "$repo" >"$work/settings.out" 2>&1 ||
        fail "could not save the settings: $(cat "$work/settings.out")"
}

# The run as a user starts it from a terminal without DISPLAY, in a process group of its own,
# on a prefix of its own (the session of the suite keeps running beside it).
start_run() {
    # A background job starts with Ctrl+C ignored, where a terminal's command would not: undo that.
    env -u DISPLAY -u BRIVANT_WINE_SESSION -u BRIVANT_OWN_DISPLAY BRIVANT_WINEPREFIX="$work/prefix" RUN_SCREEN="$1" \
        python3 -c 'import os, signal, sys; signal.signal(signal.SIGINT, signal.SIG_DFL); os.execvp("setsid", sys.argv[1:])' \
        setsid bash -c 'source "$1/tools/lib/common.sh"; source "$1/tools/lib/screen.sh"; run_program "$2"' \
        _ "$repo" "$work/bin" >"$work/out" 2>&1 &
    run=$!
    for _ in $(seq 3000); do
        grep -q 'press Ctrl+C' "$work/out" && return 0
        kill -0 "$run" 2>/dev/null || fail "the run ended before it printed the address"
        sleep 0.1
    done
    fail "no address printed within 5 minutes"
}

# Every process of the run: its session, and whatever descends from it (the servers run in
# sessions of their own).
record_processes() {
    ps -eo pid=,ppid=,sid= | awk -v root="$run" '
        { pid[NR] = $1; ppid[NR] = $2; sid[NR] = $3 }
        END {
            keep[root] = 1
            for (i = 1; i <= NR; i++) if (sid[i] == root) keep[pid[i]] = 1
            do {
                changed = 0
                for (i = 1; i <= NR; i++)
                    if (!(pid[i] in keep) && (ppid[i] in keep)) { keep[pid[i]] = 1; changed = 1 }
            } while (changed)
            for (p in keep) print p
        }' >"$work/pids"
}

check_served_screen() {
    url=$(grep -o 'http://127\.0\.0\.1:[0-9]*/vnc\.html[^ ]*' "$work/out") || fail "no browser address printed"
    web_port=$(echo "$url" | sed 's|http://127.0.0.1:\([0-9]*\)/.*|\1|')
    vnc_port=$(sed -n 's/.*127\.0\.0\.1::\([0-9]*\).*/\1/p' "$work/out")
    [ -n "$vnc_port" ] || fail "no VNC address printed"
    display=$(ps -o args= -p "$(paste -sd, "$work/pids")" | sed -n 's/^Xvfb \(:[0-9]*\).*/\1/p')
    [ -n "$display" ] || fail "no Xvfb among the run's processes"

    python3 "$here/screen_client.py" page "$url" >/dev/null || fail "the browser page is not served"
    read -r x y w h < <(xwininfo -display "$display" -name BrivantDemo |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width/ {w=$NF} /Height/ {h=$NF}
             END {print x, y, w, h}')
    [ "${w:-0}" -gt 100 ] || fail "the main window is not on the served display"
    read -r screen_w screen_h < <(xwininfo -display "$display" -root | awk '/Width/ {w=$NF} /Height/ {h=$NF} END {print w, h}')
    [ "${screen_w}x$screen_h" = "$1" ] || fail "the screen is ${screen_w}x$screen_h, asked for $1"
    [[ $url == *resize=off* ]] || fail "the browser address scales the screen: $url"
    password=$(echo "$url" | sed -n 's/.*[?&]password=\([A-Za-z0-9]\{8\}\).*/\1/p')
    [ -n "$password" ] || fail "no password in the browser address: $url"
    grep -q "127\.0\.0\.1::$vnc_port .*password $password" "$work/out" || fail "the VNC address does not name the password"
    # Without the password, or with another, neither server lets a viewer in.
    for transport in web vnc; do
        port=$web_port; [ "$transport" = vnc ] && port=$vnc_port
        refusal=$(python3 "$here/screen_client.py" "$transport" 127.0.0.1 "$port" "$work/refused.ppm" 2>&1) &&
            fail "$transport served a frame without the password"
        [[ $refusal == *"wants a password"* ]] || fail "$transport without the password: $refusal"
        SCREEN_PASSWORD=wrong123 python3 "$here/screen_client.py" "$transport" 127.0.0.1 "$port" "$work/refused.ppm" \
            >/dev/null 2>&1 && fail "$transport served a frame with a wrong password"
    done

    for transport in web vnc; do
        port=$web_port; [ "$transport" = vnc ] && port=$vnc_port
        local matched=""
        # The screen may change between the two reads (a caret blinks): a few tries.
        for _ in 1 2 3 4 5; do
            size=$(SCREEN_PASSWORD=$password python3 "$here/screen_client.py" "$transport" 127.0.0.1 "$port" "$work/served.ppm") ||
                fail "no frame over $transport"
            [ "$size" = "SIZE $screen_w $screen_h" ] || fail "$transport frame is '$size', the screen ${screen_w}x$screen_h"
            xwd -display "$display" -root -silent | convert xwd:- "$work/screen.ppm"
            convert "$work/served.ppm" -crop "${w}x$h+$x+$y" +repage "$work/served-window.ppm"
            convert "$work/screen.ppm" -crop "${w}x$h+$x+$y" +repage "$work/screen-window.ppm"
            differing=$(compare -metric AE "$work/served-window.ppm" "$work/screen-window.ppm" null: 2>&1 || true)
            [ "$differing" = 0 ] && { matched=1; break; }
            sleep 0.5
        done
        [ -n "$matched" ] || { cp "$work"/*-window.ppm /tmp/ 2>/dev/null; false; } || fail "$transport frame differs from the main window on the screen in $differing pixels"
        colours=$(convert "$work/served-window.ppm" -format %k info:)
        [ "$colours" -gt 4 ] || fail "$transport frame shows a blank window ($colours colours)"
    done
}

check_all_stopped() {
    local how=$1 expected=$2 word=$3 status=0
    for _ in $(seq 600); do kill -0 "$run" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$run" 2>/dev/null && fail "$how: the run did not end"
    wait "$run" || status=$?
    [ "$status" = "$expected" ] || fail "$how: the run ended with $status, expected $expected"
    left=""
    # A zombie has ended; only its parent has not collected it yet.
    for pid in $(cat "$work/pids"); do
        state=$(ps -o stat= -p "$pid") || continue
        [[ $state == Z* ]] || left+=" $(ps -o args= -p "$pid")"
    done
    [ -z "$left" ] || fail "$how: still running:$left"
    for port in "$web_port" "$vnc_port"; do
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && fail "$how: port $port still answers"
    done
    [ -e "/tmp/.X${display#:}-lock" ] && fail "$how: Xvfb $display left its lock"
    grep -q "$word" "$work/out" || fail "$how: the run did not say '$word'"
    if grep -E -i 'killed|terminated' "$work/out"; then fail "$how: an alarming line"; fi
    run=""
}

save_settings
# how the run is stopped | its exit status | the screen asked for (none: the default, 1280x800) | what the run says
while IFS='|' read -r how expected screen word; do
    start_run "$screen"
    record_processes
    check_served_screen "${screen:-1280x800}"
    case $how in
        ctrl-c) kill -INT -- "-$run" ;;
        program-ends) program=$(ps -o pid=,args= -p "$(paste -sd, "$work/pids")" | awk '$2 == "BrivantDemo.exe" {print $1}')
                      [ -n "$program" ] || fail "no BrivantDemo.exe process"
                      kill -TERM "$program" ;;
    esac
    check_all_stopped "$how" "$expected" "$word"
    echo "ok: $how"
done <<'EOF'
ctrl-c|130||Stopping BrivantDemo and its screen.
program-ends|0|1024x768|BrivantDemo has ended; its screen is closed.
EOF
