# Runs the program for a person: on the user's display, or, with none, on a screen of its own that
# a web browser or a VNC viewer reaches on this machine only, with a password made for the run.
# shellcheck shell=bash
NOVNC_ROOT=/usr/share/novnc
# The screen of a run without a display: a laptop's browser shows it whole at 1:1.
RUN_SCREEN=${RUN_SCREEN:-1280x800}

# Starts BrivantDemo.exe from FOLDER with LAUNCHER (wine unless named) and returns when it has
# ended; everything started for it is stopped then, also on Ctrl+C.
run_program() {
    local folder=$1 launcher=${2:-wine} own_screen=""
    [ -n "${DISPLAY:-}" ] && [ -z "${BRIVANT_OWN_DISPLAY:-}" ] || own_screen=1
    # The stop ends the program with everything of Wine; the shell is not to report that as a kill.
    RUN_PROGRAM_PID=""
    trap '[ -z "$RUN_PROGRAM_PID" ] || disown "$RUN_PROGRAM_PID" 2>/dev/null; stop_wine_session; stop_screen_server' EXIT
    trap 'set_screen_state stopped; echo; echo "Stopping BrivantDemo and its screen."; exit 130' INT
    trap 'set_screen_state stopped; exit 143' TERM
    # Dates, times and numbers in the common controls as on a Polish Windows ("18.12.2026",
    # "23:58:00"). A Wine process of another locale, the prefix's own set-up among them, writes its
    # formats into the prefix's registry over the Polish ones: every Wine process of the run is
    # Polish, in a prefix of the run's own (the tests' prefix stays as it is).
    export BRIVANT_WINE_LOCALE=pl_PL.UTF-8
    use_wine_locale
    if [ -z "$own_screen" ]; then
        claim_run_prefix "${BRIVANT_WINEPREFIX:-$BUILD_ROOT/wineprefix-display}"
        export BRIVANT_WINEPREFIX=$WINEPREFIX
        start_wine_session
        (cd "$folder" && "$launcher" BrivantDemo.exe)
        return 0
    fi
    # Wine hands the program's windows to the window manager of the screen of its own ("Managed"):
    # a prefix of its own keeps that setting from the tests' prefix (where each hidden window would
    # wait ~2 s for a window manager) and from runs on a display. Exported as BRIVANT_WINEPREFIX
    # too: the 32-bit launcher reads the tools' settings anew.
    claim_run_prefix "${BRIVANT_WINEPREFIX:-$BUILD_ROOT/wineprefix-screen}"
    export BRIVANT_WINEPREFIX=$WINEPREFIX
    start_screen_server
    BRIVANT_OWN_DISPLAY="" start_wine_session
    start_window_manager
    # The program itself is the job (exec): the shell is not to report its end at the stop as a kill.
    (cd "$folder" || exit 1
     [ "$launcher" = wine ] && exec env LC_ALL="$BRIVANT_WINE_LOCALE" wine BrivantDemo.exe
     exec "$launcher" BrivantDemo.exe) &
    RUN_PROGRAM_PID=$!
    if wait_for_window BrivantDemo "$RUN_PROGRAM_PID"; then
        print_screen_address
    elif kill -0 "$RUN_PROGRAM_PID" 2>/dev/null; then
        run_failed "BrivantDemo showed no window within 5 minutes" "run tools/run again"
    else
        RUN_PROGRAM_PID=""
        run_failed "BrivantDemo ended before it showed its window" "see what Wine printed above, then run tools/run again"
    fi
    # A plain wait returns at once when a signal arrives, so Ctrl+C is not held up by the program.
    wait "$RUN_PROGRAM_PID" 2>/dev/null || true
    RUN_PROGRAM_PID=""
    set_screen_state ended
    echo "BrivantDemo has ended; its screen is closed."
}

# One sentence for a start that failed, what failed and what to do, and an exit, which stops
# whatever the run had started.
run_failed() {
    echo "BrivantDemo could not start: $1; $2." >&2
    exit 1
}

# Takes the prefix BASE, or BASE-2, BASE-3, ..., whichever no other run holds, for as long as
# this shell lives: each run has a Wine server of its own (Wine keeps one per prefix), so
# stopping one run leaves the others' programs running. A new one is set up at its first start.
claim_run_prefix() {
    local base=$1 prefix number
    mkdir -p "$(dirname "$base")"
    for number in $(seq 1 50); do
        prefix=$base
        [ "$number" = 1 ] || prefix=$base-$number
        exec {RUN_PREFIX_LOCK}>>"$prefix.lock"
        if flock -n "$RUN_PREFIX_LOCK"; then
            export WINEPREFIX=$prefix
            return 0
        fi
        exec {RUN_PREFIX_LOCK}>&-
    done
    run_failed "50 runs of this checkout are running already" "stop one of them first"
}

# Openbox on $DISPLAY, for the program's windows alone (Wine's X11 driver: Managed for BrivantDemo.exe).
# Without a window manager Wine leaves the stacking to X, which raises any window that is clicked,
# an owner above its own dialogs. Openbox keeps a window's dialogs (transients, for X) above it and
# gives the focus to the clicked window, which Wine then draws as the active one. Wine's own desktop
# window does not do it: its X11 driver restacks a window only when it becomes the topmost one.
start_window_manager() {
    wine reg add 'HKCU\Software\Wine\AppDefaults\BrivantDemo.exe\X11 Driver' /v Managed /t REG_SZ /d Y /f \
        </dev/null >/dev/null 2>&1
    setsid openbox --sm-disable --config-file "$REPO_ROOT/tools/lib/openbox-rc.xml" </dev/null >"$SCREEN_DIR/openbox.log" 2>&1 &
    SCREEN_WM_PID=$!
    disown "$SCREEN_WM_PID" 2>/dev/null || true   # ended by pid: no job report of its end
    # Openbox names itself on the root window once it manages the screen.
    for _ in $(seq 100); do
        xprop -display "$DISPLAY" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$SCREEN_WM_PID" 2>/dev/null || break
        sleep 0.1
    done
    cat "$SCREEN_DIR/openbox.log" >&2
    echo "openbox did not start; the program's windows are stacked as X does" >&2
}

# The screen of the run and its servers on 127.0.0.1: Xvnc, an X server that is its own VNC
# server, and websockify with noVNC for browsers. Sets DISPLAY. Each runs in a session of its
# own, so that stop_screen_server ends it with everything it forked.
# Xvnc, not Xvfb with x11vnc: a browser's page asks the screen to take the size of its window
# (noVNC's remote resize), and Xvnc resizes its screen on a viewer's request, x11vnc cannot. So the
# whole screen is in view at 1:1 in any browser window, without scrolling or scaling, and the
# text stays pixel for pixel.
start_screen_server() {
    SCREEN_DIR=$(mktemp -d)
    SCREEN_VNC_PID="" SCREEN_WEB_PID=""
    # Another user of this machine reaches 127.0.0.1 too: the screen asks for a password of the run.
    # VNC passwords have 8 characters.
    SCREEN_PASSWORD=$(head -c 512 /dev/urandom | LC_ALL=C tr -dc 'A-Za-z0-9')
    SCREEN_PASSWORD=${SCREEN_PASSWORD:0:8}
    echo "$SCREEN_PASSWORD" | vncpasswd -f >"$SCREEN_DIR/passwd"
    # Xvnc takes a free display number itself and names it once it accepts clients; its VNC port
    # counts once Xvnc itself listens on it (another run may take a free port before Xvnc binds it).
    # Its blacklist is off: every viewer comes from 127.0.0.1 (the browsers through websockify), so
    # a few wrong passwords, anyone's, would lock the run's user out, while guessing a password of
    # 62^8 at the few thousand tries a second that VNC allows would take millennia.
    local named="$SCREEN_DIR/display" number=""
    for SCREEN_VNC_PORT in $(seq 5900 5999); do
        port_in_use "$SCREEN_VNC_PORT" && continue
        : >"$named"
        setsid Xvnc -displayfd 3 -geometry "$RUN_SCREEN" -depth 24 -rfbport "$SCREEN_VNC_PORT" -localhost \
            -SecurityTypes VncAuth -PasswordFile "$SCREEN_DIR/passwd" -BlacklistThreshold 1000000000 \
            -AlwaysShared -nolisten tcp \
            3>"$named" </dev/null >"$SCREEN_DIR/xvnc.log" 2>&1 &
        SCREEN_VNC_PID=$!
        disown "$SCREEN_VNC_PID" 2>/dev/null || true   # ended by pid: no job report of its end
        number=""
        for _ in $(seq 300); do
            [ "$(wc -l <"$named")" -ge 1 ] && number=$(tr -dc 0-9 <"$named")
            [ -n "$number" ] && listens_on "$SCREEN_VNC_PID" "$SCREEN_VNC_PORT" && break
            kill -0 "$SCREEN_VNC_PID" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$number" ] && listens_on "$SCREEN_VNC_PID" "$SCREEN_VNC_PORT" && break
        stop_process_group "$SCREEN_VNC_PID"
        SCREEN_VNC_PID="" number=""
    done
    [ -n "$number" ] || { cat "$SCREEN_DIR/xvnc.log" >&2; run_failed "the screen's server (Xvnc) did not start" "run tools/run again"; }
    export DISPLAY=":$number"
    # The page of the run (tools/lib/screen-page.html) beside noVNC's files, and the run's state,
    # which the page reads when its connection closes.
    mkdir "$SCREEN_DIR/web"
    ln -s "$NOVNC_ROOT"/* "$SCREEN_DIR/web/"
    ln -s "$REPO_ROOT/tools/lib/screen-page.html" "$SCREEN_DIR/web/screen.html"
    set_screen_state running
    # websockify ends when its port is taken, and another run may take a port between the check
    # and the bind: the port counts only once websockify itself listens on it.
    for SCREEN_WEB_PORT in $(seq 6080 6180); do
        port_in_use "$SCREEN_WEB_PORT" && continue
        setsid websockify --web "$SCREEN_DIR/web" "127.0.0.1:$SCREEN_WEB_PORT" "127.0.0.1:$SCREEN_VNC_PORT" \
            </dev/null >"$SCREEN_DIR/websockify.log" 2>&1 &
        SCREEN_WEB_PID=$!
        disown "$SCREEN_WEB_PID" 2>/dev/null || true   # ended by pid: no job report of its end
        for _ in $(seq 100); do
            listens_on "$SCREEN_WEB_PID" "$SCREEN_WEB_PORT" && return 0
            kill -0 "$SCREEN_WEB_PID" 2>/dev/null || break
            sleep 0.1
        done
        stop_process_group "$SCREEN_WEB_PID"
        SCREEN_WEB_PID=""
    done
    run_failed "the web server (websockify) found no free port from 6080 to 6180" "stop another run or free one of those ports"
}

# Whether process PID listens on TCP port PORT: the socket of the port's listening entry in
# /proc/net/tcp is among the process's open files.
listens_on() {
    local pid=$1 port inode
    port=$(printf '%04X' "$2")
    for inode in $(awk -v port="$port" '$4 == "0A" && substr($2, length($2) - 3) == port {print $10}' \
                       /proc/net/tcp /proc/net/tcp6 2>/dev/null); do
        ls -l "/proc/$pid/fd" 2>/dev/null | grep -q "socket:\[$inode\]" && return 0
    done
    return 1
}

# What the page says when its connection closes: running, ended (the program) or stopped (the run).
set_screen_state() {
    [ -n "${SCREEN_DIR:-}" ] && echo "$1" >"$SCREEN_DIR/web/state"
    return 0
}

stop_screen_server() {
    stop_process_group "${SCREEN_WM_PID:-}"
    # The screen goes with its VNC server, and an open page's connection with it.
    stop_process_group "${SCREEN_VNC_PID:-}"
    # An open page asks the web server for the state once its screen has closed: a moment for that.
    [ -n "${SCREEN_WEB_PID:-}" ] && grep -q 'connecting to' "$SCREEN_DIR/websockify.log" 2>/dev/null && sleep 1
    stop_process_group "${SCREEN_WEB_PID:-}"
    SCREEN_WEB_PID="" SCREEN_VNC_PID="" SCREEN_WM_PID=""
    [ -n "${SCREEN_DIR:-}" ] && rm -rf "$SCREEN_DIR"
    SCREEN_DIR=""
    return 0
}

print_screen_address() {
    cat <<EOF

BrivantDemo is running on a screen of its own, $RUN_SCREEN (no display was found). To see and use it, open
    http://127.0.0.1:$SCREEN_WEB_PORT/screen.html?password=$SCREEN_PASSWORD    in a web browser
    127.0.0.1::$SCREEN_VNC_PORT    in a VNC viewer, password $SCREEN_PASSWORD
Both answer on this machine only, with this run's password. From another computer, forward the port first:
    ssh -L $SCREEN_WEB_PORT:127.0.0.1:$SCREEN_WEB_PORT <user>@<this machine>
Close the program or press Ctrl+C to stop it.

EOF
}

# Waits until a window named NAME is on $DISPLAY, while the process PID lives (at most 5 minutes:
# the first start also creates the Wine prefix).
wait_for_window() {
    local name=$1 pid=$2
    for _ in $(seq 3000); do
        xwininfo -display "$DISPLAY" -name "$name" >/dev/null 2>&1 && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

port_in_use() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# Ends the process group led by PID (started with setsid) and waits for its leader.
stop_process_group() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -TERM -- "-$pid" 2>/dev/null || true
    wait_until_gone "$pid" 5 || true
    kill -KILL -- "-$pid" 2>/dev/null || true
    wait_until_gone "$pid" 2 || true
}
