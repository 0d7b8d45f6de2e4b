#include "estimate_request.h"

#include <CLI/CLI.hpp>

#include "catalogues.h"
#include "option_values.h"

namespace morvane {
namespace {

// Option values as typed; checked once all are known, because the standard decides what
// --resolution and --fps accept.
struct RawOptions {
    std::string standard = "PAL";
    std::string codec = "H264";
    std::string resolution = "0";
    std::string quality = "0";
    std::string fps = "1";
    std::string gap = "2";
    std::string years = "0";
    std::string months = "0";
    std::string days = "0";
    std::string hours = "0";
    std::string minutes = "0";
    std::string cameras = "1";
    bool json = false;
    bool list = false;
};

void AddOptions(CLI::App& app, RawOptions& raw) {
    app.add_option("--standard", raw.standard, "Video format (default PAL)")->type_name("PAL|NTSC");
    app.add_option("--codec", raw.codec, "Compression (default H264)")
        ->type_name("H264|H265|H264+|H265+");
    app.add_option("--resolution", raw.resolution,
                   "Row 0-31, label as listed, or the name before its parenthesis (default 0)")
        ->type_name("ROW|LABEL|NAME");
    app.add_option("--quality", raw.quality,
                   "Worst, Worse, General, Good, Better, Excellent, or 0-5 (default Worst)")
        ->type_name("NAME|INDEX");
    app.add_option("--fps", raw.fps, "Frame rate: 1-25 (PAL) or 1-30 (NTSC) (default 1)")
        ->type_name("N");
    app.add_option("--gap", raw.gap, "I-frame interval: 2-12 (default 2)")->type_name("N");
    app.add_option("--years", raw.years, "Years of 365 days: 0-5")->type_name("N");
    app.add_option("--months", raw.months, "Months of 30 days: 0-12")->type_name("N");
    app.add_option("--days", raw.days, "Days: 0-31")->type_name("N");
    app.add_option("--hours", raw.hours, "Hours: 0-24")->type_name("N");
    app.add_option("--minutes", raw.minutes, "Minutes: 0-60")->type_name("N");
    app.add_option("--cameras", raw.cameras, "Identical cameras recording: 1-100000 (default 1)")
        ->type_name("N");
    app.add_flag("--json", raw.json, "Print one JSON object instead of a line");
    app.add_flag("--list", raw.list, "Print every list the options accept");
    app.set_version_flag("--version", "morvane-estimate " MORVANE_VERSION);
    app.footer(
        "Examples:\n"
        "  morvane-estimate --resolution 1080P --quality Excellent --fps 25 --days 1\n"
        "  morvane-estimate --standard NTSC --codec H265+ --resolution 4K --days 30 --json");
}

EstimateSelection CheckSelection(const RawOptions& raw) {
    EstimateSelection selection;
    selection.standard = ParseStandard(raw.standard);
    selection.codec = ParseCodec(raw.codec);
    selection.resolution = ParseResolution(raw.resolution, selection.standard);
    selection.quality = ParseQuality(raw.quality);
    const std::string forStandard =
        " for " + std::string(VideoStandardLabels()[selection.standard]);
    selection.fps =
        ParseListValue("--fps", raw.fps, FrameRateRange(selection.standard), forStandard);
    selection.gap = ParseListValue("--gap", raw.gap, kIntervalRange);
    selection.years = ParseListValue("--years", raw.years, kYears.range);
    selection.months = ParseListValue("--months", raw.months, kMonths.range);
    selection.days = ParseListValue("--days", raw.days, kDays.range);
    selection.hours = ParseListValue("--hours", raw.hours, kHours.range);
    selection.minutes = ParseListValue("--minutes", raw.minutes, kMinutes.range);
    return selection;
}

}  // namespace

EstimateRequest ParseEstimateRequest(const std::vector<std::string>& arguments) {
    CLI::App app{"Estimates the disk storage a video recording needs.", "morvane-estimate"};
    RawOptions raw;
    AddOptions(app, raw);

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    EstimateRequest request;
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        request.mode = EstimatorMode::Help;
        request.printedText = app.help();
        return request;
    } catch (const CLI::CallForVersion& version) {
        request.mode = EstimatorMode::Version;
        request.printedText = std::string(version.what()) + "\n";
        return request;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }

    if (raw.list) {
        request.mode = EstimatorMode::List;
        return request;
    }
    request.selection = CheckSelection(raw);
    request.cameras = kCameraRange.ValueAt(ParseListValue("--cameras", raw.cameras, kCameraRange));
    request.json = raw.json;
    return request;
}

}  // namespace morvane
