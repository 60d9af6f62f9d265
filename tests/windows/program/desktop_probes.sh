# What the Windows program tests see of the program under Wine: screenshots, colours
# counted in them, windows found by title, and the program started and stopped.
# Sourced by program_test.sh and setup_test.sh; they set test_name and shots.

fail() { echo "$test_name: $*" >&2; exit 1; }

shot() { # <name>: screenshot of the whole screen, kept for whoever looks into a failure
  import -window root "$shots/$1.png"
}
count_colour() { # <png> <#RRGGBB> [crop WxH+X+Y]: how many pixels have exactly that colour
  local crop=()
  [ -n "${3:-}" ] && crop=(-crop "$3" +repage)
  convert "$1" "${crop[@]}" txt:- | grep -ci " $2 " || true
}
window_named() { # <title, a regular expression>: the X window's id, or nothing
  xdotool search --name "$1" 2>/dev/null | head -n1
}
geometry() { # <window id> -> "X Y W H" of the whole window on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
wait_for() { # <seconds> <command…>: polls every 0.2 s until the command succeeds or the time is up
  local until=$((SECONDS + $1))
  shift
  while :; do
    "$@" && return 0
    [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.2
  done
}
windows_path() { winepath -w "$1" 2>/dev/null; }
unix_path() { winepath -u "$1" 2>/dev/null; }

# The curve's blue over at least 300 pixels of the main window: a drawn curve, not an empty graph.
curve_drawn() {
  local id; id=$(window_named "^Quillmere$")
  [ -n "$id" ] || return 1
  read -r x y w h < <(geometry "$id")
  shot main
  [ "$(count_colour "$shots/main.png" "#2A72A0" "${w}x${h}+${x}+${y}")" -ge 300 ]
}

start_program() { # <program folder>
  local exe; exe="$(windows_path "$1/quillmere.exe")"
  (cd "$1" && exec wine "$exe" >"$shots/program.log" 2>&1) &
  program_pid=$!
}
stop_program() {
  wine taskkill /f /im quillmere.exe >/dev/null 2>&1 || true
  wait "$program_pid" 2>/dev/null || true
}


# The curve's three control points (red rings) in the main window's last screenshot, as
# "LX LY MX MY RX RY" in the window: only rings within 12 px of the curve's blue reach
# count (an icon may be red too); the ends are the leftmost and rightmost rings, the
# middle one any ring more than 20 px from both.
control_points() { # <window id>
  local x y w h
  read -r x y w h < <(geometry "$1")
  convert "$shots/main.png" -crop "${w}x${h}+${x}+${y}" +repage txt:- |
    awk -F'[,: ]+' '
      /#2A72A0/ {if (!b || $1 < bx0) bx0=$1; if (!b || $1 > bx1) bx1=$1; if (!b || $2 < by0) by0=$2; if (!b || $2 > by1) by1=$2; b=1}
      /#D00000/ {px[n]=$1; py[n]=$2; n++}
      END {for (i = 0; i < n; i++) {
             near[i] = px[i] >= bx0 - 12 && px[i] <= bx1 + 12 && py[i] >= by0 - 12 && py[i] <= by1 + 12
             if (!near[i]) continue
             if (!k || px[i] < min) min=px[i]; if (!k || px[i] > max) max=px[i]; k++}
           for (i = 0; i < n; i++) {
             if (!near[i]) continue
             if (px[i] < min + 20) {lx += px[i]; ly += py[i]; l++}
             else if (px[i] > max - 20) {rx += px[i]; ry += py[i]; r++}
             else {mx += px[i]; my += py[i]; m++}}
           if (!l || !r || !m) exit 1
           printf "%d %d %d %d %d %d\n", lx / l, ly / l, mx / m, my / m, rx / r, ry / r}'
}

# Where the middle control point lies between the ends: "x y", each the fraction of the
# way from the lower point to the upper one. Takes a new screenshot.
middle_point_seen() {
  local id lx ly mx my rx ry; id=$(window_named "^Quillmere$")
  [ -n "$id" ] && curve_drawn || return 1
  read -r lx ly mx my rx ry < <(control_points "$id") || return 1
  [ "$rx" -ne "$lx" ] && [ "$ry" -ne "$ly" ] || return 1
  awk -v lx="$lx" -v ly="$ly" -v mx="$mx" -v my="$my" -v rx="$rx" -v ry="$ry" \
    'BEGIN {printf "%.3f %.3f\n", (mx - lx) / (rx - lx), (my - ly) / (ry - ly)}'
}
