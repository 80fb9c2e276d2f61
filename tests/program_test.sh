#!/usr/bin/env bash
# Runs the real program in a real window, on the display that xvfb-run provides. Usage: program_test.sh GAME
set -euo pipefail
game=$1
folder=$(mktemp -d)
running= player= holder=
trap 'for process in $running $player $holder; do kill -KILL "$process" 2>/dev/null; done; rm -rf "$folder"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
title=旋匠无法启动

# The failed start's box, by its title; empty while there is none.
box() { xwininfo -root -tree | awk -v title="\"$title\":" '$2 == title { print $1 }'; }

# Waits up to that many seconds for the process to end, and gives its status.
status_of() {
    for _ in $(seq $(($2 * 5))); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.2
    done
    local status=0
    kill -0 "$1" 2>/dev/null && kill -KILL "$1"
    wait "$1" || status=$?
    echo "$status"
}

fail() {
    echo "With $1: $2" >&2
    exit 1
}

# The game has to fail with a single line that contains the text, and say the same in a box that stays until
# the player presses its button.
refuses() {
    local text=$1 window= said
    shift
    "$game" "$@" 2>"$folder/said" &
    running=$!
    for _ in {1..300}; do
        window=$(box)
        [ -n "$window" ] || ! kill -0 "$running" 2>/dev/null && break
        sleep 0.2
    done
    [ -n "$window" ] || fail "$*" "no box with the title $title came up; the game said: $(cat "$folder/said")"
    sleep 0.5
    kill -0 "$running" 2>/dev/null || fail "$*" "the box went before its button was pressed"
    local x y width height
    read -r x y width height < <(xwininfo -id "$window" |
        awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
             /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
    # Its one button sits in the middle of its foot.
    xdotool mousemove $((x + width / 2)) $((y + height - 33)) click 1
    local status
    status=$(status_of "$running" 10)
    running=
    said=$(cat "$folder/said")
    if [ "$status" != 1 ] || [[ $said != *"$text"* || $said == *$'\n'* ]]; then
        fail "$*" "expected one line with \"$text\" and the status 1, but got $status and: $said"
    fi
    [ -z "$(box)" ] || fail "$*" "the box stayed after its button was pressed"
}

# With no display at all there is no box to show, and the line alone has to do, at once.
refuses_without_display() {
    local said status=0
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$game" "$@" 2>&1) || status=$?
    if [ "$status" != 1 ] || [[ $said == *$'\n'* ]]; then
        fail "$* and no display" "expected one line and the status 1, but got $status and: $said"
    fi
}

echo '{"server_prot": 1}' >"$folder/typo.json"
refuses --bogus --bogus
refuses server_prot --data-dir "$folder/data" --settings "$folder/typo.json"
refuses 无法写入数据文件夹 --data-dir "$folder/typo.json/data"
mkdir "$folder/linked"
ln -s "$folder/gone.json" "$folder/linked/settings.json"
refuses 找不到设置文件 --data-dir "$folder/linked"
refuses_without_display --bogus
refuses_without_display --data-dir "$folder/data" --settings "$folder/typo.json"

# Another program holds the built-in server's database before the game starts.
mkdir "$folder/held"
mkfifo "$folder/holding"
sqlite3 "$folder/held/server.db" <"$folder/holding" >"$folder/holder" &
holder=$!
exec 3>"$folder/holding"
printf '%s\n' 'PRAGMA locking_mode = EXCLUSIVE;' 'BEGIN EXCLUSIVE;' 'CREATE TABLE held (x);' '.print held' >&3
until grep -qx held "$folder/holder"; do sleep 0.1; done
refuses 被其他程序占用 --data-dir "$folder/held"
exec 3>&-
wait "$holder"
holder=

"$game" --data-dir "$folder/data" &
player=$!
timeout 120 xdotool search --sync --onlyvisible --name Spinwright >/dev/null
refuses 另一个游戏正在使用数据文件夹 --data-dir "$folder/data"

# A request to quit ends the game in good order.
kill -TERM "$player"
quitting=$player player=
wait "$quitting"
