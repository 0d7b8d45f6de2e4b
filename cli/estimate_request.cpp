#include "estimate_request.h"

#include "catalogues.h"
#include "option_values.h"

namespace morvane {
namespace {

constexpr OptionDefinition kOptions[] = {
    {"--standard", "PAL|NTSC", "video format (default PAL)"},
    {"--codec", "H264|H265|H264+|H265+", "compression (default H264)"},
    {"--resolution", "ROW|LABEL|NAME",
     "row 0-31, a label as --list shows it, or the name before its parenthesis such as 1080P "
     "(default 0)"},
    {"--quality", "NAME|INDEX",
     "Worst, Worse, General, Good, Better, Excellent, or 0-5 (default Worst)"},
    {"--fps", "N", "frames per second: 1-25 (PAL) or 1-30 (NTSC) (default 1)"},
    {"--gap", "N", "I-frame interval: 2-12 (default 2)"},
    {"--years", "N", "years of 365 days: 0-5 (default 0)"},
    {"--months", "N", "months of 30 days: 0-12 (default 0)"},
    {"--days", "N", "days: 0-31 (default 0)"},
    {"--hours", "N", "hours: 0-24 (default 0)"},
    {"--minutes", "N", "minutes: 0-60 (default 0)"},
    {"--cameras", "N", "identical cameras recording: 1-100000 (default 1)"},
    {"--si", "", "print the total in decimal units (1 kB = 1000 bytes)"},
    {"--json", "", "print one JSON object instead of a line"},
    {"--list", "", "print every list the options accept (with --json: one JSON object)"},
    {"--version", "", "print the version and exit"},
    {"--help", "", "print this help and exit", "-h"},
};

std::string HelpText() {
    return "Usage: morvane-estimate [OPTION]...\n"
           "Estimates the disk storage a video recording needs, as the calculator does.\n"
           "\n"
           "Options:\n" +
           OptionsHelp(kOptions) +
           "\n"
           "An option takes its value as --fps 25 or --fps=25. Given twice, the last one counts.\n"
           "\n"
           "Units are binary: 1 KB = 1024 bytes, 1 MB = 1024 KB, 1 GB = 1024 MB, 1 TB = 1024 GB,\n"
           "1 PB = 1024 TB. For one camera the figure is the calculator's own; for several it is\n"
           "the exact total, rounded half up to two decimals. --si prints the exact total in\n"
           "decimal units, as disk labels count: 1 kB = 1000 bytes, 1 MB = 1000 kB, and so on.\n"
           "\n"
           "Exit status: 0 done, 2 a wrong argument, 3 the output could not be written.\n"
           "\n"
           "Examples:\n"
           "  morvane-estimate --resolution 1080P --quality Excellent --fps 25 --days 1\n"
           "  morvane-estimate --standard NTSC --codec H265+ --resolution 4K --days 30 --json\n"
           "  morvane-estimate --resolution 4K --fps 25 --months 1 --cameras 16 --si\n";
}

EstimateSelection CheckSelection(const GivenOptions& given) {
    EstimateSelection selection;
    selection.standard = ParseStandard(given.ValueOr("--standard", "PAL"));
    selection.codec = ParseCodec(given.ValueOr("--codec", "H264"));
    selection.resolution = ParseResolution(given.ValueOr("--resolution", "0"), selection.standard);
    selection.quality = ParseQuality(given.ValueOr("--quality", "0"));
    const std::string forStandard =
        " for " + std::string(VideoStandardLabels()[selection.standard]);
    selection.fps = ParseListValue("--fps", given.ValueOr("--fps", "1"),
                                   FrameRateRange(selection.standard), forStandard);
    selection.gap = ParseListValue("--gap", given.ValueOr("--gap", "2"), kIntervalRange);
    selection.years = ParseListValue("--years", given.ValueOr("--years", "0"), kYears.range);
    selection.months = ParseListValue("--months", given.ValueOr("--months", "0"), kMonths.range);
    selection.days = ParseListValue("--days", given.ValueOr("--days", "0"), kDays.range);
    selection.hours = ParseListValue("--hours", given.ValueOr("--hours", "0"), kHours.range);
    selection.minutes =
        ParseListValue("--minutes", given.ValueOr("--minutes", "0"), kMinutes.range);
    return selection;
}

}  // namespace

EstimateRequest ParseEstimateRequest(std::span<const std::string> arguments) {
    const GivenOptions given = ParseOptions(kOptions, arguments);
    EstimateRequest request;
    if (given.Has("--help")) {
        request.mode = EstimatorMode::Help;
        request.printedText = HelpText();
        return request;
    }
    if (given.Has("--version")) {
        request.mode = EstimatorMode::Version;
        request.printedText = "morvane-estimate " MORVANE_VERSION "\n";
        return request;
    }
    request.json = given.Has("--json");
    if (given.Has("--list")) {
        request.mode = EstimatorMode::List;
        return request;
    }
    request.selection = CheckSelection(given);
    request.cameras = kCameraRange.ValueAt(
        ParseListValue("--cameras", given.ValueOr("--cameras", "1"), kCameraRange));
    request.unitBase = given.Has("--si") ? UnitBase::Decimal : UnitBase::Binary;
    return request;
}

}  // namespace morvane
