#!/usr/bin/env bash
# Runs the estimator examples of the README and of the pages it links to, and compares what they
# print with what the page shows, so that the documentation stays true as the estimator changes.
# The pages run in the order given, in one folder, so a page may use a file an earlier one wrote.
# A code block introduced by a line ending in `FILE`: is written to FILE first. A shown line
# ending in "...}" is a cut JSON object: the output must start as it does. Commands with a comment
# show a variant of a file and are not run.
# Usage: readme_examples_test.sh ESTIMATOR PAGE...
source "$(dirname "$0")/common.sh"
estimator=$1
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
PATH="$(cd "$(dirname "$estimator")" && pwd):$PATH"

# Compares the output of the command with the lines shown after it.
check() {
    local command=$1 shown=$2
    [[ -z $command ]] && return
    if [[ $command == *"#"* ]]; then
        return
    fi
    if [[ $command == 'echo $?' ]]; then
        expect_equal "$page: status of '$previous'" "$status" "$shown"
        return
    fi
    local output
    set +e
    output=$(cd "$work" && bash -c "$command" 2>&1)
    status=$?
    set -e
    previous=$command
    ran=$((ran + 1))
    if [[ $shown == *"...}" ]]; then
        [[ $output == "${shown%...\}}"* ]] || fail "$page: '$command' printed '$output', not '$shown'"
    else
        expect_equal "$page: '$command'" "$output" "$shown"
    fi
}

# Checks the examples of one page.
check_page() {
    local page=$1
    local inside=false introduced= file= command= shown=
    while IFS= read -r line; do
        if [[ $line == '```'* ]]; then
            if $inside; then
                check "$command" "$shown"
                [[ -n $file ]] && printf '%s' "$shown" >"$work/$file"
                inside=false command= shown= file=
            else
                inside=true
                [[ $introduced =~ \`([A-Za-z0-9._-]+)\`:$ ]] && file=${BASH_REMATCH[1]}
            fi
            continue
        fi
        if ! $inside; then
            [[ -n $line ]] && introduced=$line
            continue
        fi
        if [[ -n $file ]]; then
            # A sentence ending in `word`: before an example would make its commands a file.
            [[ -z $shown && $line == '$ '* ]] && fail "$page: the example '$line' is read as the file $file"
            shown+=$line$'\n'
        elif [[ $line == '$ '* ]]; then
            check "$command" "$shown"
            command=${line#\$ } shown=
        elif [[ -n $command && $command == *'\' ]]; then
            command=${command%\\}${line}
        elif [[ -n $command ]]; then
            shown+=${shown:+$'\n'}$line
        fi
    done <"$page"
    $inside && fail "$page: a code block is not closed"
    return 0
}

ran=0 status=0 previous=
[ "$#" -ge 1 ] || fail "no page given"
for page in "$@"; do
    before=$ran
    check_page "$page"
    echo "$page: $((ran - before)) examples"
done

[ "$ran" -ge 10 ] || fail "only $ran examples found in $*"
finish
