#!/usr/bin/env bash
# The run command without a display: the program's screen, of the size asked for, is served on
# 127.0.0.1 to a web browser and to a VNC viewer with the run's password and refused without it,
# the served screen shows the program's window as the screen holds it, with the printer's panel
# beside it, in Polish, and everything started for the run is
# gone after Ctrl+C and after the program has ended by itself, with a plain word on the end.
#   headless-run.sh PROGRAM.exe DEVICE_LIBRARY.dll
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$here/run-fixture.sh"

# x, y, width and height of the window NAME on the run's screen; nothing when there is none.
window_rect() {
    xwininfo -display "$display" -name "$1" 2>/dev/null |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width/ {w=$NF} /Height/ {h=$NF}
             END {if (w) print x, y, w, h}'
}

check_served_screen() {
    read_run_address
    python3 "$here/screen_client.py" page "$url" >/dev/null || fail "the browser page is not served"
    read -r x y w h < <(window_rect BrivantDemo)
    [ "${w:-0}" -gt 100 ] || fail "the main window is not on the served display"
    read -r screen_w screen_h < <(xwininfo -display "$display" -root | awk '/Width/ {w=$NF} /Height/ {h=$NF} END {print w, h}')
    [ "${screen_w}x$screen_h" = "$1" ] || fail "the screen is ${screen_w}x$screen_h, asked for $1"
    # The printer's panel stands beside the main window, both whole on the screen (it has room
    # for both from 1280 pixels on).
    local px py pw ph
    for _ in $(seq 100); do read -r px py pw ph < <(window_rect 'Drukarka wirtualna'); [ -n "$pw" ] && break; sleep 0.1; done
    [ -n "$pw" ] || fail "no printer panel on the screen"
    for rect in "$x $y $w $h" "$px $py $pw $ph"; do
        read -r rx ry rw rh <<<"$rect"
        [ "$rx" -ge 0 ] && [ "$ry" -ge 0 ] && [ $((rx + rw)) -le "$screen_w" ] && [ $((ry + rh)) -le "$screen_h" ] ||
            fail "a window ($rw x $rh at $rx,$ry) is not whole on the ${screen_w}x$screen_h screen"
    done
    if [ "$screen_w" -ge 1280 ] && [ "$px" -lt $((x + w)) ]; then
        fail "the panel ($pw x $ph at $px,$py) is not beside the main window ($w x $h at $x,$y)"
    fi
    # Where there is no room beside it, the panel covers the main window's right part, and its
    # clock ticks there: the part of the main window left of the panel is compared.
    [ "$px" -gt "$x" ] && [ "$px" -lt $((x + w)) ] && w=$((px - x))
    password=$(echo "$url" | sed -n 's/.*[?&]password=\([A-Za-z0-9]\{8\}\).*/\1/p')
    [ -n "$password" ] || fail "no password in the browser address: $url"
    grep -q "127\.0\.0\.1::$vnc_port .*password $password" "$out" || fail "the VNC address does not name the password"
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
            # Not xwd: it shows a dialog above the main window black, where the screen (and so its VNC server)
            # has the dialog; import reads the screen as it is.
            import -display "$display" -window root "$work/screen.ppm"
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

save_settings
# how the run is stopped | its exit status | the screen asked for (none: the default, 1280x800) | what the run says
while IFS='|' read -r how expected screen word; do
    start_run "$screen"
    record_processes
    check_served_screen "${screen:-1280x800}"
    case $how in
        ctrl-c) kill -INT -- "-$run" ;;
        program-ends) program=$(ps -o pid=,args= -p "$(paste -sd, "$pids")" | awk '$2 == "BrivantDemo.exe" {print $1}')
                      [ -n "$program" ] || fail "no BrivantDemo.exe process"
                      kill -TERM "$program" ;;
    esac
    check_all_stopped "$how" "$expected" "$word"
    # The run speaks Polish: its prefix keeps the formats of pl-PL (the date pickers' "18.12.2026").
    grep -q '^"sShortDate"="d.MM.yyyy"' "$work/prefix/user.reg" || fail "$how: the run's prefix is not Polish"
    echo "ok: $how"
done <<'EOF'
ctrl-c|130||Stopping BrivantDemo and its screen.
program-ends|0|1024x768|BrivantDemo has ended; its screen is closed.
EOF
