#!/usr/bin/env bash
# Runs the estimator and the planner's PDF export over the hostile documents of
# tools/hostile-documents.sh, each in bounded memory and time, and lists what went wrong:
#
#   tools/try-hostile-documents.sh BUILD [OUT]     e.g. BUILD=build-sanitize, OUT=/tmp/hostile
#
# Each document is reported in every form (text, --csv, --json) and written with --write-site;
# what is written must give the same JSON report and be written again byte for byte. A refusal
# is one line on standard error naming the file's line and column, with nothing on standard
# output. A crash, a sanitizer report, a hang or memory past the bound is a finding. Exits with 1
# when there is any. MORVANE_JOBS runs that many documents at once (3), MORVANE_HOSTILE_MB bounds
# each program's memory (1024) and MORVANE_HOSTILE_SECONDS its time (120).
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 BUILD [OUT]" >&2
    exit 2
fi
bin=$(realpath "$1/bin")
out=$(realpath -m "${2:-/tmp/morvane-hostile}")
here=$(dirname "$(realpath "$0")")
"$here/hostile-documents.sh" "$out/documents" >/dev/null
rm -rf "$out/runs"
mkdir -p "$out/runs"

export MORVANE_BIN=$bin MORVANE_RUNS=$out/runs QT_QPA_PLATFORM=offscreen
export MORVANE_HOSTILE_MB=${MORVANE_HOSTILE_MB:-1024}
export MORVANE_HOSTILE_SECONDS=${MORVANE_HOSTILE_SECONDS:-120}
# A sanitizer report is told apart from the programs' own statuses, and the sanitizer's shadow
# memory from what a program uses: a sanitized build is held to its resident memory instead.
export ASAN_OPTIONS="exitcode=99:detect_leaks=1:hard_rss_limit_mb=$MORVANE_HOSTILE_MB"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=99"
export LSAN_OPTIONS="suppressions=$here/sanitize-suppressions.txt:print_suppressions=0:intercept_tls_get_addr=0"

try_document() {
    local document=$1
    local name run
    name=$(basename "$document")
    run=$MORVANE_RUNS/$name
    mkdir -p "$run"
    local found=()
    finding() { found+=("$name: $*"); }

    # Runs a program bounded in time and memory: status in $status, output in $run/$1.{out,err}.
    bounded() {
        local tag=$1
        shift
        local limit=()
        if ! ldd "$1" 2>/dev/null | grep -q libasan; then
            limit=(prlimit --as=$((MORVANE_HOSTILE_MB << 20)))
        fi
        status=0
        "${limit[@]}" timeout -k 5 "$MORVANE_HOSTILE_SECONDS" "$@" \
            >"$run/$tag.out" 2>"$run/$tag.err" </dev/null || status=$?
        if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
            finding "$tag: no end within $MORVANE_HOSTILE_SECONDS s"
        elif [ "$status" -ge 99 ]; then
            finding "$tag: status $status: $(grep -m1 -E 'ERROR|runtime error|Sanitizer' "$run/$tag.err")"
        fi
    }
    # A refusal: one line, placed by line and column (or saying what the whole file is).
    check_refusal() {
        local tag=$1
        if [ "$(wc -l <"$run/$tag.err")" -ne 1 ]; then
            finding "$tag: refusal of $(wc -l <"$run/$tag.err") lines"
        elif ! grep -qE ":[0-9]+:[0-9]+: |: (it is|the file)" "$run/$tag.err"; then
            finding "$tag: refusal without a place: $(cut -c1-160 "$run/$tag.err")"
        fi
    }

    local input=--site
    case "$name" in *.csv | *.plan.json) input=--plan ;; esac
    local estimate=$MORVANE_BIN/morvane-estimate
    bounded text "$estimate" "$input" "$document"
    local first=$status
    if [ "$status" -eq 2 ]; then
        check_refusal text
        [ -s "$run/text.out" ] && finding "text: a refusal printed a report too"
    elif [ "$status" -gt 1 ] && [ "$status" -lt 99 ]; then
        finding "text: status $status: $(head -c 160 "$run/text.err")"
    elif [ "$status" -le 1 ] && [ -s "$run/text.err" ]; then
        finding "text: a report with a message: $(head -c 160 "$run/text.err")"
    fi
    local form
    for form in csv json; do
        bounded "$form" "$estimate" "$input" "$document" "--$form"
        [ "$status" -ne "$first" ] && finding "$form: status $status, the text report's $first"
    done
    if [ "$first" -le 1 ]; then
        bounded write "$estimate" "$input" "$document" --write-site "$run/written.morvane"
        [ "$status" -ne 0 ] && finding "write: status $status: $(head -c 160 "$run/write.err")"
        bounded reread "$estimate" --site "$run/written.morvane" --write-site "$run/again.morvane"
        [ "$status" -ne 0 ] && finding "written document refused: $(head -c 160 "$run/reread.err")"
        cmp -s "$run/written.morvane" "$run/again.morvane" ||
            finding "the written document is not written again byte for byte"
        if [ "$input" = --site ]; then
            bounded rejson "$estimate" --site "$run/written.morvane" --json
            cmp -s "$run/json.out" "$run/rejson.out" ||
                finding "the written document does not report as the document"
        fi
    fi

    bounded pdf "$MORVANE_BIN/morvane-planner" --export-pdf "$run/report.pdf" "$document"
    if [ "$status" -eq 0 ]; then
        [ -s "$run/report.pdf" ] || finding "pdf: status 0 without a report"
        [ "$first" -eq 2 ] && finding "pdf: made a report of a document the estimator refused"
    elif [ "$status" -eq 1 ]; then
        check_refusal pdf
        [ "$first" -le 1 ] && finding "pdf: refused a document the estimator read: $(head -c 160 "$run/pdf.err")"
    elif [ "$status" -lt 99 ] && [ "$status" -ne 124 ] && [ "$status" -ne 137 ]; then
        finding "pdf: status $status: $(head -c 160 "$run/pdf.err")"
    fi

    if [ "${#found[@]}" -eq 0 ]; then
        rm -rf "$run"  # keep only what shows a finding
    else
        printf '%s\n' "${found[@]}"
    fi
}
export -f try_document

count=$(find "$out/documents" -type f | wc -l)
echo "Trying $count documents with $bin (up to $MORVANE_HOSTILE_MB MB and $MORVANE_HOSTILE_SECONDS s each)"
find "$out/documents" -type f -print0 | sort -z |
    xargs -0 -n 1 -P "${MORVANE_JOBS:-3}" bash -c 'try_document "$1"' _ >"$out/findings.txt" || true
if [ -s "$out/findings.txt" ]; then
    sort -o "$out/findings.txt" "$out/findings.txt"
    cat "$out/findings.txt"
    echo "$(wc -l <"$out/findings.txt") findings in $count documents; the runs are under $out/runs"
    exit 1
fi
echo "No finding in $count documents."
