# Sourced by scripts/wm-check and scripts/wayland-check: a home of their own, an Xvfb
# display, and questions to the X window manager (stacking, activation, transient-for,
# hints) through xprop and xdotool on $DISPLAY.
# The caller sets `check` (its name in messages), `timeout_s`, `work` (a scratch folder),
# `pids` (an array; killed on exit, last first) and `shots_dir` (screenshots are kept
# there when set); a `fail_details` function, when it has one, adds to a failure's report.

# A process started with setsid leads a group of its own, and the whole group goes: a
# compositor's children (its session bus, XWayland) outlive a signal to it alone and spin.
cleanup() {
  local i pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
  done
  for ((i = 0; i < 50; i++)); do
    jobs -pr | grep -q . || break
    sleep 0.1
  done
  for pid in "${pids[@]}"; do kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}

# Nothing of the user's: a home, settings file and desktop folders of our own.
# The on-line editor's rows: a number, a two-state and a list parameter, and the drive's
# enable switch.
own_home() {
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY SESSION_MANAGER
  export ZKCOMM_SIMULATOR=1 ZKTOOLS_SETTINGS_FILE=$work/registry.ini
  cat >"$ZKTOOLS_SETTINGS_FILE" <<'EOF'
[SOFTWARE\Qorvel\Tamberlyne\SelPara]
"row1"="Command"
"row2"="CmdSrc"
"row3"="Kip"
"row4"="SWEnable"
EOF
}

# start_xvfb <with frame buffer file: yes|no>: exports DISPLAY.
# Screenshots are copies of the server's frame buffer, which Xvfb keeps in a file: a
# GetImage of the root window (xwd -root) gives back black for a window of the program
# that lies over another of its windows, although the frame buffer holds its pixels.
start_xvfb() {
  local fb=()
  if [ "$1" = yes ]; then
    mkdir -p "$work/fb"
    fb=(-fbdir "$work/fb")
  fi
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 "${fb[@]}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  for ((i = 0; i < timeout_s * 10; i++)); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "$check: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(tr -d '\n' <"$work/display")
}

shot() {
  [ -n "${shots_dir:-}" ] || return 0
  mkdir -p "$shots_dir"
  sleep 0.3
  cp "$work/fb/Xvfb_screen0" "$shots_dir/$1.xwd" 2>/dev/null || true
}

fail() {
  echo "$check: FAIL: $*" >&2
  echo "  stacking, bottom to top:" >&2
  local w
  for w in $(stacking); do echo "    $w '$(title "$w")' transient for $(transient_for "$w")" >&2; done
  echo "  active: $(active) '$(title "$(active)")'" >&2
  ! declare -F fail_details >/dev/null || fail_details >&2
  shot failure
  exit 1
}

passed=0
ok() { passed=$((passed + 1)); echo "$check: ok $1"; }

# xprop prints ids without leading zeros, as xdotool does in decimal; keep one form: 0x hex.
hex() { printf '0x%x' "$1"; }
root_ids() { xprop -root "$1" 2>/dev/null | sed -n 's/.*# //p' | tr -d ',' ; }
stacking() { local w; for w in $(root_ids _NET_CLIENT_LIST_STACKING); do hex "$w"; echo; done; }
active() { local w; w=$(root_ids _NET_ACTIVE_WINDOW); [ -n "$w" ] && hex "$w" || echo none; }
top() { stacking | tail -n 1; }
title() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }
transient_for() {
  local w; w=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*# //p')
  [ -n "$w" ] && hex "$w" || echo none
}
# Keys go where the X input focus is.
has_focus() { local f; f=$(xdotool getwindowfocus 2>/dev/null) && [ "$(hex "$f")" = "$1" ]; }
property() { xprop -id "$1" "$2" 2>/dev/null; }

poll() { # poll <what> <command...>: runs the command until it succeeds, for timeout_s at most
  local what=$1 deadline=$((SECONDS + timeout_s)); shift
  while ((SECONDS <= deadline)); do "$@" && return 0; sleep 0.05; done
  fail "timed out waiting for $what"
}

# The tool's main window on top and active.
main_window_up() { local w; w=$(top); [ -n "$w" ] && [ "$(title "$w")" = "Vantor Tools" ] && [ "$(active)" = "$w" ]; }

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '# 0x'; }

# The window on top, active, titled $1 (and transient for $2 unless empty).
on_top_is() {
  local w; w=$(top)
  [ -n "$w" ] && [ "$(title "$w")" = "$1" ] && [ "$(active)" = "$w" ] || return 1
  [ -z "${2:-}" ] || [ "$(transient_for "$w")" = "$2" ] || return 1
  has_focus "$w" || return 1
  # The manager has mapped and stacked it; the program has drawn it.
  xprop -id "$w" WM_STATE 2>/dev/null | grep -q 'Normal'
}

# expect <case> <title> <owner id>: prints the new top window's id
expect() {
  local case=$1 want=$2 owner=$3
  poll "$case: '$want' on top, active, transient for $owner ('$(title "$owner")')" on_top_is "$want" "$owner"
  shot "$case"
  top
}

# poll_top_transient <case> <owner id>: a new window of any title on top, active and
# transient for the owner; prints its id
new_top_over() {
  local w; w=$(top)
  [ -n "$w" ] && [ "$w" != "$2" ] && [ "$(active)" = "$w" ] && [ "$(transient_for "$w")" = "$2" ] &&
    has_focus "$w" &&
    xprop -id "$w" WM_STATE 2>/dev/null | grep -q 'Normal'
}
poll_top_transient() {
  poll "$1: a window on top, active, transient for $2 ('$(title "$2")')" new_top_over "$1" "$2"
  shot "$1"
  top
}

# expect_back <case> <id>: the window is on top and active again
expect_back() {
  poll "$1: '$(title "$2")' on top and active again" on_top_is "$(title "$2")" ""
  [ "$(top)" = "$2" ] || fail "$1: the top window is not $2"
}

# gone <case> <id>: the window has left the screen (before looking for the next one)
unmapped() { ! stacking | grep -qx "$1"; }
gone() { poll "$1: '$(title "$2")' gone" unmapped "$2"; }

# Motif hints: flags, functions, decorations; functions bit 3 minimise, bit 4 maximise.
motif_functions() {
  property "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | awk -F', ' '{ print ($1 % 2 == 1) ? $2 : "all" }'
}
# frame <case> <id> <minimise allowed: yes|no>
frame() {
  local case=$1 w=$2 minimise=$3 actions functions
  actions=$(property "$w" _NET_WM_ALLOWED_ACTIONS)
  case $actions in
    *_NET_WM_ACTION_MAXIMIZE*) fail "$case: the manager offers maximise: $actions" ;;
    *_NET_WM_ACTION_RESIZE*) fail "$case: the manager offers resizing: $actions" ;;
  esac
  functions=$(motif_functions "$w")
  [ "$functions" != all ] || fail "$case: the window asks for every function (Motif hints)"
  (( (functions & 16) == 0 )) || fail "$case: the window asks for maximise (Motif functions $functions)"
  if [ "$minimise" = no ]; then
    (( (functions & 8) == 0 )) || fail "$case: the window asks for minimise (Motif functions $functions)"
  else
    (( (functions & 8) != 0 )) || fail "$case: the window offers no minimise (Motif functions $functions)"
  fi
}

iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'Iconic'; }

# The tool's windows: `main` is the main window's id, `dialog` the value dialog last opened.

# The main window's buttons (their centres in its client area).
main_button() { # edit | online | wizard | diagnostics
  local y
  case $1 in edit) y=219 ;; online) y=269 ;; wizard) y=319 ;; diagnostics) y=369 ;; esac
  click_at "$main" 212 "$y"
}

# A value dialog opened by a double-click on the value of row $3 of editor $2 at grid
# left $4, top $5 (first column $6 wide); checks it and leaves it open as `dialog`.
open_value_dialog() {
  local case=$1 editor=$2 row=$3 left=$4 gridtop=$5 width=$6
  click_at "$editor" $((left + width + 60)) $((gridtop + 25 * row + 12)) 2
  dialog=$(expect "$case" "Variable Change" "$editor")
  frame "$case" "$dialog" no
}

# minimise_takes_along <case> <editor id>: minimising the open value dialog must take the
# windows it blocks along, so that none stays on screen without it, and restoring it
# brings them back with the dialog on top, active.
minimise_takes_along() {
  local case=$1 editor=$2
  all_iconic() { iconic "$main" && iconic "$editor" && iconic "$dialog"; }
  xdotool windowminimize "$dialog"
  poll "minimised $case: its editor and the main window minimised with it" all_iconic
  shot "$case minimised"
  xdotool windowactivate "$dialog"
  poll "restored $case on top again" on_top_is "Variable Change" "$editor"
  ! iconic "$editor" || fail "the editor stayed minimised after its $case came back"
  ! iconic "$main" || fail "the main window stayed minimised after its $case came back"
}

key() { xdotool key --clearmodifiers "$@"; }
# click_at <id> <x> <y> [count]: inside the window's client area
click_at() {
  xdotool mousemove --window "$1" "$2" "$3"
  xdotool click --repeat "${4:-1}" --delay 60 1
}
