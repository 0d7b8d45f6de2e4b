#!/usr/bin/env bash
# Renders the planner's icon into the PNG sizes it ships, so that it needs no SVG support at run
# time. Needs rsvg-convert (Debian package librsvg2-bin); run after editing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128; do
    rsvg-convert --width "$size" --height "$size" morvane-planner.svg --output "morvane-planner-$size.png"
done
