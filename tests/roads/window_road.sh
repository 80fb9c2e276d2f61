#!/usr/bin/env bash
# Plays a first start in a real window with real mouse events. Run it under xvfb-run, with the game's path.
set -euo pipefail

folder=$(mktemp -d)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --data-dir "$folder/data" --size 270x480 --verbose 2>"$folder/log" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$folder"' EXIT

# Points are canvas units from the top left.
click() {
    xdotool mousemove --window "$window" $(($1 * 270 / 750)) $(($2 * 270 / 750)) click 1
    sleep 0.6
}

# Does the commands that follow again and again, until the log has the text that many times.
until_logged() {
    local deadline=$((SECONDS + 120))
    until (($(grep -c "$2" "$folder/log") >= $1)); do
        if ((SECONDS > deadline)) || ! kill -0 $game; then
            cat "$folder/log"
            echo "waited in vain for: $2"
            exit 1
        fi
        "${@:3}"
    done
}

accept_agreement() { click 375 940; click 375 1038; sleep 1; }
decline_tutorial() { click 375 1175; click 240 790; }
read_notices() { click 686 316; click 375 430; click 674 298; click 674 298; }

until_logged 1 "已关闭测试模式" sleep 0.2
window=$(xdotool search --onlyvisible --name '旋匠|Spinwright' | head -1)
until_logged 1 "玩家首次登录游戏" click 375 1130
until_logged 1 "Server Data" accept_agreement
until_logged 1 "Loaded 01.MainScene" sleep 0.2
until_logged 1 "新手引导结束" decline_tutorial
until_logged 2 "Loaded 01.MainScene" sleep 0.2
sleep 1
visit_shop() { read_notices; click 667 1270; sleep 3; }
until_logged 1 "Loaded 04.ShopScene" visit_shop

kill -TERM $game
wait $game
