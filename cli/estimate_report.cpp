#include "estimate_report.h"

#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "catalogues.h"
#include "option_values.h"

namespace morvane {
namespace {

std::uint64_t TotalForAllCameras(const EstimateRequest& request) {
    return TotalKilobytes(request.selection) * static_cast<std::uint64_t>(request.cameras);
}

std::string RangeText(NumericRange range) {
    return std::to_string(range.first) + " to " + std::to_string(range.last);
}

nlohmann::ordered_json SelectionJson(const EstimateSelection& selection) {
    const std::string_view resolution = ResolutionLabels(selection.standard)[selection.resolution];
    return {
        {"standard", VideoStandardLabels()[selection.standard]},
        {"codec", CodecLabels()[selection.codec]},
        {"resolution", resolution},
        {"resolution_row", selection.resolution},
        {"quality", QualityName(selection.quality)},
        {"fps", FrameRateRange(selection.standard).ValueAt(selection.fps)},
        {"gap", kIntervalRange.ValueAt(selection.gap)},
        {"years", kYears.range.ValueAt(selection.years)},
        {"months", kMonths.range.ValueAt(selection.months)},
        {"days", kDays.range.ValueAt(selection.days)},
        {"hours", kHours.range.ValueAt(selection.hours)},
        {"minutes", kMinutes.range.ValueAt(selection.minutes)},
    };
}

void ListResolutions(std::ostream& out) {
    out << "Resolutions (--resolution ROW, LABEL or NAME):\n";
    out << "  row  " << std::left << std::setw(18) << "PAL"
        << "NTSC\n";
    const auto pal = ResolutionLabels(0);
    const auto ntsc = ResolutionLabels(1);
    for (int row = 0; row < kResolutionRows; ++row) {
        out << "  " << std::right << std::setw(3) << row << "  " << std::left << std::setw(18)
            << pal[row] << ntsc[row] << "\n";
    }
}

}  // namespace

std::string EstimateLine(const EstimateRequest& request) {
    const StorageEstimate estimate = FormatStorage(TotalForAllCameras(request));
    return estimate.value + " " + estimate.unit + "\n";
}

std::string EstimateJson(const EstimateRequest& request) {
    const std::uint64_t total = TotalForAllCameras(request);
    const StorageEstimate estimate = FormatStorage(total);
    const nlohmann::ordered_json report{
        {"value", estimate.value},    {"unit", estimate.unit},
        {"kilobytes", total},         {"kilobits_per_second", EffectiveRateKbps(request.selection)},
        {"cameras", request.cameras}, {"selection", SelectionJson(request.selection)},
    };
    return report.dump() + "\n";
}

std::string CatalogueListing() {
    std::ostringstream out;
    out << "Video standards (--standard) and their frame rates (--fps):\n";
    for (int standard = 0; standard < kStandardCount; ++standard) {
        out << "  " << std::left << std::setw(6) << VideoStandardLabels()[standard]
            << RangeText(FrameRateRange(standard)) << "\n";
    }
    out << "Codecs (--codec):\n";
    for (int codec = 0; codec < kCodecCount; ++codec) {
        out << "  " << CodecLabels()[codec]
            << (CodecReducesToTwoThirds(codec) ? "  (two thirds of the plain codec)" : "") << "\n";
    }
    ListResolutions(out);
    out << "Qualities (--quality NAME or INDEX):\n";
    for (int quality = 0; quality < kQualityLevels; ++quality) {
        out << "  " << quality << "  " << QualityName(quality) << "\n";
    }
    out << "I-frame interval (--gap): " << RangeText(kIntervalRange) << "\n"
        << "Years (--years): " << RangeText(kYears.range) << "\n"
        << "Months of 30 days (--months): " << RangeText(kMonths.range) << "\n"
        << "Days (--days): " << RangeText(kDays.range) << "\n"
        << "Hours (--hours): " << RangeText(kHours.range) << "\n"
        << "Minutes (--minutes): " << RangeText(kMinutes.range) << "\n"
        << "Cameras (--cameras): " << RangeText(kCameraRange) << "\n";
    return out.str();
}

}  // namespace morvane
