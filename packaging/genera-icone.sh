#!/bin/sh
# Renders the hicolor PNG sizes from the scalable icon. The PNGs are committed, so the build
# needs no SVG renderer; run this again after changing the SVG (needs rsvg-convert, Debian
# package librsvg2-bin).
set -eu
cd "$(dirname "$0")/icone"
id=org.example.Morvela
for px in 32 48 128 256; do
    mkdir -p "$px"
    rsvg-convert --width "$px" --height "$px" --output "$px/$id.png" "$id.svg"
done
