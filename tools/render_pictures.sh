#!/usr/bin/env bash
# Renders the pictures drawn in resources/svg/ to the PNG files in resources/png/ that the
# build compiles into the program. Run it after changing a picture and commit the SVG and
# the PNG files together: the normal build reads only the PNG files.
#
# Needs (at development time only, not for building):
#   rsvg-convert  Debian package librsvg2-bin (scripts/setup.sh installs it)
#   convert       Debian package imagemagick (makes the card backs opaque)
#   Noto Sans CJK JP  Debian package fonts-noto-cjk (the kana and kanji marks)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
svg=$root/resources/svg
png=$root/resources/png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in rsvg-convert convert fc-list; do
  command -v "$tool" >/dev/null || { echo "render_pictures.sh: $tool is missing" >&2; exit 1; }
done
[ -n "$(fc-list "Noto Sans CJK JP")" ] || { echo "render_pictures.sh: Noto Sans CJK JP is missing" >&2; exit 1; }

# The green-apple pictures are the red-apple ones with the apple's colours swapped, so the
# two versions can never drift apart.
green() {
  sed -e 's/#e2362b/#86c440/g' -e 's/#b8221c/#5f9a2c/g' -e 's/#5aa83a/#2f7a26/g' "$svg/$1" > "$work/green_$1"
  echo "$work/green_$1"
}

# render OUTPUT.png WIDTH HEIGHT SOURCE.svg: a PNG with transparency, without metadata.
render() {
  rsvg-convert --width "$2" --height "$3" --output "$work/$1" "$4"
  convert "$work/$1" -strip "PNG32:$png/$1"
}

# render_opaque OUTPUT.png WIDTH HEIGHT SOURCE.svg: an RGB PNG without an alpha channel.
render_opaque() {
  rsvg-convert --width "$2" --height "$3" --background-color white --output "$work/$1" "$4"
  convert "$work/$1" -background white -alpha remove -alpha off -strip "PNG24:$png/$1"
}

mkdir -p "$png"

# Card backs: drawn three times as large as the 69:94 card they are stretched onto, so
# they stay sharp on big cards.
render_opaque card_back.png          207 282 "$svg/card_back.svg"
render_opaque card_back_pressed.png  207 282 "$(green card_back.svg)"

# Menu marks.
render check_red_apple.png    16 16 "$svg/check_apple.svg"
render check_green_apple.png  16 16 "$(green check_apple.svg)"
render kana_mark.png          16 16 "$svg/kana_mark.svg"
render kanji_mark.png         16 16 "$svg/kanji_mark.svg"

# Tool-bar images, in the order of the buttons.
render tool_main_menu.png         66 60 "$svg/tool_apple.svg"
render tool_mode_menu.png         66 60 "$(green tool_apple.svg)"
render tool_hint_one_by_one.png   66 60 "$svg/tool_club_and_bear.svg"
render tool_hint_all.png          66 60 "$svg/tool_four_bears.svg"
render tool_hint_always.png       66 60 "$svg/tool_six_cards.svg"
render tool_tile_start.png        66 60 "$svg/tool_triangle.svg"

# The message dialog's bear: one drawing whose layers make the seven pictures, and the held
# heart recoloured for the picture set in which it changes colour.
bear() {
  local out=$work/bear_$1.svg
  shift
  cp "$svg/message_bear.svg" "$out"
  for layer in "$@"; do
    case $layer in
      '#'*) sed -i "s/#e2362b/$layer/g" "$out" ;;
      *) sed -i "s/id=\"$layer\" display=\"none\"/id=\"$layer\"/" "$out" ;;
    esac
  done
  echo "$out"
}
render_opaque bear_red_heart.png        291 316 "$(bear red smile heart-held)"
render_opaque bear_yellow_heart.png     291 316 "$(bear yellow smile heart-held '#f5c518')"
render_opaque bear_green_heart.png      291 316 "$(bear green smile heart-held '#43a047')"
render_opaque bear_blue_heart.png       291 316 "$(bear blue smile heart-held '#1e6fd9')"
render_opaque bear_heart_in_mouth.png   291 316 "$(bear in_mouth open-mouth heart-in-mouth)"
render_opaque bear_heart_swallowed.png  291 316 "$(bear swallowed open-mouth heart-tip paws-on-chest)"
render_opaque bear_heart_gone.png       291 316 "$(bear gone smile paws-on-chest)"

# The about box's picture: the red-heart bear beside a card reading 四字. The drawing takes
# the bear from bear.svg beside itself.
cp "$(bear red smile heart-held)" "$work/bear.svg"
cp "$svg/about_bear.svg" "$work/about_bear.svg"
render_opaque about_bear.png 96 96 "$work/about_bear.svg"

# The program's icon; the smallest size has its own drawing on the pixel grid.
render icon_16.png    16  16 "$svg/icon_small.svg"
render icon_32.png    32  32 "$svg/icon.svg"
render icon_48.png    48  48 "$svg/icon.svg"
render icon_256.png  256 256 "$svg/icon.svg"

echo "Rendered the pictures into $png"
