#!/usr/bin/env bash
# The run without a display starts every time: started and stopped many times in a row, it
# prints its address each time, serves its page there, and stops whole.
#   run-starts.sh PROGRAM.exe DEVICE_LIBRARY.dll [COUNT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$here/run-fixture.sh"
count=${3:-10}

save_settings
for start in $(seq "$count"); do
    start_run ""
    record_processes
    read_run_address
    python3 "$here/screen_client.py" page "$url" >/dev/null || fail "start $start: the browser page is not served"
    kill -INT -- "-$run"
    check_all_stopped "start $start" 130 "Stopping BrivantDemo and its screen."
    echo "ok: start $start at $SECONDS s"
done
echo "ok: $count starts in a row, each with its address"
