#!/usr/bin/env bash
# Checks the built package's control data and files, then unpacks it into a scratch root
# and starts the programs from there.
# Usage: debian_package_test.sh PACKAGE_DIR ESTIMATOR
source "$(dirname "$0")/common.sh"
package_dir=$1 estimator=$2
shopt -s nullglob
packages=("$package_dir"/*.deb)
[ ${#packages[@]} -eq 1 ] || { fail "expected one package in $package_dir, found ${#packages[@]}"; finish; }
package=${packages[0]}
version=$("$estimator" --version | awk '{print $2}')

field() { dpkg-deb --field "$package" "$1"; }
expect_equal "Package" "$(field Package)" "morvane"
expect_equal "Version" "$(field Version)" "$version"
expect_equal "Section" "$(field Section)" "utils"
expect_equal "Priority" "$(field Priority)" "optional"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long description"

# Depends comes from the libraries the programs link: the widget toolkit, the planner's charts
# and printing, and the C/C++ run time, nothing the build or the tests alone use.
depends=$(field Depends)
depended=$(sed 's/([^)]*)//g' <<<"$depends" | tr ',|' '\n\n' | tr -d ' ')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 libqt6printsupport6; do
    grep -qxF "$library" <<<"$depended" || fail "Depends lacks $library: $depends"
done
for unwanted in gtest libqt6test6 libx11 cli11 nlohmann; do
    ! grep -qF "$unwanted" <<<"$depended" || fail "Depends names $unwanted: $depends"
done

[[ $(field Recommends) == *fonts-wqy-microhei* ]] || fail "Recommends no font for the Chinese captions"

expect_equal "conffiles" "$(dpkg-deb --info "$package" conffiles)" "/etc/morvane/Config.ini"

root=$package_dir/root
rm -rf "$root"
dpkg -x "$package" "$root"
for program in morvane morvane-estimate morvane-planner; do
    expect_equal "/usr/bin/$program" "$(readlink "$root/usr/bin/$program" || true)" "../lib/morvane/$program"
done
expect_equal "/usr/lib/morvane/Config.ini" "$(readlink "$root/usr/lib/morvane/Config.ini" || true)" \
    "/etc/morvane/Config.ini"
[ -f "$root/etc/morvane/Config.ini" ] || fail "no /etc/morvane/Config.ini"
[ -f "$root/usr/lib/morvane/English.lang" ] || fail "no English.lang in /usr/lib/morvane"
for page in morvane morvane-estimate morvane-planner; do
    gzip -t "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null || fail "no compressed manual page $page(1)"
done
head -n1 "$root/usr/share/doc/morvane/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable"
[ -f "$root/usr/share/bash-completion/completions/morvane-estimate" ] || fail "no bash completion"
for app in org.morvane.Morvane org.morvane.Planner; do
    [ -f "$root/usr/share/applications/$app.desktop" ] || fail "no desktop entry $app"
done
[ -f "$root/usr/share/mime/packages/morvane-site.xml" ] || fail "no MIME type for site documents"
# Each metainfo, its desktop entry and icon as a software centre finds them together.
tree_check=$(appstreamcli validate-tree --no-net "$root" 2>&1) || fail "appstreamcli validate-tree: $tree_check"

# The programs start from the unpacked tree.
expect_equal "unpacked estimator's figure" "$("$root/usr/bin/morvane-estimate" --fps 25 --days 1)" \
    "$("$estimator" --fps 25 --days 1)"
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/morvane" --version 2>&1) ||
    fail "morvane --version failed: $shown"
expect_equal "morvane --version" "$shown" "morvane $version"
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/morvane-planner" --version 2>&1) ||
    fail "morvane-planner --version failed: $shown"
expect_equal "morvane-planner --version" "$shown" "morvane-planner $version"
# The packaged planner makes a site's report in a script, with what the package depends on.
"$estimator" --fps 25 --cameras 4 --days 30 --disk 4TB --write-site "$package_dir/site.morvane" ||
    fail "the estimator wrote no site"
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/morvane-planner" \
    --export-pdf "$package_dir/site.pdf" "$package_dir/site.morvane" 2>&1) ||
    fail "morvane-planner --export-pdf failed: $shown"
expect_equal "the packaged planner's report begins" "$(head -c 5 "$package_dir/site.pdf" 2>/dev/null)" "%PDF-"
finish
