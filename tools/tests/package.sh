#!/usr/bin/env bash
# The package for Windows users, unpacked as they would: its files, its checksums, one version
# in the zip's name, the program's version resource and README.txt (the file VERSION and the
# commit), a README.txt in Polish first and then in English, each folder with the text of what
# it is for, stripped 32-bit modules, and the program from the package starting on the package's
# virtual printer under 32-bit Wine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

"$repo/tools/package" "$work/out" >"$work/package.log" 2>&1 || { cat "$work/package.log"; fail "tools/package failed"; }
commit=$(git -C "$repo" rev-parse --short HEAD)
zip=$(cd "$work/out" && ls ./*-win32.zip)
[[ $zip =~ ^\./BrivantDemo-(1\.[0-9]+\.[0-9]+)-g$commit(-dirty)?-win32\.zip$ ]] ||
    fail "the zip is $zip, expected BrivantDemo-1.y.z-g$commit-win32.zip"
[ "${BASH_REMATCH[1]}" = "$(cat "$repo/VERSION")" ] || fail "the zip is $zip, the file VERSION holds $(cat "$repo/VERSION")"
version=${zip#./BrivantDemo-}
version=${version%-win32.zip}
name=BrivantDemo-$version
(cd "$work/out" && sha256sum --check --quiet SHA256SUMS) || fail "SHA256SUMS does not match the zip"

python3 -m zipfile -e "$work/out/$name-win32.zip" "$work/unpacked"
files=$(cd "$work/unpacked" && find . -type f | sort)
expected="./$name/BrivantDemo.exe
./$name/README.txt
./$name/call-tracer/BrivantServiceLibrary.dll
./$name/call-tracer/README.txt
./$name/virtual-printer/BrivantPrinterControl.h
./$name/virtual-printer/BrivantServiceLibrary.dll
./$name/virtual-printer/BrivantServiceLibrary.ini
./$name/virtual-printer/README.txt"
# The replay program is packed once the source tree builds it.
if grep -rqs BrivantReplay "$repo"/*/CMakeLists.txt; then
    expected+=$'\n'"./$name/replay/BrivantReplay.exe"$'\n'"./$name/replay/README.txt"
fi
[ "$files" = "$(sort <<<"$expected")" ] || fail "the zip holds"$'\n'"$files"$'\n'"expected"$'\n'"$expected"
package=$work/unpacked/$name
python3 "$here/pe_check.py" "$package/BrivantDemo.exe" "$version" || fail "the program"
for module in "$package"/*/*.dll "$package"/*/*.exe; do
    [ -f "$module" ] || continue
    python3 "$here/pe_check.py" "$module" || fail "${module#"$package/"}"
done
for text in "$package"/README.txt "$package"/*/README.txt; do
    [ "$(grep -c $'\r$' "$text")" = "$(wc -l <"$text")" ] || fail "$text has lines without CR LF"
    [ "$(head -c 3 "$text" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$text does not start with a UTF-8 byte order mark"
    iconv -f UTF-8 -t UTF-16 "$text" >/dev/null || fail "$text is not UTF-8"
done
grep -q "^.*BrivantDemo $version"$'\r$' "$package/README.txt" || fail "README.txt does not name the version $version"
polish=$(grep -n 'BEZ DRUKARKI' "$package/README.txt" | cut -d: -f1)
english=$(grep -n 'WITHOUT A PRINTER' "$package/README.txt" | cut -d: -f1)
[ -n "$polish" ] && [ -n "$english" ] && [ "$polish" -lt "$english" ] || fail "README.txt is not Polish first, then English"
# Each folder's text says, in Polish and then in English, what a user needs to use its tool.
# folder | a Polish heading, then an English one | what both halves name
while IFS='|' read -r folder polish english named; do
    text=$package/$folder/README.txt
    [ -f "$text" ] || continue
    # The rule between the two halves.
    e=$(grep -n '^-----' "$text" | head -1 | cut -d: -f1)
    [ -n "$e" ] && head -n "$e" "$text" | grep -q "^$polish" && tail -n "+$e" "$text" | grep -q "^$english" ||
        fail "$folder/README.txt is not Polish first, then English"
    for word in $named; do
        [ "$(head -n "$e" "$text" | grep -c -- "$word")" -gt 0 ] && [ "$(tail -n "+$e" "$text" | grep -c -- "$word")" -gt 0 ] ||
            fail "$folder/README.txt does not name $word in both languages"
    done
done <<'TEXTS'
virtual-printer|JAK URUCHOMIĆ|HOW TO START IT|Panel=1 PaperOut= LineDelayMs= ClockOffset= Wydruk.txt BrivantPrinterControl.h
call-tracer|JAK POSTAWIĆ|HOW TO PUT IT|BrivantServiceLibrary.real.dll CallTrace.jsonl CallTrace.log %TEMP%
replay|KODY WYJŚCIA|EXIT CODES|--library --stop-at-first %ERRORLEVEL% ^0 ^1 ^2
TEXTS
grep -qx $'\[VirtualPrinter\]\r' "$package/virtual-printer/BrivantServiceLibrary.ini" &&
    grep -qx $'Panel=1\r' "$package/virtual-printer/BrivantServiceLibrary.ini" || fail "the virtual printer's ini does not show its panel"

# As its instruction says: the program and the virtual printer's two files together in a new folder, in a
# prefix of its own with the printer's port saved, so that a connected start shows no dialog.
source "$repo/tools/lib/common.sh"
if ! declare -F start_wine32_session >/dev/null; then
    echo "ok: $name; its start is not checked: this checkout has no 32-bit Wine runtime"
    exit 0
fi
mkdir "$work/try"
cp "$package/BrivantDemo.exe" "$package/virtual-printer/BrivantServiceLibrary.dll" \
   "$package/virtual-printer/BrivantServiceLibrary.ini" "$work/try/"
export WINEPREFIX=$work/prefix BRIVANT_OWN_DISPLAY=1
unset BRIVANT_WINE_SESSION BRIVANT_WINE32_SESSION
start_wine_session
trap 'stop_wine_session; rm -rf "$work"' EXIT
start_wine32_session
key='HKCU\Software\Velnor - BrivantDemo\BrivantDemo\Communication port settings'
wine reg add "$key" /v "Name index" /t REG_DWORD /d 1 /f >/dev/null 2>&1
wine reg add "$key" /v Name /t REG_SZ /d COM1 /f >/dev/null 2>&1
wine reg add "$key" /v "Baud rate index" /t REG_DWORD /d 3 /f >/dev/null 2>&1
wine reg add "$key" /v "Baud rate" /t REG_DWORD /d 9600 /f >/dev/null 2>&1
(cd "$work/try" && wine32 BrivantDemo.exe) </dev/null >"$work/program.log" 2>&1 &
program=$!
for _ in $(seq 600); do
    # The library writes its configuration at the first connection.
    [ -f "$work/try/BrivantServiceLibrary.ini" ] && xwininfo -name BrivantDemo >/dev/null 2>&1 && break
    kill -0 "$program" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
    sleep 0.1
done
xwininfo -name BrivantDemo >/dev/null 2>&1 || fail "no main window"
[ -f "$work/try/BrivantServiceLibrary.ini" ] || fail "the program did not connect to the package's virtual printer"
expected=$'BrivantDemo\nDrukarka wirtualna'
for _ in $(seq 100); do
    windows=$(xwininfo -root -tree | grep -o '"[^"]*": ("brivantdemo.exe"' | sed 's/": .*//; s/^"//' | sort -u | grep -v '^Default IME$' || true)
    [ "$windows" = "$expected" ] && break
    sleep 0.1
done
[ "$windows" = "$expected" ] || fail "the program shows: $windows"
echo "ok: $name starts on its virtual printer, with its panel, under 32-bit Wine"
