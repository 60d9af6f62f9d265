#!/usr/bin/env bash
# Starts the real program on a virtual X server, from its own program folder and
# with the demo's Intuos preference file as the only driver file (so nothing asks
# which to open), and checks that its window appears and that the first load
# wrote the first-run backup point without changing the driver file.
set -euo pipefail
program=$1
demo=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/appdata/WTablet"
cp "$program" "$work/program/quillmere"
cp "$demo/Wacom_Tablet.dat" "$work/appdata/WTablet/"

APPDATA="$work/appdata" xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" & pid=$!
  for _ in $(seq 1 150); do
    if xwininfo -root -tree 2>/dev/null | grep -q "\"Quillmere\"" && [ -f "$2/Backup/FirstRunBackup.bak" ]; then
      kill "$pid"; wait "$pid" 2>/dev/null || true
      exit 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "Quillmere ended early"; exit 1; }
    sleep 0.1
  done
  echo "no Quillmere window with a first-run backup within 15 s"
  kill "$pid"; exit 1
' _ "$work/program/quillmere" "$work/program"

cmp -s "$work/appdata/WTablet/Wacom_Tablet.dat" "$demo/Wacom_Tablet.dat" || { echo "loading changed the driver file"; exit 1; }
echo "smoke test passed"
