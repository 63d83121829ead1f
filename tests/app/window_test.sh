#!/usr/bin/env bash
# Starts the real app in a window, takes Game 1's chisel with real clicks, and kills it. After a restart the chisel is
# dragged from the inventory onto its stone, which can only work if it is still there. Needs a display of 1280x768.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'kill -9 "${app:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

# The window fills the display, so the stage is drawn 1.6 times as large.
pointTo() { xdotool mousemove $(($1 * 16 / 10)) $(($2 * 16 / 10)); }
click() { pointTo "$1" "$2" && xdotool click 1 && sleep 0.3; }

# Looks at a copy of the save, by choosing Game 1 in a windowless app.
saved() {
    rm -rf "$data/copy" && cp -r "$data/saves" "$data/copy" 2>/dev/null &&
        printf 'press 100 170\nrelease 100 170\nwait 10\nstore\n' |
        "$build/latchkey-drive" --data "$data/copy" 2>/dev/null | tail -n 1 | jq -e "$1" >/dev/null
}
await() {
    for _ in {1..60}; do
        saved "$1" && return
        sleep 0.2
    done
    echo "the save never showed $1" && exit 1
}

# It waits out the opening interstitial and closes it, so that it cannot come between two steps.
start() {
    "$build/latchkey" --data "$data/saves" &
    app=$!
    xdotool search --sync --onlyvisible --name Latchkey >/dev/null
    sleep 9
    click $adClose
    click 100 170
}
adClose=$(printf 'wait 7000\ntree\n' | "$build/latchkey-drive" --data "$data/none" | tail -n 1 |
    jq -r '.. | objects | select(.name == "adClose").bounds | "\(.[0] + .[2] / 2 | floor) \(.[1] + .[3] / 2 | floor)"')

start
await '.labelname == "main1"'
click 678 256 && click 190 425 && click 352 222
await '.inven1 == [true, true, 1, "i1"]'
kill -9 "$app" && wait "$app" || true

start
click 352 456 && click 26 256 && click 275 260
await '.labelname == "zoom2"'
pointTo 732 30 && xdotool mousedown 1 && pointTo 352 260 && xdotool mouseup 1
await '.i1_hit == 1 and .inven1 == []'

if env -u DISPLAY -u WAYLAND_DISPLAY "$build/latchkey" 2>"$data/said"; then
    echo "it ran without a display" && exit 1
fi
grep -q 'no display' "$data/said"
