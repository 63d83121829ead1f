#!/usr/bin/env bash
# Plays the first steps of Game 1 through latchkey-drive, as an outside check would.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
coproc drive { "$1/latchkey-drive" --data "$data"; }

ask() { echo "$*" >&"${drive[1]}" && read -r answer <&"${drive[0]}"; }
expect() { jq -e "$1" <<<"$answer" >/dev/null || { echo "expected $1 of ${answer:0:300}"; exit 1; }; }
locate() {
    ask tree
    ask at "$(jq --arg name "$1" '[.. | objects | select(.name == $name)][-1].id' <<<"$answer")"
}
tap() {
    locate "$1"
    point=$(jq -r '.at | "\(.[0]) \(.[1])"' <<<"$answer")
    ask press "$point" && ask release "$point" && ask wait 1000
}

for bad in "" dance "press 1" "wait -1" "at 999999" "shot $data/no/such/folder.png"; do
    ask "$bad" && expect 'has("error")'
done
ask store && expect '. == {}'
ask tree && expect 'keys == ["bounds", "children", "frame", "frames", "id", "label", "name", "text"]'

tap b1 && tap main2 && tap zoom1 && tap obj1
ask store && expect '.puzzle1 == 1 and .labelname == "zoom1" and .inven1 == [true, true, 1, "i1"] and .inven2 == []'
ask log && expect '.log | contains(["ad banner", "ad preload", "banner", "sound soundBg", "sound itemcollect"])'
ask log && expect '.log == []'

ask wait 3000
locate downbtn && expect '.at == null'
tap adClose
locate downbtn && expect '.at | length == 2'
ask deactivate && locate back_btn && expect '.at != null'

ask shot "$data/a picture.png" && expect '. == {}'
[[ $(head -c 4 "$data/a picture.png" | tail -c 3) == PNG ]]
