#!/usr/bin/env bash
# Renders the pictures of the README and docs/ without a display, with the English texts shipped
# beside the programs, on Qt's offscreen platform:
#   docs/screenshot.png      the calculator after a calculation
#   docs/planner.png         the site planner with docs/example-site.morvane open
#   docs/planner-report.png  the first page of that site's report
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/prepare.sh
start_log screenshot
install_packages tools/packages-run.txt tools/packages-test.txt
configure -DMORVANE_BUILD_GUI=ON
build_targets "the screenshot tools" morvane-screenshot morvane-planner-screenshot morvane-planner \
    morvane_language_files
mkdir -p docs
export QT_QPA_PLATFORM=offscreen
# The planner as it first starts, whatever window, units or language this user left it with.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
build/bin/morvane-screenshot docs/screenshot.png
build/bin/morvane-planner-screenshot docs/planner.png docs/example-site.morvane
report=$(mktemp --suffix=.pdf)
trap 'rm -rf "$report" "${report%.pdf}.png" "$XDG_CONFIG_HOME"' EXIT
build/bin/morvane-planner --export-pdf "$report" docs/example-site.morvane
pdftoppm -png -r 80 -singlefile "$report" "${report%.pdf}"
mv "${report%.pdf}.png" docs/planner-report.png
echo "Wrote docs/screenshot.png, docs/planner.png and docs/planner-report.png"
