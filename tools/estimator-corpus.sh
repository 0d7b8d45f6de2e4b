#!/usr/bin/env bash
# Runs a few hundred commands of the estimator (every report form, --write-site, standard input,
# refusals) and keeps each one's standard output, standard error and exit status in a folder, so
# that two trees can be compared byte for byte:
#
#   tools/estimator-corpus.sh OLD/bin/morvane-estimate /tmp/corpus-old
#   tools/estimator-corpus.sh build/bin/morvane-estimate /tmp/corpus-new
#   diff -r /tmp/corpus-old /tmp/corpus-new
#
# The inputs are written into OUT/inputs first, and every command runs there, so that messages
# name the files the same way for both trees.
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 ESTIMATOR OUT" >&2
    exit 2
fi
estimator=$(realpath "$1")
out=$2
rm -rf "$out"
mkdir -p "$out/inputs" "$out/runs"
cd "$out/inputs"

# --- Inputs --------------------------------------------------------------------------------------

cat >site.csv <<'EOF'
name,cameras,resolution,quality,fps,codec,hours_per_day,motion
Entrances,8,1080P,Good,25,H264,24,100
"Car park, north",12,4K,General,15,H265+,24,40
Offices,20,720,General,12,,12,25
EOF
sed 's/,/;/g; s/"Car park; north"/"Car park, north"/' site.csv >semicolon.csv
tr ',' '\t' <site.csv | sed 's/"Car park\t north"/"Car park, north"/' >tab.csv
sed 's/$/\r/' site.csv >crlf.csv
printf 'name,cameras\ra,1\rb,2\r' >cr-only.csv

cat >every-column.csv <<'EOF'
name,cameras,standard,codec,resolution,quality,fps,gap,hours_per_day,motion,bitrate,audio,recorder
Gate,4,PAL,H265,4M,Better,20,4,24,60%,,0,north
Yard,6,NTSC,H264+,3,2,30,12,18,50,,32,south
Measured,2,PAL,H264,1080P,Good,25,2,12,100,4.5,64,north
Tiny,1,ntsc,h265+,720p(1280x720),excellent,1,2,1,1,0.001,1024,
 Padded , 3 , PAL , H264 , 10 , Good , 12 , 6 , 8 , 30 , , , x
,100000,PAL,H265,31,5,25,12,24,100,1000,0,
EOF

cat >names.csv <<'EOF'
name,cameras,fps
東京 gate,3,12
📷 lobby,2,25
Café,1,10
Cafe&#769;,1,10
ܐܑܒ hall,2,6
ܱܰܲܳ marks,1,6
A very long name that runs well past forty columns of a terminal,5,25
"quoted ""inner"" name",1,1
한국어 입구 카메라 여러 대가 있는 매우 긴 이름입니다,2,15
x‎y,1,1
EOF
printf 'Cafe\xcc\x81 corner,2,1\n\xe2\x80\x8bzero width,1,1\n' >>names.csv

cat >site.json <<'EOF'
[
  {"name": "Entrances", "cameras": 8, "resolution": "1080P", "quality": "Good", "fps": 25},
  {"name": "Car park, north", "cameras": 12, "resolution": "4K", "quality": "General",
   "fps": 15, "codec": "H265+", "motion": 40},
  {"name": "Offices", "cameras": 20, "resolution": "720", "quality": "General", "fps": 12,
   "hours_per_day": 12, "motion": 25}
]
EOF
cat >varied.json <<'EOF'
[
  {"cameras": 1},
  {"CAMERAS": "2", "Fps": "12", "name": "upper keys"},
  {"name": "esc\u00e9aped \"q\"", "cameras": 3, "motion": "40%"},
  {"name": "measured", "cameras": 4, "bitrate": 2.25, "audio": 16},
  {"name": null, "cameras": 5, "codec": "", "quality": 3},
  {"recorder": "r", "cameras": 6, "resolution": 14, "gap": 8},
  {"name":"tight","cameras":7,"standard":"NTSC","fps":30}
]
EOF
printf '\xef\xbb\xbfname,cameras\nbom,2\n' >bom.csv
printf '\xef\xbb\xbf[{"cameras": 2}]' >bom.json
printf '  \n[{"cameras": 2}]\n' >blank-first.json
printf 'cameras\n1\n\n,\n2\n' >blank-lines.csv
printf 'cameras,fps\n1\n' >short-line.csv
printf 'cameras\n' >header-only.csv
printf '[]' >empty.json
: >empty.csv

cat >depot.morvane <<'EOF'
{
  "morvane_site": 1,
  "name": "Harbour depot",
  "retention_days": 30,
  "groups": [
    {"name": "Entrances", "cameras": 8, "resolution": "1080P", "quality": "Good", "fps": 25,
     "recorder": "gatehouse"},
    {"name": "Offices", "cameras": 20, "resolution": "720", "quality": "General", "fps": 12,
     "hours_per_day": 12, "motion": 25, "recorder": "gatehouse"},
    {"name": "Quay", "cameras": 16, "bitrate": 4.5, "audio": 64, "motion": 40,
     "recorder": "yard"}
  ],
  "recorders": [
    {"name": "gatehouse", "disk": "8TB", "disks": 4, "raid": 5, "hot_spares": 1, "reserve": 5},
    {"name": "yard", "disk": "4TB", "disks": 3, "raid": 5, "max_mbps": 100}
  ]
}
EOF
cat >no-recorders.morvane <<'EOF'
{"morvane_site": 1, "groups": [
  {"cameras": 2, "resolution": 3, "quality": 1, "fps": 10},
  {"name": "東京 ܐܑ", "cameras": 1, "bitrate": "0.5"}
]}
EOF
cat >one-recorder.morvane <<'EOF'
{"morvane_site": "1", "name": "One", "retention_days": null, "groups": [
  {"cameras": 3, "resolution": "4K", "quality": "Worst", "fps": 5, "standard": "ntsc", "gap": 12},
  {"cameras": 1, "resolution": 0, "quality": 0, "fps": 1, "recorder": "nvr", "audio": 1024}
], "recorders": [{"name": "nvr", "disk": "7.3TiB", "disks": 2, "raid": 1, "max_mbps": "0.001"}]}
EOF
cat >many-recorders.morvane <<'EOF'
{"morvane_site": 1, "name": "Raid levels", "retention_days": 3650, "groups": [
  {"cameras": 10, "resolution": 20, "quality": 5, "fps": 25, "recorder": "r0"},
  {"cameras": 10, "resolution": 20, "quality": 5, "fps": 25, "recorder": "r1"},
  {"cameras": 10, "resolution": 20, "quality": 5, "fps": 25, "recorder": "r6"},
  {"cameras": 10, "resolution": 20, "quality": 5, "fps": 25, "recorder": "r10"},
  {"cameras": 10, "resolution": 20, "quality": 5, "fps": 25, "recorder": "plain"}
], "recorders": [
  {"name": "r0", "disk": "1TB", "disks": 2, "raid": 0},
  {"name": "r1", "disk": "1TB", "disks": 2, "raid": 1, "reserve": 50},
  {"name": "r6", "disk": "20TB", "disks": 1000, "raid": 6, "hot_spares": 100},
  {"name": "r10", "disk": "2TB", "disks": 4, "raid": 10, "max_mbps": 100000},
  {"name": "plain", "disk": "1000PB", "disks": 1},
  {"name": "idle", "disk": "1PB"}
]}
EOF

# Refused documents: each is one small change.
site_with() { printf '{"morvane_site": 1, "groups": [%s], "recorders": [%s]}\n' "$1" "$2"; }
ok_group='{"cameras": 1, "resolution": 0, "quality": 0, "fps": 1}'
ok_recorder='{"name": "r", "disk": "1TB"}'
n=0
bad_site() { n=$((n + 1)); printf '%s\n' "$1" >"bad-site-$n.morvane"; }
bad_site '{"morvane_site": 2, "groups": []}'
bad_site '{"morvane_site": 1.5, "groups": []}'
bad_site '{"groups": []}'
bad_site '{"morvane_site": 1, "groups": [], "extra": 1}'
bad_site '{"morvane_site": 1, "groups": [], "Groups": []}'
bad_site '{"morvane_site": 1, "groups": ['
bad_site '{"morvane_site": 1, "groups": [] } x'
bad_site '[{"cameras": 1}]'
bad_site "$(site_with '{"cameras": 1}' '')"
bad_site "$(site_with '{"cameras": 1, "resolution": 0, "quality": 0}' '')"
bad_site "$(site_with '{"cameras": 0, "resolution": 0, "quality": 0, "fps": 1}' '')"
bad_site "$(site_with '{"cameras": 1, "resolution": 0, "quality": 0, "fps": 31, "standard": "NTSC"}' '')"
bad_site "$(site_with '{"cameras": 1, "resolution": 0, "quality": 0, "fps": 1, "recorder": "none"}' "$ok_recorder")"
bad_site "$(site_with "$ok_group" "$ok_recorder, $ok_recorder")"
bad_site "$(site_with "$ok_group" '{"name": "r"}')"
bad_site "$(site_with "$ok_group" '{"name": "r", "disk": "1TB", "raid": 5}')"
bad_site "$(site_with "$ok_group" '{"name": "r", "disk": "1TB", "reserve": 51}')"
bad_site "$(site_with "$ok_group" '{"name": "r", "disk": "1TB", "max_mbps": 0}')"
bad_site "$(site_with "$ok_group" '{"name": "r", "disk": "1TB", "colour": "red"}')"
bad_site "$(site_with '{"cameras": 1, "bitrate": 1, "name": "a\u0007b"}' '')"
bad_site "$(site_with '{"cameras": 1, "bitrate": 1, "name": "a\u202eb"}' '')"
bad_site "$(site_with '{"cameras": 1, "bitrate": 1, "name": 5}' '')"
bad_site "$(site_with '{"cameras": 1, "bitrate": 1, "cameras": 2}' '')"
bad_site "$(site_with '{"cameras": [1], "bitrate": 1}' '')"
bad_site "$(site_with '{"cameras": 1, "bitrate": "1.0001"}' '')"
bad_site "$(site_with '{"cameras": 1, "bitrate": 1, "name": "\ud800"}' '')"
bad_site '{"morvane_site": 1, "retention_days": 0, "groups": []}'
bad_site '{"morvane_site": 1, "name": "a\u0001", "groups": []}'
printf '{"morvane_site": 1, "groups": [{"cameras": 1, "bitrate": 1, "name": "\xff"}]}' >bad-site-utf8.morvane
bad_site_count=$n

n=0
bad_plan() { n=$((n + 1)); printf "$2" >"bad-plan-$n.$1"; }
bad_plan csv 'name,cameras\nx,0\n'
bad_plan csv 'cameras,fps\n1,26\n'
bad_plan csv 'cameras,quality\n1,Genral\n'
bad_plan csv 'cameras,resolution\n1,32\n'
bad_plan csv 'cameras,colour\n1,red\n'
bad_plan csv 'cameras,cameras\n1,2\n'
bad_plan csv 'name\nx\n'
bad_plan csv 'cameras,name\n1,"unclosed\n'
bad_plan csv 'cameras,name\n1,"a"b\n'
bad_plan csv 'cameras\n1,2\n'
bad_plan csv 'cameras,motion\n1,101%%\n'
bad_plan csv 'cameras,bitrate\n1,0\n'
bad_plan csv 'cameras,bitrate\n1,1000.001\n'
bad_plan csv 'cameras,audio\n1,1025\n'
bad_plan csv 'cameras,gap\n1,1\n'
bad_plan csv 'cameras,hours_per_day\n1,25\n'
bad_plan csv 'cameras,name\n1,a\x1bb\n'
bad_plan csv 'cameras,name\n1,\xc3\n'
bad_plan csv 'cameras,standard\n1,SECAM\n'
bad_plan csv 'cameras,codec\n1,H266\n'
bad_plan json '[{"cameras": 0}]'
bad_plan json '[{"cameras": 1, "fps": 26}]'
bad_plan json '[{"cameras": 1,}]'
bad_plan json '[{"cameras": 1} {"cameras": 2}]'
bad_plan json '[{"cameras": 1, "colour": 1}]'
bad_plan json '[{"cameras": true}]'
bad_plan json '[{"cameras": 1.5}]'
bad_plan json '[{"cameras": "01"}]'
bad_plan json '[{"cameras": 1e2}]'
bad_plan json '[{"cameras": 1, "name": "\\u001b"}]'
bad_plan json '[1]'
bad_plan json '[{"cameras": 1}'
bad_plan json '[{"cameras": 1}] trailing'
bad_plan json '[{"fps": 2}]'
bad_plan json '[{"cameras": 1, "quality": -1}]'
bad_plan json '[{"cameras": 1, "name": "\\x"}]'
bad_plan json '{"cameras": 1}'
bad_plan_count=$n

# Larger plans, made the same way every time.
{
    echo "name,cameras,standard,codec,resolution,quality,fps,gap,hours_per_day,motion,bitrate,audio"
    codecs=(H264 H265 H264+ H265+)
    qualities=(Worst Worse General Good Better Excellent)
    for i in $(seq 0 299); do
        standard=PAL fps=$((i % 25 + 1))
        if ((i % 3 == 0)); then standard=NTSC fps=$((i % 30 + 1)); fi
        bitrate="" audio=""
        if ((i % 10 == 0)); then bitrate="$((i % 7 + 1)).$((i % 1000))"; fi
        if ((i % 4 == 0)); then audio=$((i % 1025)); fi
        echo "group $i,$((i % 50 + 1)),$standard,${codecs[i % 4]},$((i % 32)),${qualities[i % 6]},$fps,$((i % 11 + 2)),$((i % 24 + 1)),$((i % 100 + 1)),$bitrate,$audio"
    done
} >large.csv
{
    echo "["
    for i in $(seq 0 199); do
        sep=","
        ((i == 199)) && sep=""
        echo "  {\"name\": \"g$i\", \"cameras\": $((i % 9 + 1)), \"resolution\": $((i % 32)), \"quality\": $((i % 6)), \"fps\": $((i % 25 + 1)), \"motion\": \"$((i % 100 + 1))%\"}$sep"
    done
    echo "]"
} >large.json

# --- Commands ------------------------------------------------------------------------------------

commands=()
add() { commands+=("$*"); }

forms=("" "--csv" "--json" "--si" "--si --csv" "--si --json")
disks=("" "--days 30" "--disk 8TB --disks 6 --raid 6" "--days 30 --disk 8TB --disks 6 --raid 6"
       "--months 2 --disk 3TB" "--hours 5 --minutes 30 --disk 500GB --disks 3 --raid 5")

add ""
add --help
add --version
add --list
add --list --json
for selection in "" "--resolution 1080P --quality Excellent --fps 25" \
    "--codec H265 --resolution 4K --quality Good --fps 15 --gap 4" \
    "--standard NTSC --fps 30 --resolution 31 --quality 5" "--codec H264+ --cameras 16" \
    "--bitrate 4.5 --audio 64 --cameras 16 --motion 40" "--hours-per-day 12 --motion 30%" \
    "--resolution=720p --fps=12 --cameras=100000"; do
    for duration in "" "--days 1" "--years 1 --months 2" \
        "--disk 8TB --disks 4 --raid 5" "--days 31 --disk 8TB --disks 4 --raid 5"; do
        for form in "" "--csv" "--json" "--si"; do
            add $selection $duration $form
        done
    done
done

for plan in site.csv semicolon.csv tab.csv crlf.csv every-column.csv names.csv site.json \
    varied.json bom.csv bom.json blank-first.json blank-lines.csv large.csv large.json \
    header-only.csv empty.json; do
    for duration in "${disks[@]}"; do
        for form in "${forms[@]}"; do
            add --plan "$plan" $duration $form
        done
    done
done
add --plan site.csv --days 30 --codec H265 --fps 20 --quality Good
add --plan site.csv --days 30 --bitrate 2 --audio 8
add --plan every-column.csv --days 7 --standard NTSC --fps 30 --json

for site in depot.morvane no-recorders.morvane one-recorder.morvane many-recorders.morvane \
    ../../../docs/example-site.morvane; do
    for retention in "" "--retention-days 1" "--retention-days 60" "--retention-days 3650"; do
        for form in "${forms[@]}"; do
            add --site "$site" $retention $form
        done
    done
    add --site "$site" --write-site -
    add --site "$site" --retention-days 90 --write-site -
done

for plan in site.csv every-column.csv names.csv varied.json large.csv; do
    add --plan "$plan" --write-site -
    add --plan "$plan" --days 30 --disk 8TB --disks 6 --raid 6 --write-site -
    add --plan "$plan" --disk 8TB --retention-days 14 --write-site -
done
add --write-site -
add --cameras 4 --resolution 4K --fps 20 --days 2 --hours 12 --disk 4TB --disks 2 --raid 1 --write-site -
add --bitrate 0.75 --audio 10 --write-site -

for i in $(seq 1 "$bad_site_count"); do add --site "bad-site-$i.morvane"; done
add --site bad-site-utf8.morvane
for f in bad-plan-*; do add --plan "$f" --days 1; done
add --plan cr-only.csv
add --plan short-line.csv
add --plan empty.csv
add --plan missing.csv
add --site missing.morvane
add --site .
add --plan .

for refused in "--fps 26" "--fps 0" "--standard NTSC --fps 31" "--cameras 0" "--cameras 100001" \
    "--resolution 32" "--resolution 8K" "--quality 6" "--quality Best" "--gap 13" "--gap 1" \
    "--hours-per-day 0" "--motion 0" "--motion 101%" "--bitrate 0" "--bitrate 1.2345" \
    "--bitrate 1001" "--audio -1" "--audio 1025" "--days -1" "--years x" "--disk 8XB" \
    "--disk 8TB --disks 0" "--disk 8TB --raid 7" "--disk 8TB --disks 3 --raid 6" \
    "--disks 4" "--raid 5" "--disk 1001PB" "--csv --json" "--site depot.morvane --fps 2" \
    "--site depot.morvane --plan site.csv" "--site depot.morvane --days 2" "--retention-days 0" \
    "--site depot.morvane --retention-days 3651" "--retention-days 5" "--colour red" "--fps" \
    "extra" "--plan" "--list --csv" "--help --fps 2" "--cameras 2 --plan site.csv" \
    "--write-site" "--site" "--codec h264+ --codec nope" "--fps=" "--=1" "-x"; do
    for form in "" "--json"; do
        add $refused $form
    done
done

# Standard input, and a site written to a file.
stdin_commands=(
    "--plan - --days 30 <site.csv"
    "--plan - --json <site.json"
    "--plan - <large.csv"
    "--site - <depot.morvane"
    "--site - --json <no-recorders.morvane"
    "--plan - </dev/null"
    "--site - </dev/null"
    "--plan - --write-site - <every-column.csv"
)

index=0
run() {
    local name
    name=$(printf '%04d' "$index")
    index=$((index + 1))
    printf '%s\n' "$1" >"../runs/$name.command"
    set +e
    eval "\"$estimator\" $1" >"../runs/$name.out" 2>"../runs/$name.err"
    echo $? >"../runs/$name.status"
    set -e
}
for command in "${commands[@]}"; do run "$command"; done
for command in "${stdin_commands[@]}"; do run "$command"; done
for source in "--plan site.csv --days 30 --disk 8TB --disks 6 --raid 6" "--site depot.morvane" \
    "--plan names.csv --disk 1TB"; do
    rm -f written.morvane
    run "$source --write-site written.morvane && cat written.morvane"
done
rm -f written.morvane
echo "$index commands in $out/runs"
