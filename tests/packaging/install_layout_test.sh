#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks the layout a user and the programs
# rely on: programs and language files in lib/morvane, links in bin, the settings under etc, and
# the desktop's, the manual's and the shell's files.
# Usage: install_layout_test.sh BUILD_DIR SCRATCH_DIR
source "$(dirname "$0")/common.sh"
build=$1 scratch=$2
prefix=$scratch/prefix
rm -rf "$scratch"
mkdir -p "$scratch"

install_log=$scratch/install.log
cmake --install "$build" --prefix "$prefix" >"$install_log" 2>&1 || {
    cat "$install_log" >&2
    fail "cmake --install failed"
    finish
}
program_dir=$prefix/lib/morvane

for program in morvane morvane-estimate morvane-planner; do
    link=$prefix/bin/$program
    expect_equal "bin/$program link" "$(readlink "$link" || true)" "../lib/morvane/$program"
    [ -x "$program_dir/$program" ] && [ ! -L "$program_dir/$program" ] ||
        fail "lib/morvane/$program is not an installed program"
    # No empty or relative search-path entry: those make the loader look in the current folder.
    search_path=$(readelf -d "$program_dir/$program" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]/\2/p')
    if [ -n "$search_path" ]; then
        IFS=: read -ra entries <<<"$search_path:"
        for entry in "${entries[@]}"; do
            [[ $entry == /* || $entry == '$ORIGIN'* ]] ||
                fail "$program has the library search path '$search_path'"
        done
    fi
done

for language in "$build"/bin/*.lang; do
    name=$(basename "$language")
    cmp -s "$language" "$program_dir/$name" || fail "$name is not installed in lib/morvane"
done

settings=$prefix/etc/morvane/Config.ini
[ -f "$settings" ] && [ ! -L "$settings" ] || fail "etc/morvane/Config.ini is not a file"
expect_equal "lib/morvane/Config.ini link" "$(readlink "$program_dir/Config.ini" || true)" \
    "../../etc/morvane/Config.ini"
cmp -s "$program_dir/Config.ini" "$build/bin/Config.ini" ||
    fail "lib/morvane/Config.ini does not lead to the shipped settings"

expect_equal "installed estimator's figure" "$("$prefix/bin/morvane-estimate" --fps 25 --days 1)" \
    "$("$build/bin/morvane-estimate" --fps 25 --days 1)"

# Started through its link without a display, the planner writes a site's report.
site=$scratch/depot.morvane
"$prefix/bin/morvane-estimate" --resolution 1080P --fps 25 --cameras 8 --days 30 --disk 8TB --disks 4 \
    --raid 5 --write-site "$site" >/dev/null || fail "the installed estimator wrote no site"
report=$scratch/depot.pdf
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$prefix/bin/morvane-planner" --export-pdf "$report" "$site" 2>&1) ||
    fail "the installed planner's --export-pdf failed: $shown"
expect_equal "the installed planner's report begins" "$(head -c 5 "$report" 2>/dev/null)" "%PDF-"

# The administrator's choice survives installing again.
printf '[themes]\nSolution=German\n' >"$settings"
cmake --install "$build" --prefix "$prefix" >"$install_log" 2>&1 || fail "installing again failed"
grep -q '^Solution=German' "$settings" || fail "installing again overwrote the edited settings file"

# Started through its link in bin, the calculator takes its language from the settings under
# etc/ and the language file in lib/morvane: it finds its folder by following the link.
printf '[String]\nVelnor.Title=Installed probe title\n' >"$program_dir/Probe.lang"
printf '[themes]\nSolution=Probe\n' >"$settings"
display_file=$scratch/display
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
program_pids=()
stop_processes() {
    [ ${#program_pids[@]} -eq 0 ] || kill "${program_pids[@]}" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
}
trap stop_processes EXIT
# Prints the id of the first window whose title matches the pattern, waiting up to ten seconds.
window_named() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --name "$1" 2>/dev/null | head -n1) && [ -n "$id" ] && echo "$id" && return 0
        sleep 0.1
    done
    return 1
}
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
if [ -s "$display_file" ]; then
    export DISPLAY=:$(head -n1 "$display_file")
    "$prefix/bin/morvane" >/dev/null 2>&1 &
    program_pids+=($!)
    title_shown=no
    window_named '^Installed probe title$' >/dev/null && title_shown=yes
    expect_equal "the installed calculator's caption from Probe.lang" "$title_shown" yes

    # The planner opens the site it is given, its title in English where the language file has
    # none, under the window class its desktop entry names.
    "$prefix/bin/morvane-planner" "$site" >/dev/null 2>&1 &
    program_pids+=($!)
    planner_window=$(window_named '^depot\.morvane .*Morvane Site Planner$' || true)
    if [ -n "$planner_window" ]; then
        window_class=$(xprop -id "$planner_window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
        expect_equal "the planner's window class" "$window_class" \
            "$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/org.morvane.Planner.desktop")"
    else
        fail "the installed planner shows no window for depot.morvane"
    fi
    unset DISPLAY
else
    fail "Xvfb did not start"
fi
stop_processes
trap - EXIT

# The desktop, the manual and the shell find their files where they look.
for app in org.morvane.Morvane org.morvane.Planner; do
    for size in 16x16 32x32 48x48 64x64 128x128; do
        [ -f "$prefix/share/icons/hicolor/$size/apps/$app.png" ] || fail "no $size icon of $app"
    done
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$app.svg" ] || fail "no scalable icon of $app"
    [ -f "$prefix/share/applications/$app.desktop" ] || fail "no desktop entry of $app"
    [ -f "$prefix/share/metainfo/$app.metainfo.xml" ] || fail "no metainfo of $app"
done
[ -f "$prefix/share/mime/packages/morvane-site.xml" ] || fail "no MIME type for site documents"
for page in morvane morvane-estimate morvane-planner; do
    found=$(MANPATH=$prefix/share/man man -w "$page" 2>/dev/null || true)
    expect_equal "man -w $page" "$found" "$prefix/share/man/man1/$page.1.gz"
done
loaded=$(XDG_DATA_DIRS=$prefix/share bash -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion morvane-estimate && complete -p morvane-estimate' 2>&1 || true)
[[ $loaded == *"_morvane_estimate morvane-estimate"* ]] ||
    fail "bash-completion does not load the installed completion: $loaded"
finish
