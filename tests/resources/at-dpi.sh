#!/usr/bin/env bash
# Runs a test binary with Wine set to another DPI, and sets it back to the default afterwards.
#   at-dpi.sh DPI EMULATOR PROGRAM.exe ARGUMENTS...
set -u
dpi=$1; shift
source "$(dirname "$0")/../../tools/lib/common.sh"
if [ -z "${BRIVANT_WINE_SESSION:-}" ]; then
    start_wine_session
    trap stop_wine_session EXIT
fi
set_wine_dpi "$dpi"
"$@"
status=$?
wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f </dev/null >/dev/null 2>&1
exit "$status"
