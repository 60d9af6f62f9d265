#!/usr/bin/env bash
# Installs the build into a throw-away prefix and checks what the desktop needs to
# open curve files in Quillmere: the MIME type the shared-mime-info database
# builds from our XML (the .qmcurve glob, the comment) and the .desktop entry that
# names that type and takes the file.
set -euo pipefail
cmake=$1
build=$2

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
"$cmake" --install "$build" --prefix "$stage" >/dev/null

fail() { echo "$*" >&2; exit 1; }

desktop=$stage/share/applications/quillmere.desktop
xml=$stage/share/mime/packages/quillmere.xml
[ -s "$desktop" ] || fail "no .desktop entry installed"
[ -s "$xml" ] || fail "no MIME XML installed"
grep -qx 'MimeType=application/x-quillmere-curve;' "$desktop" || fail "the .desktop entry names no curve file type"
grep -qx 'Exec=quillmere %f' "$desktop" || fail "the .desktop entry does not pass the file on"

# The database the desktop reads, built from the installed XML alone.
update-mime-database "$stage/share/mime" || fail "update-mime-database refused the MIME XML"
grep -qx '[0-9]*:application/x-quillmere-curve:\*\.qmcurve' "$stage/share/mime/globs2" ||
  fail "*.qmcurve is not application/x-quillmere-curve"
grep -q '<comment>Quillmere pressure curve</comment>' "$stage/share/mime/application/x-quillmere-curve.xml" ||
  fail "the curve file type has no comment"
echo "install test passed"
