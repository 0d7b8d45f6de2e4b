#!/usr/bin/env bash
# Renders the icon sources into the PNG sizes the program ships, so that it needs no SVG
# support at run time. Needs rsvg-convert (Debian package librsvg2-bin); run after editing an SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128; do
    rsvg-convert --width "$size" --height "$size" morvane.svg --output "morvane-$size.png"
done
rsvg-convert --width 32 --height 32 about.svg --output about-32.png
