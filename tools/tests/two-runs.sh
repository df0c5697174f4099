#!/usr/bin/env bash
# Two runs of one checkout side by side: each has a screen and a Wine server of its own, and
# stopping the first leaves the second's program running and its page live.
#   two-runs.sh PROGRAM.exe DEVICE_LIBRARY.dll
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$here/run-fixture.sh"

# The prefix of the run's Wine server. Only the server counts: the run's own shell started with
# the environment of whoever started the run, whose prefix it replaces only later.
run_prefix() {
    local pid prefix
    for pid in $(cat "$pids"); do
        [[ $(cat "/proc/$pid/comm" 2>/dev/null) == wineserver* ]] || continue
        prefix=$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | sed -n 's/^WINEPREFIX=//p') || true
        [ -n "$prefix" ] && { echo "$prefix"; return; }
    done
}

save_settings
use_run first
start_run ""
record_processes
read_run_address
first_display=$display first_prefix=$(run_prefix) first_web=$web_port

use_run second
start_run ""
record_processes
read_run_address
[ "$display" != "$first_display" ] || fail "both runs show their programs on $display"
[ "$web_port" != "$first_web" ] || fail "both runs serve port $web_port"
second_prefix=$(run_prefix)
[ -n "$first_prefix" ] && [ "$second_prefix" != "$first_prefix" ] ||
    fail "both runs use the prefix $second_prefix, so one Wine server"

use_run first
read_run_address
kill -INT -- "-$run"
check_all_stopped "the first run" 130 "Stopping BrivantDemo and its screen."
echo "ok: the first run stopped whole"

use_run second
read_run_address
grep -q 'BrivantDemo has ended' "$out" && fail "the second run's program ended with the first run"
xwininfo -display "$display" -name BrivantDemo >/dev/null 2>&1 || fail "the second run's main window is gone"
password=$(echo "$url" | sed -n 's/.*[?&]password=\([A-Za-z0-9]\{8\}\).*/\1/p')
python3 "$here/screen_client.py" page "$url" >/dev/null || fail "the second run's page is not served"
SCREEN_PASSWORD=$password python3 "$here/screen_client.py" web 127.0.0.1 "$web_port" "$work/frame.ppm" >/dev/null ||
    fail "the second run's page gives no screen"
echo "ok: the second run goes on, its page live"
kill -INT -- "-$run"
check_all_stopped "the second run" 130 "Stopping BrivantDemo and its screen."
echo "ok: the second run stopped whole"
