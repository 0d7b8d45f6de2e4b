# bash completion for morvane-estimate                     -*- shell-script -*-
# Option names, and which of them take a value, come from --help and list values from --list,
# so new options and entries complete without editing this file.

# Prints the values of one section of `morvane-estimate --list`: the section starts at the
# line beginning with $2, and field $3 of each indented line is a value (resolutions give
# their name, the part before the parenthesis).
_morvane_estimate_list_values()
{
    local command=$1 heading=$2 field=$3
    "$command" --list 2>/dev/null | awk -v heading="$heading" -v field="$field" '
        /^[^ ]/ { inside = (index($0, heading) == 1); next }
        inside && $1 != "row" {
            value = $field
            sub(/\(.*/, "", value)
            if (value != "") print value
        }'
}

# Sets COMPREPLY to the words that start with $1, in any case, as the estimator takes
# values in any case.
_morvane_estimate_matching()
{
    local prefix=${1,,} word
    shift
    COMPREPLY=()
    for word in "$@"; do
        [[ ${word,,} == "$prefix"* ]] && COMPREPLY+=("$word")
    done
}

_morvane_estimate()
{
    local cur prev words cword split
    _init_completion -s || return

    local command=${words[0]}
    case $prev in
        --standard | --codec | --resolution | --quality)
            # The section of --list that holds the option's values, and the field of each line.
            local -A sections=(
                [--standard]='Video standards:1' [--codec]='Codecs:1'
                [--resolution]='Resolutions:2' [--quality]='Qualities:2'
            )
            local section=${sections[$prev]}
            _morvane_estimate_matching "$cur" \
                $(_morvane_estimate_list_values "$command" "${section%:*}" "${section##*:}")
            return
            ;;
        --raid | --scene)
            # The line of --list that gives the option's values after its name.
            local -A lines=([--raid]='RAID levels (--raid):' [--scene]='Scenes (--scene):')
            local line=${lines[$prev]}
            _morvane_estimate_matching "$cur" \
                $("$command" --list 2>/dev/null | sed -n "s/^${line//[()]/.}//p")
            return
            ;;
        --plan)
            _filedir '@(csv|json)'
            return
            ;;
        --site)
            _filedir morvane
            return
            ;;
        --write-site)
            _filedir
            return
            ;;
        -h | --help | --version)
            return
            ;;
    esac
    # Any other option whose --help line names a value after it takes a number or a size:
    # nothing sensible to offer. The help is read whole first: grep -q leaving a pipe early would
    # make the estimator's write fail, and a shell with pipefail take the line as not found.
    local help
    help=$("$command" --help 2>/dev/null)
    if [[ $prev == --* ]] && grep -qE -- "^  $prev [^ ]" <<<"$help"; then
        return
    fi
    $split && return

    if [[ $cur == -* || -z $cur ]]; then
        local options
        options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    fi
} &&
    complete -F _morvane_estimate morvane-estimate

# ex: filetype=sh
