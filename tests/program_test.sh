#!/usr/bin/env bash
# Runs the real program in a real window, on the display that xvfb-run provides. Usage: program_test.sh GAME
set -euo pipefail
game=$1
folder=$(mktemp -d)
running=
trap '[ -z "$running" ] || kill -KILL "$running"; rm -rf "$folder"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# The game has to fail with a single line that contains the text.
refuses() {
    local text=$1 said
    shift
    if said=$(timeout 60 "$game" "$@" 2>&1) || [[ $said != *"$text"* || $said == *$'\n'* ]]; then
        echo "With $*, expected one line with \"$text\" and a failure, but got: $said" >&2
        exit 1
    fi
}

echo '{"server_prot": 1}' >"$folder/typo.json"
refuses --bogus --bogus
refuses server_prot --data-dir "$folder/data" --settings "$folder/typo.json"
refuses "Cannot write" --data-dir "$folder/typo.json/data"

"$game" --data-dir "$folder/data" &
running=$!
timeout 120 xdotool search --sync --onlyvisible --name Spinwright >/dev/null
refuses "Another game" --data-dir "$folder/data"

# A request to quit ends the game in good order.
kill -TERM "$running"
quitting=$running running=
wait "$quitting"
