#!/usr/bin/env bash
# Starts and ends the program RUNS times in a row, in turn by its close box, by "Koniec" and by Esc
# in the start-up settings dialog, with the device library of FOLDER beside it; every run must end
# with exit code 0. With the call tracer in FOLDER, each run's calls must also be in both of its
# logs, whole.
#   exit-stress.sh x86_64|i686 FOLDER CLOSER.exe RUNS
set -uo pipefail
arch=$1 folder=$2 closer=$3 runs=$4
source "$(dirname "$0")/../../tools/lib/common.sh"
if [ -z "${BRIVANT_WINE_SESSION:-}" ]; then
    start_wine_session
    trap stop_wine_session EXIT
fi
if [ "$arch" = i686 ]; then
    [ -n "${BRIVANT_WINE32_SESSION:-}" ] || start_wine32_session || exit 1
    run() { wine32 "$@"; }
else
    run() { wine "$@"; }
fi
ulimit -c 0   # a crash of the emulator would leave a core file in the folder
fail() { echo "exit-stress: $*" >&2; exit 1; }

cd "$folder" || fail "no folder $folder"
rm -f CallTrace.log CallTrace.jsonl
coproc CLOSER { run "$closer" 2>/dev/null; }
# The closer's next answer, without the carriage return that a Windows console adds.
answer() { read -r -t 180 reply <&"${CLOSER[0]}" && reply=${reply%$'\r'}; }
ways=(close-box koniec escape)
expected=()
failures=0
for ((i = 0; i < runs; i++)); do
    way=${ways[i % 3]}
    echo "$way" >&"${CLOSER[1]}"
    answer || fail "the closer did not answer before run $((i + 1))"
    [ "$reply" = ready ] || fail "the closer said '$reply' before run $((i + 1))"
    run ./BrivantDemo.exe >/dev/null 2>&1
    status=$?
    answer || fail "the closer did not answer after run $((i + 1))"
    [ "$reply" = closed ] || fail "run $((i + 1)) ($way): $reply"
    if [ "$status" -ne 0 ]; then
        echo "run $((i + 1)) ($way): exit code $status" >&2
        failures=$((failures + 1))
    fi
    if [ "$way" = escape ]; then
        expected+=("Port_LoggingStart Port_Close")
    else
        expected+=("Port_LoggingStart Port_Close Port_Open GetStatus_CashRegister LBSERM LBFSTRQ")
    fi
done
exec {CLOSER[1]}>&-
echo "$runs runs, $failures with a non-zero exit code"
[ "$failures" -eq 0 ] || exit 1
[ -f CallTrace.jsonl ] || exit 0

# The calls of each run, in order, as each log has them: one line per run (a tracer start).
calls_of() {
    awk -v json="$2" '
        json && /"tracer":"started in process/ { if (n++) print line; line = ""; next }
        !json && /  tracer: started in process/ { if (n++) print line; line = ""; next }
        json && match($0, /"function":"[A-Za-z0-9_]+"/) { line = line (line == "" ? "" : " ") substr($0, RSTART + 12, RLENGTH - 13); next }
        !json && match($0, /^[0-9-]+ [0-9:.]+  thread [0-9]+  [A-Za-z0-9_]+ = /) {
            split(substr($0, RSTART, RLENGTH), part, " "); line = line (line == "" ? "" : " ") part[5] }
        END { if (n) print line }' "$1"
}
for log in CallTrace.jsonl CallTrace.log; do
    json=0; [ "$log" = CallTrace.jsonl ] && json=1
    mapfile -t logged < <(calls_of "$log" "$json")
    [ "${#logged[@]}" -eq "$runs" ] || fail "$log holds ${#logged[@]} runs of $runs"
    for ((i = 0; i < runs; i++)); do
        [ "${logged[i]}" = "${expected[i]}" ] ||
            fail "$log, run $((i + 1)) (${ways[i % 3]}): '${logged[i]}', expected '${expected[i]}'"
    done
done
echo "every call of every run is in both logs"
