#!/usr/bin/env bash
# Starts the real server with bad options and damaged databases. Usage: server_program_test.sh SERVER
set -euo pipefail
server=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
echo '{"sign_prefix": "lantern", "sign_suffix": "lathe"}' >"$folder/settings.json"

# The server has to fail with a single line that contains the text.
refuses() {
    local text=$1 said
    shift
    if said=$(timeout 60 "$server" --listen 127.0.0.1:0 --settings "$folder/settings.json" "$@" 2>&1) ||
        [[ $said != *"$text"* || $said == *$'\n'* ]]; then
        echo "With $*, expected one line with \"$text\" and a failure, but got: $said" >&2
        exit 1
    fi
}

refuses --request-seconds --request-seconds 0
refuses --sweep-seconds --sweep-seconds 0
refuses --most-megabytes --most-megabytes 0
# The limit on the database is told of.
"$server" --help | tr -s ' \n' ' ' | grep -q -e '--most-megabytes MB.* a write that needs more room is answered as on a full disk'
printf 'not a database, but long enough to look like one' >"$folder/garbage.db"
refuses "$folder/garbage.db cannot be used" --db "$folder/garbage.db"
mkdir "$folder/folder.db"
refuses "$folder/folder.db cannot be used" --db "$folder/folder.db"
# A damaged database stays as it was, for its owner to look into.
[ "$(cat "$folder/garbage.db")" = 'not a database, but long enough to look like one' ]
[ -z "$(ls "$folder" | grep -v -x -e settings.json -e garbage.db -e folder.db)" ]
