#!/usr/bin/env bash
# Makes the Debian package of a finished build and checks it: its control fields and
# that it holds every file an install has (tests/install/installed_files.txt).
#   scripts/package.sh [BUILD_DIR]      writes BUILD_DIR/pavisto_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
rm -f "$build_dir"/pavisto_*.deb
(cd "$build_dir" && cpack -G DEB)
deb=$(echo "$build_dir"/pavisto_*.deb)

status=0
dpkg-deb --info "$deb"
depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 libqt6svg6; do
    [[ $depends == *"$package"* ]] || { echo "FAILED: Depends lacks $package" >&2; status=1; }
done
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
while read -r file; do
    grep -qx "\./usr/$file" <<<"$contents" || { echo "FAILED: $file not in the package" >&2; status=1; }
done <tests/install/installed_files.txt
[ "$status" -eq 0 ] && echo "$deb: control fields and files in place"
exit "$status"
