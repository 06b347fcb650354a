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
# card. The developer word lets F5 take a screen shot at the menu, which shows it was reached.
data="$home/.local/share/kessa2"
shot="$data/ScreenShots/Main Menu.png"
(
  cd "$elsewhere"
  export HOME="$home" KESSA2_DATA_ROOT="$work/no-shared/" SDL_AUDIODRIVER=dummy
  unset XDG_DATA_HOME
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$1" tavik >"$2/game.out" 2>&1 &
    pid=$!
    exec 2>>"$2/driver.log"
    key() { xdotool windowfocus --sync "$wid" key "$@" || echo "xdotool key $* failed" >&2; }
    typ() { xdotool windowfocus --sync "$wid" type "$@" || echo "xdotool type $* failed" >&2; }
    wid=
    for i in $(seq 1 150); do
      [ -f "$3" ] && break
      kill -0 "$pid" 2>/dev/null || break
      [ -n "$wid" ] || wid=$(xdotool search --pid "$pid" 2>/dev/null | head -n 1 || true)
      # Past the logos, then a shot of the menu.
      [ -n "$wid" ] && key space F5
      sleep 1
    done
    echo "menu shot after $i tries, window ${wid:-none}" >&2
    if [ -f "$3" ]; then
      # With no player yet, the name dialog follows the title: a name, then the menu once more. A
      # space meant for the logos may have landed in the dialog before the shot: clear it first.
      sleep 2
      key BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
      typ Ann
      key Return
      sleep 2
      key F5
      sleep 1
    fi
    # The window system asks the game to close, as a desktop would: it saves and ends.
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid"
' _ "$prefix/games/kessa2" "$work" "$shot"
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
