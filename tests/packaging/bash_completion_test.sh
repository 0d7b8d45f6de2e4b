#!/usr/bin/env bash
# Sources the completion as bash-completion would and asks it what a user pressing Tab
# after each command line gets.
# Usage: bash_completion_test.sh COMPLETION_FILE ESTIMATOR
source "$(dirname "$0")/common.sh"
completion=$1 estimator=$2

# bash-completion expects an interactive-like shell without nounset.
set +u
source /usr/share/bash-completion/bash_completion
source "$completion"
PATH="$(cd "$(dirname "$estimator")" && pwd):$PATH"

complete -p morvane-estimate >/dev/null 2>&1 || fail "no completion registered for morvane-estimate"

# Splits the line the way readline does (= is a word of its own) and prints the sorted
# candidates on one line.
candidates() {
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMP_WORDS=()
    local word
    for word in $line; do
        if [[ $word == *=* ]]; then
            COMP_WORDS+=("${word%%=*}" "=" "${word#*=}")
        else
            COMP_WORDS+=("$word")
        fi
    done
    [[ $line == *" " || $line == *"=" ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _morvane_estimate morvane-estimate "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

while IFS='|' read -r line expected; do
    expect_equal "completions of '$line'" "$(candidates "$line")" "$expected"
done <<'CASES'
morvane-estimate --st|--standard
morvane-estimate --standard |NTSC PAL
morvane-estimate --standard=N|NTSC
morvane-estimate --codec H265|H265 H265+
morvane-estimate --resolution 108|1080N 1080P
morvane-estimate --resolution 4K|4K 4K_N
morvane-estimate --standard NTSC --resolution q|QCIF QQVGA QVGA
morvane-estimate --quality Wor|Worse Worst
morvane-estimate --quality |Better Excellent General Good Worse Worst
morvane-estimate --fps |
morvane-estimate --days 3 --j|--json
morvane-estimate --hours|--hours --hours-per-day
morvane-estimate --raid |0 1 10 5 6
morvane-estimate --disk 8TB --disks 4 --raid 1|1 10
morvane-estimate --motion |
CASES

# File names, in a folder of their own: a site is read from *.morvane, written anywhere.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/sites"
touch "$folder/depot.morvane" "$folder/depot.csv" "$folder/notes.txt"
while IFS='|' read -r line expected; do
    expect_equal "completions of '$line'" "$(cd "$folder" && candidates "$line")" "$expected"
done <<'CASES'
morvane-estimate --site |depot.morvane sites
morvane-estimate --site=d|depot.morvane
morvane-estimate --plan |depot.csv sites
morvane-estimate --write-site |depot.csv depot.morvane notes.txt sites
morvane-estimate --plan site.csv --write-site n|notes.txt
morvane-estimate --retention-days |
morvane-estimate --bitrate |
CASES

# Every option whose value is a number or a size, as --help writes it, completes to nothing, so
# that a new one needs no edit of the completion; the others have their lists or file names.
listed=" --standard --codec --resolution --quality --raid --scene --plan --site --write-site "
for option in $("$estimator" --help | sed -nE 's/^  (--[a-z][a-z-]*) [^ ].*/\1/p'); do
    [[ $listed == *" $option "* ]] && continue
    expect_equal "completions of 'morvane-estimate $option '" \
        "$(candidates "morvane-estimate $option ")" ""
done

# Every option the estimator offers is completed, so none is forgotten as options grow.
offered=" $(candidates 'morvane-estimate --') "
for option in $("$estimator" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    [[ $offered == *" $option "* ]] || fail "'morvane-estimate --' does not offer $option"
done
finish
