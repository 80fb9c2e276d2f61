#!/usr/bin/env bash
# Plays a first start in a real window with real mouse events. Run it under xvfb-run, with the game's path.
set -euo pipefail

folder=$(mktemp -d)
touch "$folder/log"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --data-dir "$folder/data" --size 270x480 --verbose 2>"$folder/log" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$folder"' EXIT

# Points are canvas units from the top left.
click() {
    xdotool mousemove --window "$window" $(($1 * 270 / 750)) $(($2 * 270 / 750)) click 1
    sleep 0.6
}

# Runs the command that follows until the log has the text that many times. A slow machine gets ten
# seconds to catch up before each new try.
until_logged() {
    for _ in {1..12}; do
        "${@:3}"
        for _ in {1..50}; do
            (($(grep -c "$2" "$folder/log") >= $1)) && return
            sleep 0.2
        done
    done
    cat "$folder/log"
    echo "waited in vain for: $2"
    exit 1
}

accept_agreement() { click 375 940; click 375 1038; }
decline_tutorial() { sleep 1; click 220 1150; click 240 790; }
read_notices_and_visit_shop() {
    sleep 1
    click 686 316; click 375 430; click 674 298; click 674 298
    click 667 1270
}

until_logged 1 "已关闭测试模式" true
window=$(xdotool search --onlyvisible --name '旋匠|Spinwright' | head -1)
until_logged 1 "玩家首次登录游戏" click 375 1130
until_logged 1 "Server Data" accept_agreement
until_logged 1 "Loaded 01.MainScene" true
until_logged 1 "新手引导结束" decline_tutorial
until_logged 2 "Loaded 01.MainScene" true
until_logged 1 "Loaded 04.ShopScene" read_notices_and_visit_shop

# Hidden, the game neither draws nor spins between its frames; shown again, it draws.
ticks_in_two_seconds() {
    local before
    before=$(awk '{print $14 + $15}' "/proc/$game/stat")
    sleep 2
    echo $(($(awk '{print $14 + $15}' "/proc/$game/stat") - before))
}
xdotool windowunmap "$window"
sleep 0.5
hidden=$(ticks_in_two_seconds)
xdotool windowmap "$window"
sleep 0.5
shown=$(ticks_in_two_seconds)
if ((hidden > 20 || shown < 2 * hidden + 10)); then
    echo "in two seconds the game used $hidden ticks of the processor while hidden, and $shown while shown"
    exit 1
fi

kill -TERM $game
if ! wait $game; then
    cat "$folder/log"
    echo "the game did not end in good order"
    exit 1
fi
