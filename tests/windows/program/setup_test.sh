#!/usr/bin/env bash
# The setup program under Wine, silently, as an administrator's script would run it:
#   setup_test.sh <Quillmere-…-setup.exe> <demo folder> <output folder>
#  1. installed with the desktop shortcut and the PATH entry into a folder whose name
#     has a blank and non-ASCII letters: the files, the Start menu and desktop
#     shortcuts, the uninstall entry, the .qmcurve association and the PATH are there;
#  2. a curve file opened through the association: the program comes up showing that
#     file's curve on the graph, and writes its first-run backup beside itself;
#  3. the same setup again over it: the program files are replaced, the choices kept,
#     the backups and the settings untouched;
#  4. the uninstaller: everything the setup put there is gone, the PATH is as it was,
#     and the Backup folder and the settings file are still there byte for byte.
# Expects WINEPREFIX (a fresh prefix with a running wineserver) and DISPLAY.
set -euo pipefail
export LC_ALL=C.UTF-8 WINEDEBUG=-all
test_name="setup test"
source "$(dirname "$0")/desktop_probes.sh"

setup=$1 demo=$2 shots=$3
mkdir -p "$shots"
rm -f "$shots"/*.png

folder_win='C:\Program Files\Quillmère Tést'
folder="$(unix_path "$folder_win")"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmere'
environment_key='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
classes='HKLM\Software\Classes'
start_menu="$(unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')/Quillmere.lnk"
desktop="$(unix_path "$(wine cmd /c echo %PUBLIC% 2>/dev/null | tr -d '\r')\\Desktop")/Quillmere.lnk"
installed_files=(quillmere.exe quillmere-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll
  platforms/qwindows.dll README.md licenses/Quillmere-licence.txt Uninstall.exe)

reg_value() { # <key> <value name, or nothing for the key's default>: its data, or nothing
  local which=(/ve)
  [ -n "${2:-}" ] && which=(/v "$2")
  # reg writes in the console's code page, 437 here.
  wine reg query "$1" "${which[@]}" 2>/dev/null | iconv -f CP437 -t UTF-8 | tr -d '\r' | sed -n 's/^    .*    REG_[A-Z_]*    //p' | head -n1
}
has_key() { wine reg query "$1" >/dev/null 2>&1; }
expect_value() { # <key> <value name or ""> <expected data>
  local seen; seen="$(reg_value "$1" "$2")"
  [ "$seen" = "$3" ] || fail "$1 ${2:-(default)} is '$seen', not '$3'"
}
run_setup() { # <arguments…>: the setup, silently; it returns when it has finished
  # NSIS takes /D= only unquoted and last, so the command line goes through cmd as one
  # text, with the setup copied to a folder without blanks.
  local copy; copy="$(unix_path 'C:\setup')"
  mkdir -p "$copy" && cp "$setup" "$copy/"
  wine cmd /c "C:\\setup\\$(basename "$setup") /S $*" </dev/null >>"$shots/setup.log" 2>&1 ||
    fail "the setup failed: $*"
}
system_path() { reg_value "$environment_key" Path; }
path_entries_of_folder() { tr ';' '\n' <<<"$(system_path)" | grep -cixF "$folder_win" || true; }
user_data_sums() { (cd "$folder" && find Backup Quillmere.ini -type f -print0 | sort -z | xargs -0 sha256sum); }

appdata="$(unix_path "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")"
mkdir -p "$appdata/WTablet"
rm -f "$appdata/WTablet/"*
cp "$demo/Wacom_Tablet.dat" "$appdata/WTablet/"
path_before="$(system_path)"

echo "-- 1. silent setup into $folder_win"
run_setup /DESKTOP /ADDTOPATH "/D=$folder_win"
for f in "${installed_files[@]}"; do
  [ -f "$folder/$f" ] || fail "no $f in $folder after the setup"
done
[ -f "$start_menu" ] || fail "no Start menu shortcut $start_menu"
[ -f "$desktop" ] || fail "no desktop shortcut $desktop"
version="$(sed -n 's/.*Quillmere-\([0-9.]*\)-win64-setup\.exe$/\1/p' <<<"$setup")"
expect_value "$uninstall_key" DisplayName Quillmere
expect_value "$uninstall_key" DisplayVersion "$version"
expect_value "$uninstall_key" Publisher Quillmere
expect_value "$uninstall_key" DisplayIcon "$folder_win\\quillmere.exe,0"
expect_value "$uninstall_key" InstallLocation "$folder_win"
expect_value "$uninstall_key" UninstallString "\"$folder_win\\Uninstall.exe\""
size="$(reg_value "$uninstall_key" EstimatedSize)"
[ $((size)) -gt 10000 ] || fail "EstimatedSize is '$size', not the size in KiB of Qt and the programs"
expect_value "$classes\\.qmcurve" "" Quillmere.Curve
expect_value "$classes\\Quillmere.Curve" "" "Quillmere pressure curve"
expect_value "$classes\\Quillmere.Curve\\DefaultIcon" "" "$folder_win\\quillmere.exe,0"
expect_value "$classes\\Quillmere.Curve\\shell\\open\\command" "" "\"$folder_win\\quillmere.exe\" \"%1\""
[ "$(path_entries_of_folder)" = 1 ] || fail "the PATH does not hold the folder once: $(system_path)"
echo "files, shortcuts, uninstall entry, association and PATH in place"

echo "-- 2. a curve file opened through the association"
# A curve unlike any of the demo's: its middle point a quarter across and three
# quarters up, between ends at the graph's corners (the demo's first curve, which it
# is opened onto, has its middle point about 0.65 across and 0.35 up).
curve="$(unix_path 'C:\users\Public\Documents')/weicher Anfang – soft start.qmcurve"
mkdir -p "$(dirname "$curve")"
cat >"$curve" <<'CURVE'
{
  "format": "quillmere-curve",
  "version": 1,
  "name": "Soft start (Tip)",
  "application": "All Other Applications",
  "button": "Tip",
  "resolution": 8191,
  "curve": {"P1X": 0, "P1Y": 0, "P2X": 2048, "P2Y": 6143, "P3X": 8191, "P3Y": 8191, "UPPER": 8191, "LOWER": 0}
}
CURVE
(exec wine start /unix "$curve" >"$shots/program.log" 2>&1) &
program_pid=$!
trap stop_program EXIT
shows_the_file() {
  read -r fx fy < <(middle_point_seen) || return 1
  awk -v x="$fx" -v y="$fy" 'BEGIN {exit !((x - 0.25) ^ 2 < 0.03 ^ 2 && (y - 0.75) ^ 2 < 0.03 ^ 2)}'
}
wait_for 60 shows_the_file ||
  fail "the window does not show the file's curve (middle point at $(middle_point_seen || echo nothing), not 0.25 0.75; see $shots)"
wait_for 10 test -f "$folder/Backup/FirstRunBackup.bak" || fail "no first-run backup in $folder/Backup"
stop_program
trap - EXIT
echo "the window shows the file's curve (middle point at $(awk '{print $1, $2}' <<<"$fx $fy")), first-run backup written"

echo "-- 3. the same setup again, over it"
printf '[Window]\nLeft=40\nTop=30\n' >"$folder/Quillmere.ini"
sums_before="$(user_data_sums)"
run_setup
for f in "${installed_files[@]}"; do
  [ -f "$folder/$f" ] || fail "no $f in $folder after the second setup"
done
expect_value "$uninstall_key" InstallLocation "$folder_win"
[ -f "$desktop" ] || fail "the second setup dropped the desktop shortcut"
[ "$(path_entries_of_folder)" = 1 ] || fail "after the second setup the PATH does not hold the folder once: $(system_path)"
[ "$(user_data_sums)" = "$sums_before" ] || fail "the second setup changed the backups or the settings"
echo "program files replaced; choices, backups and settings kept"

echo "-- 4. the uninstaller, silently"
wine "$(windows_path "$folder/Uninstall.exe")" /S </dev/null >>"$shots/setup.log" 2>&1 || fail "the uninstaller failed"
# It runs on from a copy of itself in the temporary folder.
uninstalled() { ! has_key "$uninstall_key" && [ ! -e "$folder/Uninstall.exe" ]; }
wait_for 60 uninstalled || fail "the uninstaller did not finish within 60 s"
# Give it the moment between removing its entry and its last steps.
wait_for 10 test ! -e "$folder/quillmere.exe" || true
left="$(cd "$folder" && find . -type f | sort | grep -v '^\./Backup/' | grep -vx './Quillmere.ini' || true)"
[ -z "$left" ] || fail "the uninstaller left these: $left"
[ ! -e "$start_menu" ] || fail "the Start menu shortcut is still there"
[ ! -e "$desktop" ] || fail "the desktop shortcut is still there"
! has_key "$classes\\Quillmere.Curve" || fail "the ProgID is still registered"
! has_key "$classes\\.qmcurve" || fail ".qmcurve is still registered"
[ "$(system_path)" = "$path_before" ] || fail "the PATH is '$(system_path)', not as it was: '$path_before'"
[ "$(user_data_sums)" = "$sums_before" ] || fail "the uninstaller changed or removed the backups or the settings"
echo "setup test: installed, opened a curve file, set up again and uninstalled; kept $(grep -c . <<<"$sums_before") files of the user's byte for byte"
