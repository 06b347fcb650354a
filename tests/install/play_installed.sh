#!/usr/bin/env bash
# The installed game, started from another folder by a player with a home of their own, reaches the
# main menu, quits, and keeps its data in that player's XDG data folder and nowhere else.
# Usage: play_installed.sh BUILD_DIR [FILE_FOR_THE_MENU_SCREEN_SHOT]
set -euo pipefail
build="$1"
keep_shot="${2:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
home="$work/home"
elsewhere="$work/elsewhere"
mkdir -p "$home" "$elsewhere"
cmake --install "$build" --prefix "$prefix" >/dev/null
touch "$work/stamp"

fail() {
  echo "FAIL: $*"
  [ -f "$work/game.out" ] && sed 's/^/  game: /' "$work/game.out"
  [ -f "$work/driver.log" ] && sed 's/^/  driver: /' "$work/driver.log"
  exit 1
}

# A player's session: a home, no XDG variable, no shared folder made by an administrator, no sound
# card. The developer word lets F5 take screen shots, which show what the game has reached: the
# main menu, then the name dialog over it, then the menu once more after the name.
[ -n "${DISPLAY:-}" ] || fail "no X display (run under tests/window/on-own-display)"
data="$home/.local/share/kessa2"
shots="$data/ScreenShots"
shot="$shots/Main Menu.png"
dialog="$shots/Enter Player Name.png"
(
  cd "$elsewhere"
  export HOME="$home" KESSA2_DATA_ROOT="$work/no-shared/" SDL_AUDIODRIVER=dummy
  unset XDG_DATA_HOME
  "$prefix/games/kessa2" tavik >"$work/game.out" 2>&1 &
  pid=$!
  exec 2>>"$work/driver.log"
  wid=
  key() { xdotool windowfocus --sync "$wid" key "$@" || echo "xdotool key $* failed" >&2; }
  typ() { xdotool windowfocus --sync "$wid" type "$@" || echo "xdotool type $* failed" >&2; }
  # Runs a step (keys to press) again and again until a file exists, for at most 120 s: a busy
  # machine may take seconds to start the game or to draw a frame.
  until_file() {
    local file="$1" deadline=$((SECONDS + 120))
    shift
    while [ ! -f "$file" ]; do
      kill -0 "$pid" 2>/dev/null || { echo "the game ended waiting for $file" >&2; return 1; }
      [ "$SECONDS" -lt "$deadline" ] || { echo "no $file after 120 s" >&2; return 1; }
      "$@"
      sleep 0.2
    done
  }
  click_corner() {
    xdotool mousemove --window "$wid" 4 4 click 1 || echo "xdotool click failed" >&2
    key F5
  }
  find_window() { wid=$(xdotool search --pid "$pid" 2>/dev/null | head -n 1 || true); }
  deadline=$((SECONDS + 120))
  while [ -z "$wid" ] && kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    find_window
    [ -n "$wid" ] || sleep 0.2
  done
  echo "window ${wid:-none}" >&2
  if [ -n "$wid" ]; then
    # Past the logos to the menu with clicks in a corner where no button is (a key would also
    # be typed into the name dialog later), and a shot of it.
    until_file "$shot" click_corner &&
      # With no player yet, the name dialog opens once the title has slid in.
      until_file "$dialog" key F5 && {
      typ Ann
      key Return
      # The menu again, with the new player.
      rm -f "$shot"
      until_file "$shot" key F5
    }
  fi
  # The window system asks the game to close, as a desktop would: it saves and ends.
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid"
) || fail "the game did not end cleanly (status $?)"

[ -f "$shot" ] || fail "the main menu was not reached"
[ -n "$keep_shot" ] && cp "$shot" "$keep_shot"
for f in Profile.KD2 Options SceneList.TXT; do
  [ -f "$data/$f" ] || fail "$data/$f was not written"
done
grep -q "^Ann|" "$data/Profile.KD2" || fail "the new player is not in the profile: $(cat "$data/Profile.KD2")"
mode=$(stat -c %a "$data")
[ "$mode" = 700 ] || fail "the data folder is open to others: mode $mode"
[ -z "$(ls -A "$elsewhere")" ] || fail "written into the folder it was started from: $(ls -A "$elsewhere")"
[ ! -e "$work/no-shared" ] || fail "made a shared folder"
changed=$(find "$prefix" -newer "$work/stamp" -print)
[ -z "$changed" ] || fail "written into the installed game: $changed"
outside=$(cd "$home" && find . -mindepth 1 -not -path './.local' -not -path './.local/share' \
  -not -path './.local/share/kessa2' -not -path './.local/share/kessa2/*' -print)
[ -z "$outside" ] || fail "written elsewhere in the home: $outside"
echo "The installed game reached the menu from $elsewhere and kept its data in $data."
