#!/usr/bin/env bash
# The real quillmere.exe under Wine on a virtual X server, driven by real X input.
#   program_test.sh apply <program folder> <test service exe> <demo folder> <output folder>
#     The demo's driver files in APPDATA and "WTabletServicePro" registered and running:
#     the chooser is answered, the first curve must be drawn (seen in the window's
#     pixels), its middle point is dragged and Apply answered Yes; then the service must
#     have been stopped and be running again, the file hold the dragged curve, and a
#     timestamped backup lie in the program's Backup folder.
#   program_test.sh start <program folder> <demo folder> <output folder>
#     One driver file in APPDATA: the window must come up with the curve drawn and the
#     first-run backup written beside the program; the command line beside it lists
#     the file's curves.
# Expects WINEPREFIX (a prefix with a running wineserver) and DISPLAY; the program
# folder must already lie inside the prefix's drive C.
set -euo pipefail
mode=$1
shift
export LC_ALL=C.UTF-8 WINEDEBUG=-all

test_name="program test ($mode)"
source "$(dirname "$0")/desktop_probes.sh"

appdata="$(unix_path "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")"
[ -d "$appdata" ] || mkdir -p "$appdata"

case "$mode" in
start)
  program=$1 demo=$2 shots=$3
  mkdir -p "$shots" "$appdata/WTablet"
  rm -f "$appdata/WTablet/"*
  cp "$demo/Wacom_Tablet.dat" "$appdata/WTablet/"
  start_program "$program"
  trap stop_program EXIT
  wait_for 60 curve_drawn || fail "no window with a drawn curve within 60 s (see $shots)"
  wait_for 10 test -f "$program/Backup/FirstRunBackup.bak" || fail "no first-run backup in $program/Backup"
  cmp -s "$appdata/WTablet/Wacom_Tablet.dat" "$demo/Wacom_Tablet.dat" || fail "starting changed the driver file"
  stop_program
  trap - EXIT
  listed="$(cd "$program" && wine "$(windows_path "$program/quillmere-cli.exe")" list </dev/null 2>"$shots/cli.log" | tr -d '\r')" ||
    fail "quillmere-cli list failed: $(cat "$shots/cli.log")"
  grep -q '^tablet 0: ' <<<"$listed" && grep -q '^    curve 0: Tip, ' <<<"$listed" ||
    fail "quillmere-cli list did not list the driver file's curves: $listed"
  echo "program test (start): window up with the curve drawn, first-run backup in $program/Backup, the command line lists $(grep -c '^    curve ' <<<"$listed") curves"
  ;;
apply)
  program=$1 service=$2 demo=$3 shots=$4
  mkdir -p "$shots" "$appdata/WTablet"
  rm -rf "${appdata:?}/WTablet/"* "$program/Backup" "$program/Quillmere.ini"
  cp "$demo/"*.dat "$appdata/WTablet/"
  original="$appdata/WTablet/Wacom_Tablet.dat"
  cp "$original" "$shots/Wacom_Tablet.before.dat"

  # The test service, registered the way the driver's is, logging every control it gets.
  # A folder without blanks: the service's command line is its path and the log's.
  svc_dir="$WINEPREFIX/drive_c/quillmere-service"
  mkdir -p "$svc_dir"
  cp "$service" "$svc_dir/quillmere_test_service.exe"
  rm -f "$svc_dir/service.log"
  wine sc stop WTabletServicePro >/dev/null 2>&1 || true
  wine sc delete WTabletServicePro >/dev/null 2>&1 || true
  wine sc create WTabletServicePro binpath= "$(windows_path "$svc_dir/quillmere_test_service.exe") $(windows_path "$svc_dir/service.log")" >/dev/null ||
    fail "cannot register the test service"
  wine sc start WTabletServicePro >/dev/null || fail "cannot start the test service"
  wait_for 20 grep -qs start "$svc_dir/service.log" || fail "the test service did not start"

  start_program "$program"
  trap 'stop_program; wine sc stop WTabletServicePro >/dev/null 2>&1; wine sc delete WTabletServicePro >/dev/null 2>&1' EXIT

  # Two driver files: the chooser asks which; "Intuos or Cintiq" is its first button,
  # 8 px into the dialog's 338 x 49 client area, under the caption Wine draws.
  chooser_up() { chooser=$(window_named "^Choose Default Config"); [ -n "$chooser" ]; }
  wait_for 60 chooser_up || { shot chooser; fail "the chooser did not come up (see $shots)"; }
  sleep 0.5
  read -r x y w h < <(geometry "$chooser")
  border=$(((w - 338) / 2))
  xdotool mousemove $((x + border + 8 + 52)) $((y + h - border - 49 + 8 + 16)) click 1
  wait_for 30 curve_drawn || fail "no curve drawn after the chooser (see $shots)"

  # The middle control point: the red ring that is neither at the graph's left nor at its right end.
  read -r x y w h < <(geometry "$(window_named "^Quillmere$")")
  read -r _ _ cx cy _ _ < <(control_points "$(window_named "^Quillmere$")")
  [ -n "${cx:-}" ] || fail "no middle control point to be seen (see $shots/main.png)"
  cx=$((x + cx)) cy=$((y + cy))
  xdotool mousemove "$cx" "$cy" sleep 0.3 mousedown 1 sleep 0.3
  for step in 1 2 3 4 5 6; do xdotool mousemove $((cx - 10 * step)) $((cy - 10 * step)) sleep 0.1; done
  xdotool mouseup 1 sleep 0.5
  shot dragged

  # Apply (24, 480, 128 x 32 in the window), then Yes in the confirmation (its default button).
  xdotool mousemove $((x + 88)) $((y + 496)) click 1
  confirm_up() {
    confirm=$(xdotool search --class quillmere.exe 2>/dev/null | while read -r id; do
      name=$(xdotool getwindowname "$id" 2>/dev/null || true)
      case "$name" in "" | Quillmere | "Default IME" | Choose*) ;; *) xwininfo -id "$id" | grep -q IsViewable && echo "$id" ;; esac
    done | head -n1)
    [ -n "$confirm" ]
  }
  wait_for 20 confirm_up || { shot apply; fail "no confirmation after Apply (see $shots)"; }
  shot confirm
  read -r bx by bw bh < <(geometry "$confirm")
  xdotool mousemove $((bx + bw / 2)) $((by + 8)) click 1 sleep 0.3 key Return
  # The service is stopped, the file written, and the service started again.
  restarted() { [ "$(grep -c '^start' "$svc_dir/service.log")" -ge 2 ]; }
  wait_for 60 restarted || { shot after; fail "the service was not started again: $(tr '\n' ' ' <"$svc_dir/service.log")"; }
  shot after
  grep -q '^stop' "$svc_dir/service.log" || fail "the service was never stopped: $(tr '\n' ' ' <"$svc_dir/service.log")"
  wine sc query WTabletServicePro | grep -q RUNNING || fail "the service is not running after Apply"

  # The dragged middle point: the file keeps a point's vertical value first, so the drag
  # up and to the left raised the first value and lowered the second. The first curve is
  # the tip of the first transducer entry, which the driver's file holds after that
  # entry's eraser (each entry's elements in alphabetical order).
  first_curve() {
    awk '/<TransducerTipButtonSettings[ >]/ {tip = 1}
      tip && match($0, /<PressureCurveControlPoint[^>]*>[0-9 ]*</) {
        text = substr($0, RSTART, RLENGTH); sub(/^<[^>]*>/, "", text); sub(/<$/, "", text); print text; exit }' "$1"
  }
  read -r _ _ bx_ by_ _ _ < <(first_curve "$shots/Wacom_Tablet.before.dat")
  read -r _ _ ax_ ay_ _ _ < <(first_curve "$original")
  [ "$ax_" -gt "$bx_" ] && [ "$ay_" -lt "$by_" ] ||
    fail "the file's first curve is $bx_ $by_ -> $ax_ $ay_, not the dragged point"
  backups=("$program"/Backup/Tablet_*.bak)
  [ -f "${backups[0]}" ] || fail "no timestamped backup in $program/Backup"
  [ "$(first_curve "${backups[0]}")" = "$(first_curve "$shots/Wacom_Tablet.before.dat")" ] ||
    fail "the backup does not hold the curve as it was"
  echo "program test (apply): curve drawn, point dragged $bx_ $by_ -> $ax_ $ay_, service stopped and running again, backup $(basename "${backups[0]}")"
  ;;
*)
  fail "unknown mode"
  ;;
esac
