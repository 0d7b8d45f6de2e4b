#!/usr/bin/env bash
# Runs the estimator examples of the README and compares what they print with what the README
# shows, so that the README stays true as the estimator changes. A code block introduced by a
# line ending in `FILE`: is written to FILE first. A shown line ending in "...}" is a cut JSON
# object: the output must start as it does. Commands with a comment show a variant of a file and
# are not run.
# Usage: readme_examples_test.sh README ESTIMATOR
source "$(dirname "$0")/common.sh"
readme=$1 estimator=$2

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
        expect_equal "status of '$previous'" "$status" "$shown"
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
        [[ $output == "${shown%...\}}"* ]] || fail "'$command' printed '$output', not '$shown'"
    else
        expect_equal "'$command'" "$output" "$shown"
    fi
}

ran=0 status=0 previous=
inside=false introduced= file= command= shown=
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
        [[ -z $shown && $line == '$ '* ]] && fail "the example '$line' is read as the file $file"
        shown+=$line$'\n'
    elif [[ $line == '$ '* ]]; then
        check "$command" "$shown"
        command=${line#\$ } shown=
    elif [[ -n $command && $command == *'\' ]]; then
        command=${command%\\}${line}
    elif [[ -n $command ]]; then
        shown+=${shown:+$'\n'}$line
    fi
done <"$readme"

[ "$ran" -ge 10 ] || fail "only $ran examples found in $readme"
finish
