# Shared by the tools: where things are, and the Wine session that runs the program.
# shellcheck shell=bash
REPO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD_ROOT=${BRIVANT_BUILD_ROOT:-$REPO_ROOT/build}
export WINEPREFIX=${BRIVANT_WINEPREFIX:-$BUILD_ROOT/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win64

# The locale of the Wine processes that the tools start: BRIVANT_WINE_LOCALE (pl_PL.UTF-8 for a
# run), else the caller's. Wine takes a process's locale from its environment and needs no
# system locale for it; bash is never given it, since it would warn that the system has none.
use_wine_locale() {
    [ -n "${BRIVANT_WINE_LOCALE:-}" ] || return 0
    wine() { env LC_ALL="$BRIVANT_WINE_LOCALE" wine "$@"; }
    wineboot() { env LC_ALL="$BRIVANT_WINE_LOCALE" wineboot "$@"; }
    wineserver() { env LC_ALL="$BRIVANT_WINE_LOCALE" wineserver "$@"; }
}
use_wine_locale

PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix googletest
          wine wine64 fonts-wine fonts-liberation xvfb xauth x11-apps x11-utils imagemagick
          tigervnc-standalone-server tigervnc-tools novnc websockify openbox openssl chromium procps)

# The version of a release: the file VERSION, then the commit ("1.1.0-g24baa64", "-dirty" after
# it when the work tree has changes).
release_version() {
    local dirty=""
    git -C "$REPO_ROOT" diff --quiet HEAD -- 2>/dev/null || dirty=-dirty
    echo "$(cat "$REPO_ROOT/VERSION")-g$(git -C "$REPO_ROOT" rev-parse --short HEAD)$dirty"
}

# Installs the Debian packages that are missing (root only, as on the build machines).
ensure_packages() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures and builds one architecture: x86_64 or i686.
# Extra arguments: configure options (-D...) and, after --target, the targets to build.
build_arch() {
    local arch=$1; shift
    local options=() targets=()
    while [ $# -gt 0 ]; do
        if [ "$1" = "--target" ]; then targets+=("$2"); shift 2; else options+=("$1"); shift; fi
    done
    cmake -S "$REPO_ROOT" -B "$BUILD_ROOT/$arch" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$REPO_ROOT/cmake/toolchain-$arch.cmake" "${options[@]}" >/dev/null
    cmake --build "$BUILD_ROOT/$arch" ${targets[@]/#/--target }
}

# A private prefix: a user's own prefix and registry stay untouched. Wine's X11 driver draws
# the window decorations itself and needs no window manager (which would cost ~2 s per hidden window).
ensure_prefix() {
    [ -f "$WINEPREFIX/system.reg" ] && return 0
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
}

# Wine's own fonts that its system texts ask for: Marlett draws the caption buttons, check marks
# and arrows, Tahoma the captions, menus and message boxes. This Wine reads fonts only from the
# prefix's Fonts folder and fontconfig, never from its own font folder: without these copies the
# caption buttons read "0 1 r" and message boxes measure their text too narrow.
install_prefix_fonts() {
    local fonts="$WINEPREFIX/drive_c/windows/Fonts" font
    mkdir -p "$fonts"
    for font in marlett.ttf tahoma.ttf tahomabd.ttf; do
        [ -f "$fonts/$font" ] || cp "/usr/share/wine/fonts/$font" "$fonts/"
    done
}

# Starts Xvfb (of the size BRIVANT_SCREEN, WIDTHxHEIGHT, if set) and a persistent wineserver (a
# Wine process then starts in ~0.1 s, not ~3 s). Sets DISPLAY; stop_wine_session stops exactly what this started.
start_wine_session() {
    SESSION_XVFB_PID=""
    SESSION_WINESERVER_PID=""
    if [ -z "${DISPLAY:-}" ] || [ -n "${BRIVANT_OWN_DISPLAY:-}" ]; then
        # Xvfb takes a free display number itself and names it once it accepts clients: a number
        # chosen here could be taken by another session before Xvfb locks it.
        local named
        named=$(mktemp)
        Xvfb -displayfd 3 -screen 0 "${BRIVANT_SCREEN:-2048x1280}x24" -nolisten tcp 3>"$named" >/dev/null 2>&1 &
        SESSION_XVFB_PID=$!
        disown "$SESSION_XVFB_PID" 2>/dev/null || true   # ended by pid: no job report of its end
        local number=""
        for _ in $(seq 300); do
            number=$(tr -dc 0-9 <"$named")
            [ -n "$number" ] && [ "$(wc -l <"$named")" -ge 1 ] && break
            number=""
            kill -0 "$SESSION_XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        rm -f "$named"
        [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
        export DISPLAY=":$number"
    fi
    mkdir -p "$WINEPREFIX"
    wineserver -f -p >/dev/null 2>&1 &
    SESSION_WINESERVER_PID=$!
    disown "$SESSION_WINESERVER_PID" 2>/dev/null || true   # ended by pid: no job report of its end
    ensure_prefix
    install_prefix_fonts
    # A crashing program ends instead of waiting in Wine's debugger. This first Wine process also
    # starts the prefix's services with no output: started by the first test under ctest, they
    # would hold ctest's output pipe open, and ctest would wait for them until its time-out.
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /t REG_SZ /d 1 /f \
        </dev/null >/dev/null 2>&1 || true
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /d '' /f \
        </dev/null >/dev/null 2>&1 || true
    export BRIVANT_WINE_SESSION=1
}

# The DPI (96 is 100%) that Wine gives the programs of the session that start after this.
set_wine_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1
}

# Waits at most SECONDS until process PID has ended (a zombie has). It polls, since bash's `wait`
# in the exit trap that follows Ctrl+C can block on a child that bash has already reaped, until
# some other child ends.
wait_until_gone() {
    local pid=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        case $(ps -o stat= -p "$pid" 2>/dev/null) in '' | Z*) return 0 ;; esac
        sleep 0.1
    done
    return 1
}

stop_wine_session() {
    if [ -n "${SESSION_WINESERVER_PID:-}" ]; then
        # Ends the prefix's Wine processes (services included) and then the server itself.
        wineserver -k 2>/dev/null || true
        kill "$SESSION_WINESERVER_PID" 2>/dev/null || true
        wait_until_gone "$SESSION_WINESERVER_PID" 10 || true
    fi
    if [ -n "${SESSION_XVFB_PID:-}" ]; then
        kill "$SESSION_XVFB_PID" 2>/dev/null || true
        wait_until_gone "$SESSION_XVFB_PID" 10 || true
    fi
    SESSION_WINESERVER_PID=""
    SESSION_XVFB_PID=""
    return 0
}
source "$REPO_ROOT/tools/lib/wine32.sh"
