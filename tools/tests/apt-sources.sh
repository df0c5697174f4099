#!/usr/bin/env bash
# The Debian archive as the system's apt sources give it, in the one-line and the deb822 form:
# the entry that serves the asked suite, its key, and what apt itself ignores (sources only,
# disabled stanzas, comments, files of other endings).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/apt-sources.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

one_line=$work/one-line
mkdir -p "$one_line/sources.list.d"
cat >"$one_line/sources.list" <<'LIST'
# deb http://commented.example/debian bookworm main
deb-src http://sources-only.example/debian bookworm main
deb http://mirror.example/debian bookworm main contrib   # a trailing comment
deb [arch=amd64 signed-by=/usr/share/keyrings/other.gpg] http://other.example/debian trixie main
LIST
echo "deb http://security.example/debian-security bookworm-security main" >"$one_line/sources.list.d/security.list"
echo "deb http://ignored.example/debian sid main" >"$one_line/sources.list.d/sid.list.disabled"

deb822=$work/deb822
mkdir -p "$deb822/sources.list.d"
cat >"$deb822/sources.list.d/debian.sources" <<'SOURCES'
Types: deb-src
URIs: http://sources-only.example/debian
Suites: bookworm
Components: main

# a disabled stanza comes first
Enabled: no
Types: deb
URIs: http://disabled.example/debian
Suites: bookworm
Components: main

Types: deb deb-src
# a comment inside the stanza
URIs: http://proxy.example:3142/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
cat >"$deb822/sources.list.d/inline-key.sources" <<'SOURCES'
Types: deb
URIs: http://inline.example/debian
Suites: trixie
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 -----END PGP PUBLIC KEY BLOCK-----
SOURCES

# configuration | suite | expected output ("fails": none serves it)
while IFS='|' read -r config suite expected; do
    actual=$(apt_archive_of_suite "$suite" "$work/$config") || actual=fails
    if [ "$actual" = "$expected" ]; then
        echo "ok: $config $suite"
    else
        echo "FAILED: $config $suite gave '$actual', expected '$expected'"
        failed=1
    fi
done <<'CASES'
one-line|bookworm|http://mirror.example/debian -
one-line|bookworm-security|http://security.example/debian-security -
one-line|trixie|http://other.example/debian /usr/share/keyrings/other.gpg
one-line|sid|fails
deb822|bookworm|http://proxy.example:3142/debian /usr/share/keyrings/debian-archive-keyring.gpg
deb822|bookworm-updates|http://proxy.example:3142/debian /usr/share/keyrings/debian-archive-keyring.gpg
deb822|trixie|http://inline.example/debian -
deb822|bookworm-security|fails
empty|bookworm|fails
CASES
exit "$failed"
