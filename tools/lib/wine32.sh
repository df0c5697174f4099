# The 32-bit runtime: runs the i686 build as users run it, on Debian's 32-bit Wine loader. This
# kernel cannot execute i386 code, so the loader runs under QEMU user-mode emulation against a
# private i386 root in the build folder, talking to the session's native 64-bit wineserver in the
# shared win64 prefix. Nothing is installed on the system for it: the i386 packages and the
# emulator are downloaded with a private apt state, from the archive of the system's own apt
# sources, and unpacked into the build folder.
# Sourced by common.sh. For other tools (e.g. a test of the package):
#
#   ensure_i686_runtime      once per build folder: builds $I386_ROOT (download + unpack, about 1 min)
#   start_wine_session       as for 64-bit programs, then:
#   start_wine32_session     readies the prefix for 32-bit programs (once) and starts the desktop helper
#   wine32 PROGRAM.exe ...   runs a 32-bit program in the session; start every 32-bit program this
#                            way (a 64-bit parent cannot start it)
#   stop_wine_session        ends the helper with everything else
# shellcheck shell=bash
source "$REPO_ROOT/tools/lib/apt-sources.sh"
I386_ROOT=$BUILD_ROOT/i386-root
WINE32_TOOLS=$REPO_ROOT/tools/wine32

# The 32-bit Wine and what it loads; the version matches the installed 64-bit Wine.
wine32_root_packages() {
    local version
    version=$(dpkg-query -W -f='${Version}' wine64)
    echo "wine32=$version libwine=$version libfreetype6 libfontconfig1 libx11-6 libxext6 libxrender1" \
         "libxcursor1 libxi6 libxrandr2 libxinerama1 libxcomposite1 libxfixes3 libgnutls30 libz-mingw-w64"
}

# Downloads packages with apt into DIR/archives without touching the system's package state.
# Arguments: DIR ARCH SOURCES-LIST|"" PACKAGES...
wine32_download() {
    local dir=$1 arch=$2 sources=$3; shift 3
    mkdir -p "$dir/state/lists/partial" "$dir/cache/archives/partial"
    : > "$dir/status"
    local options=(-o APT::Architecture="$arch" -o APT::Architectures::="$arch" -o Dir::State="$dir/state"
                   -o Dir::State::status="$dir/status" -o Dir::Cache="$dir/cache" -o Debug::NoLocking=1
                   -o APT::Sandbox::User=root)
    [ -z "$sources" ] || options+=(-o Dir::Etc::sourcelist="$sources" -o Dir::Etc::sourceparts=/nonexistent)
    apt-get "${options[@]}" -qq update >/dev/null &&
        apt-get "${options[@]}" -qq install -y --download-only --no-install-recommends "$@" >/dev/null
}

ensure_i686_runtime() {
    # Bump the layout number when the steps below change: the root is then built again.
    local stamp="$I386_ROOT/.complete" wanted
    wanted="layout 2 $(wine32_root_packages)"
    [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ] && return 0
    echo "Building the i386 root for the 32-bit Wine in $I386_ROOT"
    local apt="$I386_ROOT.apt" deb
    rm -rf "$I386_ROOT" "$apt"
    mkdir -p "$I386_ROOT" "$apt"
    # shellcheck disable=SC2046
    wine32_download "$apt/i386" i386 "" $(wine32_root_packages) ||
        { echo "Downloading the i386 packages failed" >&2; return 1; }
    for deb in "$apt"/i386/cache/archives/*.deb; do dpkg-deb -x "$deb" "$I386_ROOT"; done
    # The emulator of the release (QEMU 7.2) crashes when a thread ends while another one runs, and
    # takes some 70 s to start a process; the backported one does neither. Only its i386 binary is kept.
    # Backports come from the archive that the system's own sources name for its release.
    local codename archive key
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    read -r archive key < <(apt_archive_of_suite "$codename") ||
        { echo "No apt source of the system serves $codename: cannot find its backports" >&2; return 1; }
    if [ "$key" = - ]; then
        echo "deb $archive $codename-backports main" > "$apt/backports.list"
    else
        echo "deb [signed-by=$key] $archive $codename-backports main" > "$apt/backports.list"
    fi
    wine32_download "$apt/qemu" amd64 "$apt/backports.list" qemu-user ||
        { echo "Downloading the emulator failed" >&2; return 1; }
    dpkg-deb --fsys-tarfile "$apt"/qemu/cache/archives/qemu-user_*.deb |
        tar -x -O ./usr/bin/qemu-i386 > "$I386_ROOT/qemu-i386"
    chmod +x "$I386_ROOT/qemu-i386"
    rm -rf "$apt"
    # The emulated loader searches usr/lib only (libz.so.1 lies in lib): one folder, as on a merged system.
    if [ -d "$I386_ROOT/lib/i386-linux-gnu" ] && [ ! -L "$I386_ROOT/lib/i386-linux-gnu" ]; then
        cp -a "$I386_ROOT/lib/i386-linux-gnu/." "$I386_ROOT/usr/lib/i386-linux-gnu/"
        rm -rf "$I386_ROOT/lib/i386-linux-gnu"
        ln -s ../usr/lib/i386-linux-gnu "$I386_ROOT/lib/i386-linux-gnu"
    fi
    # USER32 loads zlib1.dll, which Debian ships with the MinGW runtime rather than with Wine.
    cp "$I386_ROOT/usr/i686-w64-mingw32/lib/zlib1.dll" "$I386_ROOT/usr/lib/i386-linux-gnu/wine/i386-windows/"
    # Wine starts a child process through the loader it was started as (argv[0]), so the loader's
    # entry point is a script inside the root that puts the emulator in front of it again.
    cat > "$I386_ROOT/usr/lib/wine/wine-qemu" <<EOF
#!/bin/sh
WINELOADERNOEXEC=1 exec "$I386_ROOT/qemu-i386" -L "$I386_ROOT" -0 /usr/lib/wine/wine-qemu "$I386_ROOT/usr/lib/wine/wine" "\$@"
EOF
    chmod +x "$I386_ROOT/usr/lib/wine/wine-qemu"
    echo "$wanted" > "$stamp"
}

# Runs a 32-bit program with the 64-bit wineserver of the prefix.
wine32() {
    env ${BRIVANT_WINE_LOCALE:+LC_ALL="$BRIVANT_WINE_LOCALE"} WINESERVER=/usr/lib/wine/wineserver64 \
        "$I386_ROOT/usr/lib/wine/wine-qemu" "$@"
}

start_wine32_session() {
    ensure_i686_runtime || return 1
    # The 64-bit desktop process, which a 32-bit program cannot start.
    local holder="$BUILD_ROOT/desktop-holder.exe" stamp="$WINEPREFIX/.i686-ready"
    [ "$holder" -nt "$WINE32_TOOLS/desktop-holder.c" ] ||
        x86_64-w64-mingw32-gcc-posix -O2 -mwindows -o "$holder" "$WINE32_TOOLS/desktop-holder.c"
    wine "$holder" </dev/null >/dev/null 2>&1 &
    if [ ! -f "$stamp" ] || [ "$stamp" -ot "$I386_ROOT/.complete" ]; then
        # The 64-bit prefix set-up leaves the 32-bit system folder empty and skips its 32-bit half
        # (the x86 common controls 6 assembly that the program's manifest asks for among it).
        mkdir -p "$WINEPREFIX/drive_c/windows/syswow64"
        cp "$I386_ROOT"/usr/lib/i386-linux-gnu/wine/i386-windows/* "$WINEPREFIX/drive_c/windows/syswow64/"
        wine32 rundll32.exe setupapi.dll,InstallHinfSection Wow64Install 128 '\\?\unix/usr/share/wine/wine.inf' \
            </dev/null >/dev/null 2>&1
        touch "$stamp"
    fi
    # As for 64-bit programs: a crashing 32-bit program ends instead of waiting in Wine's debugger.
    # The 32-bit view of the key is a separate one, which the 32-bit set-up points at the debugger.
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /t REG_SZ /d 1 /f /reg:32 \
        </dev/null >/dev/null 2>&1 || true
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /d '' /f /reg:32 \
        </dev/null >/dev/null 2>&1 || true
    export BRIVANT_WINE32_SESSION=1
}
