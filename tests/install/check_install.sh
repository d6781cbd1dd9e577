#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a desktop needs: the files
# listed in installed_files.txt, the launcher entry, metainfo and MIME package (with
# their validators where installed), and that the installed program starts on a file.
#
#   check_install.sh BUILD_DIR PGN_FILE
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$1
pgn=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
status=0
fail() {
    echo "FAILED: $*" >&2
    status=1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

while read -r file; do
    [ -e "$prefix/$file" ] || fail "$file not installed"
done <"$here/installed_files.txt"
[ -x "$prefix/bin/pavisto" ] || fail "bin/pavisto is not a program"

desktop=$prefix/share/applications/org.pavisto.Pavisto.desktop
grep -qx 'Exec=pavisto %f' "$desktop" || fail "launcher entry does not pass the file"
grep -qE '^MimeType=(.*;)?application/x-chess-pgn;' "$desktop" || fail "launcher entry lacks the PGN type"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/org.pavisto.Pavisto.metainfo.xml" || fail "appstreamcli validate"
fi
# The MIME package alone must give *.pgn its type.
if command -v update-mime-database >/dev/null; then
    data=$(mktemp -d)
    mkdir -p "$data/mime/packages"
    cp "$prefix/share/mime/packages/org.pavisto.Pavisto.xml" "$data/mime/packages/"
    XDG_DATA_DIRS=$data update-mime-database "$data/mime" || fail "update-mime-database"
    grep -qx 'application/vnd.chess-pgn:\*.pgn' "$data/mime/globs" || fail "no MIME type for *.pgn"
    grep -qx 'application/x-chess-pgn application/vnd.chess-pgn' "$data/mime/aliases" || fail "no MIME alias"
    rm -rf "$data"
fi

"$here/smoke_start.sh" "$prefix/bin/pavisto" "$pgn" || fail "installed program"
[ "$status" -eq 0 ] && echo "install into a temporary prefix: all files in place"
exit "$status"
