#!/usr/bin/env bash
# Writes a few hundred hostile site documents and plans into OUT: markup, control and direction
# characters in every text, names and counts at and past every limit, deep nesting, duplicate
# keys, odd encodings, numbers at and past every range, many groups and recorders. The same
# documents every time; tools/try-hostile-documents.sh runs the programs over them.
#
#   tools/hostile-documents.sh OUT
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 OUT" >&2
    exit 2
fi
out=$1
rm -rf "$out"
mkdir -p "$out"
cd "$out"

n=0
# Sets file to the next document's file name, numbered, from what it holds.
next() {
    n=$((n + 1))
    local what=${1//[\/\"]/_}
    file=$(printf '%03d-%s' "$n" "$what")
}
# Writes one document from its text.
doc() {
    next "$1"
    printf '%s\n' "$2" >"$file"
}
# A site of the given groups and recorders (JSON array contents), and optional site keys.
site() {
    printf '{"morvane_site": 1%s, "retention_days": 30, "groups": [%s], "recorders": [%s]}' \
        "${3:+, $3}" "$1" "$2"
}
group='"cameras": 2, "resolution": "1080P", "quality": "Good", "fps": 25'
recorder='"disk": "8TB", "disks": 4, "raid": 5'
# A group recording on recorder r, with extra keys.
g() { printf '{%s, "recorder": "r"%s}' "$group" "${1:+, $1}"; }
r() { printf '{"name": "r", %s%s}' "$recorder" "${1:+, $1}"; }
# count copies of text.
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }

# --- Markup in every text -------------------------------------------------------------------
markups=(
    '<img src=\"/dev/zero\">'
    '<img src=/dev/zero>'
    '<img src=\"/tmp/fifo\">'
    '<img src=\"file:///etc/passwd\" width=9999>'
    '<a href=\"file:///etc/passwd\">click</a>'
    '<a href=\"http://example.invalid/\">x</a>'
    '<b>bold</b><i>it</i>'
    '&lt;b&gt;entity&amp;&#60;&#x3c;'
    '<qt>rich</qt>'
    '<html><body><h1>big</h1></body></html>'
    '<table><tr><td>cell</td></tr></table>'
    '<style>*{font-size:9999px}</style>'
    '<font size=\"99\">f</font>'
    '<span style=\"font-size:4000pt\">s</span>'
    '<!-- c --><br><hr>'
    '<script>alert(1)</script>'
    '&nbsp;&#0;&#xffff;'
    '=1+2'
    '+cmd|x'
    '@SUM(1+1)'
    '-2+3'
    "'quoted"
    '%s%n%x'
    '\\u003cimg src=x\\u003e'
)
for i in "${!markups[@]}"; do
    m=${markups[$i]}
    doc "markup-$i-group.morvane" "$(site "$(g "\"name\": \"$m\"")" "$(r)")"
    doc "markup-$i-recorder.morvane" \
        "$(site "{$group, \"recorder\": \"$m\"}" "{\"name\": \"$m\", $recorder}")"
    doc "markup-$i-site.morvane" "$(site "$(g)" "$(r)" "\"name\": \"$m\"")"
    doc "markup-$i-refused.morvane" "$(site "{$group, \"recorder\": \"$m\"}" "$(r)")"
    doc "markup-$i-disk.morvane" "$(site "$(g)" "{\"name\": \"r\", \"disk\": \"$m\"}")"
done
# Markup in plans, CSV and JSON.
doc "markup-plan.csv" "$(printf 'name,cameras\n<img src="/dev/zero">,1\n"<a href=""x"">y</a>",2\n=1+2,3\n')"
doc "markup.plan.json" '[{"name": "<img src=\"/dev/zero\">", "cameras": 1}]'

# --- Control, direction and invisible characters --------------------------------------------
for code in 0000 0001 0007 0008 0009 000a 000d 001b 001f 007f 0085 00a0 00ad 061c 200b 200e \
    200f 2028 2029 202a 202b 202c 202d 202e 2066 2067 2068 2069 feff fffe fffd d800 dc00; do
    doc "control-$code-group.morvane" "$(site "$(g "\"name\": \"a\\u${code}b\"")" "$(r)")"
    doc "control-$code-site.morvane" "$(site "$(g)" "$(r)" "\"name\": \"a\\u${code}b\"")"
done
doc "control-raw-bytes.morvane" "$(site "$(g "\"name\": \"a$(printf '\x01\x1b[31m\x7f')b\"")" "$(r)")"
doc "control-raw-bidi.morvane" "$(site "$(g "\"name\": \"a$(printf '\xe2\x80\xae')b\"")" "$(r)")"
doc "control-surrogate-pair.morvane" "$(site "$(g "\"name\": \"\\ud83d\\udcf7 cam\"")" "$(r)")"
doc "control-swapped-pair.morvane" "$(site "$(g "\"name\": \"\\udcf7\\ud83d\"")" "$(r)")"
doc "control-combining-marks.morvane" \
    "$(site "$(g "\"name\": \"e$(printf '\xcc\x81%.0s' {1..63})\"")" "$(r)")"

# --- Names and sizes at and past their limits -----------------------------------------------
for length in 63 64 65 200 30000; do
    name=$(repeat a "$length")
    doc "long-$length-group.morvane" "$(site "$(g "\"name\": \"$name\"")" "$(r)")"
    doc "long-$length-recorder.morvane" \
        "$(site "{$group, \"recorder\": \"$name\"}" "{\"name\": \"$name\", $recorder}")"
    doc "long-$length-site.morvane" "$(site "$(g)" "$(r)" "\"name\": \"$name\"")"
done
wide=$(printf '\xf0\x9f\x93\xb7%.0s' {1..64})
doc "long-64-four-byte.morvane" "$(site "$(g "\"name\": \"$wide\"")" "{\"name\": \"$wide\", $recorder}" "\"name\": \"$wide\"")"
doc "long-65-four-byte.morvane" "$(site "$(g "\"name\": \"${wide}x\"")" "$(r)")"
doc "long-64-escaped-pairs.morvane" "$(site "$(g "\"name\": \"$(printf '\\ud83d\\udcf7%.0s' {1..64})\"")" "$(r)")"
doc "long-64-accents.morvane" "$(site "$(g "\"name\": \"$(printf 'e\xcc\x81%.0s' {1..32})\"")" "$(r)")"
doc "long-disk-32.morvane" "$(site "$(g)" "{\"name\": \"r\", \"disk\": \"$(repeat 0 29)1TB\"}")"
doc "long-disk-33.morvane" "$(site "$(g)" "{\"name\": \"r\", \"disk\": \"$(repeat 0 30)1TB\"}")"
doc "long-disk-spaces.morvane" "$(site "$(g)" "{\"name\": \"r\", \"disk\": \"$(repeat ' ' 40)8TB\"}")"
huge=$(repeat a 2000000)
doc "long-2M-group-name.morvane" "$(site "$(g "\"name\": \"$huge\"")" "$(r)")"
doc "long-2M-recorder-name.morvane" "$(site "{$group, \"recorder\": \"$huge\"}" "$(r)")"
doc "long-2M-escapes.morvane" "$(site "$(g "\"name\": \"$(repeat u 200000 | sed 's/u/\\u003c/g')\"")" "$(r)")"
doc "long-2M-digits.morvane" "$(site "$(g "\"audio\": $(repeat 9 2000000)")" "$(r)")"
doc "long-2M-spaces.morvane" "$(repeat ' ' 2000000)$(site "$(g)" "$(r)")"
unset huge

# --- Numbers at and past every range --------------------------------------------------------
# Each row is "key|values kept|values refused", values as JSON without spaces.
numbers=(
    'cameras|1 100000 "100000"|0 100001 -1 1.5 1e2 "01" "" true [1] {} 99999999999999999999 -0 0x10'
    'fps|1 25|26 0 -25 25.0'
    'gap|2 12|1 13 0'
    'hours_per_day|1 24|0 25 24.5'
    'motion|1 100 "100%"|0 101 "101%"'
    'audio|0 1024|1025 -1 1e3'
    'resolution|0 "4K" "1080P"|"9K" 99 -1'
    'quality|0 5 "Excellent"|6 "Genral"'
    'standard|"PAL" "ntsc"|"SECAM" 1'
    'codec|"H265+" "h264"|"H266" 3'
)
recorders=(
    'disks|1 1000|0 1001 -1'
    'hot_spares|0 100|101 -1'
    'reserve|0 50|51 -1 50.5'
    'max_mbps|0.001 100000 "0.5"|0 0.0009 100000.001 1e6'
    'raid|0 1 5 6 10|2 3 11 "RAID5"'
    'disk|"1000PB" "7.3TiB" "1kB"|"0TB" "8" "-1TB" "1e3TB" "99999999999999999999PB" 8'
)
# A site whose one group, or one recorder, has key $1 set to $2.
group_with() {
    local fields="\"$1\": $2" pair
    for pair in cameras:2 resolution:3 quality:3 fps:12; do
        [[ ${pair%%:*} == "$1" ]] || fields+=", \"${pair%%:*}\": ${pair#*:}"
    done
    site "{$fields, \"recorder\": \"r\"}" "$(r)"
}
recorder_with() {
    local base='"name": "r", "disk": "4TB", "disks": 1000'
    [[ $1 == disk ]] && base='"name": "r"'
    site "$(g)" "{$base, \"$1\": $2}"
}
# A document by the function $1 for each value of each row after it.
range_documents() {
    local make=$1 row key rest kind values value i
    shift
    for row in "$@"; do
        key=${row%%|*}
        rest=${row#*|}
        for kind in kept refused; do
            values=${rest%%|*}
            [[ $kind == refused ]] && values=${rest#*|}
            i=0
            for value in $values; do
                i=$((i + 1))
                doc "range-$key-$kind-$i.morvane" "$("$make" "$key" "$value")"
            done
        done
    done
}
set -f  # values such as [1] are not file names
range_documents group_with "${numbers[@]}"
range_documents recorder_with "${recorders[@]}"
for value in 0.001 1000 '"1000"' 0.0001 1000.001 0 -1 1e-3 '"4.5Mbit/s"'; do
    doc "range-bitrate-$value.morvane" "$(site "{\"cameras\": 1, \"bitrate\": $value, \"recorder\": \"r\"}" "$(r)")"
done
set +f
for days in 1 3650 '"30"' null 0 3651 -1 1.5 99999999999; do
    doc "range-retention-$days.morvane" \
        "$(printf '{"morvane_site": 1, "retention_days": %s, "groups": [%s], "recorders": [%s]}' "$days" "$(g)" "$(r)")"
done
for version in 1 '"1"' 1.0 2 0 -1 9999999999 99999999999999999999999 '"newer"' null; do
    doc "version-$version.morvane" "{\"morvane_site\": $version, \"groups\": [$(g)], \"recorders\": [$(r)]}"
done
doc "units-binary.morvane" "$(site "$(g)" "$(r)" '"units": "binary"')"
doc "units-odd.morvane" "$(site "$(g)" "$(r)" '"units": "<b>metric</b>"')"

# --- Structure: nesting, duplicates, truncation, trailing text ------------------------------
for depth in 100 10000 200000; do
    doc "nesting-array-$depth.morvane" "{\"morvane_site\": 1, \"groups\": $(repeat '[' "$depth")$(repeat ']' "$depth")}"
    doc "nesting-object-$depth.morvane" "{\"morvane_site\": 1, \"name\": $(repeat '{' "$depth")}"
    doc "nesting-unclosed-$depth.plan.json" "$(repeat '[' "$depth")"
done
doc "duplicate-site-key.morvane" "{\"morvane_site\": 1, \"morvane_site\": 1, \"groups\": []}"
doc "duplicate-site-key-case.morvane" "{\"morvane_site\": 1, \"GROUPS\": [], \"groups\": []}"
doc "duplicate-group-key.morvane" "$(site "$(g '"fps": 12')" "$(r)")"
doc "duplicate-recorder-key.morvane" "$(site "$(g)" "$(r '"Disks": 2')")"
doc "duplicate-recorder-name.morvane" "$(site "$(g)" "$(r), $(r)")"
doc "duplicate-recorder-name-case.morvane" "$(site "$(g)" "$(r), {\"name\": \"R\", $recorder}")"
doc "unknown-key.morvane" "$(site "$(g '"<img src=/dev/zero>": 1')" "$(r)")"
doc "unknown-site-key.morvane" "$(site "$(g)" "$(r)" '"<a href=x>y</a>": 1')"
doc "empty.morvane" ""
doc "whitespace.morvane" "$(printf ' \t\r\n\f\v')"
doc "null.morvane" "null"
doc "array.morvane" "[]"
doc "string.morvane" '"morvane_site"'
doc "trailing-text.morvane" "$(site "$(g)" "$(r)") <b>"
doc "two-documents.morvane" "$(site "$(g)" "$(r)")$(site "$(g)" "$(r)")"
doc "comment.morvane" "// <b>\n$(site "$(g)" "$(r)")"
next "nul-inside.morvane"; site "$(g)" "$(r)" | sed 's/"r"/"r\x00"/' >"$file"
doc "escaped-nul.morvane" "$(site "$(g "\"name\": \"a\\u0000b\"")" "$(r)")"
doc "bad-escape.morvane" "$(site "$(g "\"name\": \"a\\qb\"")" "$(r)")"
doc "group-not-object.morvane" "$(site '1, "x", null, []' "$(r)")"
doc "recorder-not-object.morvane" "$(site "$(g)" '1')"
full=$(site "$(g "\"name\": \"Gate\"")" "$(r '"hot_spares": 1, "reserve": 5, "max_mbps": 100')" '"name": "Depot"')
for cut in 1 2 15 16 40 80 120 160 200; do
    doc "truncated-$cut.morvane" "${full:0:$cut}"
done

# --- Encodings ------------------------------------------------------------------------------
plain=$(site "$(g "\"name\": \"Café 東京 📷\"")" "$(r)" '"name": "Ünïcode"')
encode() { printf '%s' "$plain" | iconv -f UTF-8 -t "$1"; }
next "utf8-bom.morvane"; { printf '\xef\xbb\xbf'; printf '%s' "$plain"; } >"$file"
next "utf16-bom.morvane"; encode UTF-16 >"$file"
next "utf16le-no-bom.morvane"; encode UTF-16LE >"$file"
next "utf16be-bom.morvane"; { printf '\xfe\xff'; encode UTF-16BE; } >"$file"
next "utf32le-bom.morvane"; { printf '\xff\xfe\x00\x00'; encode UTF-32LE; } >"$file"
next "utf32be-bom.morvane"; { printf '\x00\x00\xfe\xff'; encode UTF-32BE; } >"$file"
next "utf32le-no-bom.morvane"; encode UTF-32LE >"$file"
next "utf16-odd-length.morvane"; { printf '\xff\xfe'; encode UTF-16LE | head -c 51; } >"$file"
next "two-boms.morvane"; printf '\xef\xbb\xbf\xef\xbb\xbf%s' "$plain" >"$file"
next "latin1.morvane"; printf '%s' "$plain" | iconv -f UTF-8 -t LATIN1//TRANSLIT >"$file" || true
for bytes in '\xff' '\xc0\xaf' '\xe0\x80\xaf' '\xed\xa0\x80' '\xf4\x90\x80\x80' '\x80' '\xc3' \
    '\xe2\x82' '\xf0\x9f\x93' '\xf8\x88\x80\x80\x80' '\xfe'; do
    what=invalid-utf8-$(printf '%s' "$bytes" | tr -d '\\')
    next "$what.morvane"
    site "$(g "\"name\": \"a$(printf "$bytes")b\"")" "$(r)" >"$file"
    next "$what.csv"
    printf 'name,cameras\na%bb,1\n' "$bytes" >"$file"
done
next "no-final-brace.morvane"; site "$(g)" "$(r)" | head -c -1 >"$file"
next "carriage-returns.morvane"; site "$(g)" "$(r)" | tr -d '\n' | sed 's/ /\r/g' >"$file"

# --- Many groups and recorders, and the chart's colours -------------------------------------
groups_on() {  # count groups, group i on recorder r(i mod recorders)
    local count=$1 recorders=$2 i
    for ((i = 0; i < count; i++)); do
        ((i > 0)) && printf ', '
        printf '{"name": "g%d", "cameras": 1, "bitrate": 1, "recorder": "r%d"}' "$i" $((i % recorders))
    done
}
recorders_named() {
    local count=$1 i
    for ((i = 0; i < count; i++)); do
        ((i > 0)) && printf ', '
        printf '{"name": "r%d", "disk": "1TB"}' "$i"
    done
}
for count in 7 8 9 12 13; do
    doc "chart-$count-groups.morvane" "$(site "$(groups_on "$count" 1)" "$(recorders_named 1)")"
    doc "chart-$count-recorders.morvane" "$(site "$(groups_on "$count" "$count")" "$(recorders_named "$count")")"
done
doc "chart-8-long-names.morvane" "$(site "$(groups_on 8 1 | sed "s/\"g\([0-9]\)\"/\"$(repeat W 64 | head -c 63)\1\"/g")" "$(recorders_named 1)")"
doc "many-20000-groups.morvane" "$(site "$(groups_on 20000 100)" "$(recorders_named 100)")"
doc "many-20000-recorders.morvane" "$(site "$(groups_on 20000 20000)" "$(recorders_named 20000)")"
doc "many-idle-recorders.morvane" "$(site "$(g)" "$(r), $(recorders_named 5000)")"
next many-50000-plan.csv
{
    echo "name,cameras,fps"
    for ((i = 0; i < 50000; i++)); do echo "=cam$i,1,12"; done
} >"$file"

echo "$(find . -type f | wc -l) documents in $out"
