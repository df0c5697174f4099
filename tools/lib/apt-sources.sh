# The machine's own Debian archive, read from its apt sources the way apt reads them: the one-line
# form (sources.list, sources.list.d/*.list) and the deb822 form (sources.list.d/*.sources). A
# machine behind a mirror or a proxy then works, and the project names no host.
# shellcheck shell=bash

# Prints "URI SIGNED-BY" (SIGNED-BY "-" when none is given) of the first binary source that
# serves SUITE, from the apt configuration under ETC (default /etc/apt); fails when none does.
apt_archive_of_suite() {
    local suite=$1 etc=${2:-/etc/apt} files=()
    [ -f "$etc/sources.list" ] && files+=("$etc/sources.list")
    local file
    for file in "$etc"/sources.list.d/*.list "$etc"/sources.list.d/*.sources; do
        [ -f "$file" ] && files+=("$file")
    done
    [ ${#files[@]} -gt 0 ] || return 1
    awk -v suite="$suite" '
        function found(uri, key) { print uri, (key == "" ? "-" : key); done = 1; exit }
        # One line: deb [option=value ...] URI SUITE COMPONENT...
        FILENAME !~ /\.sources$/ {
            sub(/#.*/, "")
            if ($1 != "deb") next
            key = ""; field = 2
            if ($2 ~ /^\[/) {
                while (field <= NF) {
                    option = $field; sub(/^\[/, "", option); closing = sub(/\]$/, "", option)
                    if (option ~ /^signed-by=/) { key = option; sub(/^signed-by=/, "", key) }
                    field++
                    if (closing) break
                }
            }
            if ($(field + 1) == suite) found($field, key)
            next
        }
        # deb822: stanzas of "Field: value" lines, separated by blank lines.
        FNR == 1 { stanza_end() }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { stanza_end(); next }
        /^[ \t]/ { next }   # a continuation line: only an inline key has them
        {
            name = tolower($1); sub(/:$/, "", name)
            value = $0; sub(/^[^:]*:[ \t]*/, "", value)
            fields[name] = value
        }
        function stanza_end(   types, uris, suites, n, i, words) {
            if (length(fields) && tolower(fields["enabled"]) != "no") {
                split(fields["types"], types, /[ \t]+/)
                n = split(fields["suites"], suites, /[ \t]+/)
                split(fields["uris"], uris, /[ \t]+/)
                for (i = 1; i <= n; i++)
                    if (suites[i] == suite && (fields["types"] ~ /(^|[ \t])deb([ \t]|$)/)) {
                        found(uris[1], fields["signed-by"] ~ /^\// ? fields["signed-by"] : "")
                    }
            }
            delete fields
        }
        END { if (!done) stanza_end(); if (!done) exit 1 }
    ' "${files[@]}"
}
