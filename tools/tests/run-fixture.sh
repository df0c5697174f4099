# What the tests of a run without a display share: the program in a folder of its own, the run
# started as a user starts it from a terminal, its processes, and the checks that it stopped whole.
# Sourced by a test with "here" and "repo" set and the program and device library as $1 and $2.
# A test that runs several at once names each (use_run NAME): each has its own output and processes.
# shellcheck shell=bash
work=$(mktemp -d)
mkdir "$work/bin"
cp "$1" "$2" "$work/bin/"
# The printer's panel beside the program, as tools/run shows it.
printf '[VirtualPrinter]\r\nPanel=1\r\n' >"$work/bin/BrivantServiceLibrary.ini"
run=""

# Makes NAME the run that the functions below start, read and stop.
use_run() {
    out=$work/$1.out pids=$work/$1.pids
    run=$(cat "$work/$1.pid" 2>/dev/null || true)
}
use_run run

fail() { echo "FAILED: $*"; [ -f "$out" ] && sed 's/^/  run: /' "$out"; exit 1; }

cleanup() {
    set +e
    for leader in $(cat "$work"/*.pid 2>/dev/null); do { disown "$leader"; kill -KILL -- "-$leader"; } 2>/dev/null; done
    for pid in $(cat "$work"/*.pids 2>/dev/null); do kill -KILL "$pid" 2>/dev/null; done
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
        _ "$repo" "$work/bin" >"$out" 2>&1 &
    run=$!
    echo "$run" >"${out%.out}.pid"
    for _ in $(seq 3000); do
        grep -q 'press Ctrl+C' "$out" && return 0
        kill -0 "$run" 2>/dev/null || fail "the run ended before it printed the address"
        sleep 0.1
    done
    fail "no address printed within 5 minutes"
}

# The addresses that the run printed, and its display: url, web_port, vnc_port, display.
read_run_address() {
    url=$(grep -o 'http://127\.0\.0\.1:[0-9]*/screen\.html[^ ]*' "$out") || fail "no browser address printed"
    web_port=$(echo "$url" | sed 's|http://127.0.0.1:\([0-9]*\)/.*|\1|')
    vnc_port=$(sed -n 's/.*127\.0\.0\.1::\([0-9]*\).*/\1/p' "$out")
    [ -n "$vnc_port" ] || fail "no VNC address printed"
    # Xvfb takes its display number itself: the run's servers and programs are given it.
    display=""
    local pid
    for pid in $(cat "$pids"); do
        # A process may have ended since it was recorded.
        display=$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | sed -n 's/^DISPLAY=//p') || true
        [ -n "$display" ] && break
    done
    [ -n "$display" ] || fail "no display among the run's processes"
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
        }' >"$pids"
}

check_all_stopped() {
    local how=$1 expected=$2 word=$3 status=0
    for _ in $(seq 600); do kill -0 "$run" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$run" 2>/dev/null && fail "$how: the run did not end"
    wait "$run" || status=$?
    [ "$status" = "$expected" ] || fail "$how: the run ended with $status, expected $expected"
    left=""
    # A zombie has ended; only its parent has not collected it yet.
    for pid in $(cat "$pids"); do
        state=$(ps -o stat= -p "$pid") || continue
        [[ $state == Z* ]] || left+=" $(ps -o args= -p "$pid")"
    done
    [ -z "$left" ] || fail "$how: still running:$left"
    for port in "$web_port" "$vnc_port"; do
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && fail "$how: port $port still answers"
    done
    [ -e "/tmp/.X11-unix/X${display#:}" ] && fail "$how: Xvfb $display left its socket"
    grep -q "$word" "$out" || fail "$how: the run did not say '$word'"
    if grep -E -i 'killed|terminated' "$out"; then fail "$how: an alarming line"; fi
    rm -f "${out%.out}.pid"
    run=""
}

