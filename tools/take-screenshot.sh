#!/usr/bin/env bash
# Renders the calculator after a calculation to docs/screenshot.png. Needs no display: the
# dialog is drawn on Qt's offscreen platform, with the English texts shipped beside the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/prepare.sh
start_log screenshot
install_packages tools/packages-run.txt
configure -DMORVANE_BUILD_GUI=ON
build_targets "the screenshot tool" morvane-screenshot morvane_language_files
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/bin/morvane-screenshot docs/screenshot.png
echo "Wrote docs/screenshot.png"
