#!/usr/bin/env bash
# The run without a display, as a new user meets it in Debian's Chromium at 1280x800 (first start,
# no saved settings): browser_run.py drives the page; this script starts the run and checks that
# the run, too, says the program has ended and stops whole.
#   browser-run.sh PROGRAM.exe DEVICE_LIBRARY.dll [SHOT.png]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$here/run-fixture.sh"
shot=${3:-$work/page.png}

start_run ""
record_processes
read_run_address
python3 -B "$here/browser_run.py" "$url" "$display" "$shot" || fail "in the browser"
check_all_stopped program-closed-in-the-page 0 "BrivantDemo has ended; its screen is closed."
echo "ok: the run says that BrivantDemo has ended, and has stopped"
