/*
 * Prints an estimate for one selection and a number of cameras, as a short line or as JSON, and
 * lists the values the options accept, again as text or JSON. Both estimate forms take their shown
 * figure from ReportedStorage, so they agree. The JSON form adds the totals and rates, worked out
 * from one camera's figures times the cameras. The listings walk the catalogue tables in index
 * order, so a position printed there is the index a selection holds.
 */
#include "estimate_report.h"

#include <iomanip>
#include <sstream>

#include "catalogues.h"
#include "decimal_text.h"
#include "json_writer.h"
#include "option_values.h"

namespace morvane {
namespace {

// The camera count is widened to 64 bits so that the product is not limited to the range of an
// int.
std::uint64_t TotalForAllCameras(const EstimateRequest& request) {
    return TotalKilobytes(request.selection) * static_cast<std::uint64_t>(request.cameras);
}

// One camera in binary units is the calculator's own figure, digit for digit; anything else is
// the exact total.
StorageEstimate ReportedStorage(const EstimateRequest& request) {
    const std::uint64_t total = TotalForAllCameras(request);
    if (request.cameras == 1 && request.unitBase == UnitBase::Binary) {
        return FormatStorage(total);
    }
    return FormatExactStorage(total, request.unitBase);
}

// The rates' kilobits are 1024 bits, as the kilobytes they become are 1024 bytes.
std::string MegabitsText(std::uint64_t kilobits, UnitBase base) {
    // 4096 kilobits are 4,194,304 bits: 4 megabits in binary units, 4.194304 in decimal ones
    // before formatting. The product is formed in 128 bits so that a large rate cannot overflow
    // it.
    const std::uint64_t bitsPerMegabit = base == UnitBase::Binary ? 1u << 20 : 1'000'000;
    return FormatQuotient(UInt128{kilobits} * 1024, bitsPerMegabit);
}

std::string RangeText(NumericRange range) {
    return std::to_string(range.first) + " to " + std::to_string(range.last);
}

// Writes a value without a name, so the caller must have written its key first.
void WriteRange(JsonWriter& json, NumericRange range) {
    json.BeginObject().Key("min").Number(range.first).Key("max").Number(range.last).EndObject();
}

// The selection holds positions in lists, not the values themselves, so they are looked up: names
// in the label tables, numbers through the range's ValueAt. Resolution labels and frame rates
// depend on the standard, so both lookups take it. The row is written beside the label as the bare
// index.
void WriteSelection(JsonWriter& json, const EstimateSelection& selection) {
    json.BeginObject()
        .Key("standard")
        .Text(VideoStandardLabels()[selection.standard])
        .Key("codec")
        .Text(CodecLabels()[selection.codec])
        .Key("resolution")
        .Text(ResolutionLabels(selection.standard)[selection.resolution])
        .Key("resolution_row")
        .Number(selection.resolution)
        .Key("quality")
        .Text(QualityName(selection.quality))
        .Key("fps")
        .Number(FrameRateRange(selection.standard).ValueAt(selection.fps))
        .Key("gap")
        .Number(kIntervalRange.ValueAt(selection.gap))
        .Key("years")
        .Number(kYears.range.ValueAt(selection.years))
        .Key("months")
        .Number(kMonths.range.ValueAt(selection.months))
        .Key("days")
        .Number(kDays.range.ValueAt(selection.days))
        .Key("hours")
        .Number(kHours.range.ValueAt(selection.hours))
        .Key("minutes")
        .Number(kMinutes.range.ValueAt(selection.minutes))
        .EndObject();
}

void ListResolutions(std::ostream& out) {
    out << "Resolutions (--resolution ROW, LABEL or NAME):\n";
    // setw pads the next item alone, while left and right hold until changed. The widths here and
    // in the loop must match for the columns to line up; a PAL label over 18 characters would push
    // its NTSC neighbour out of line.
    out << "  row  " << std::left << std::setw(18) << "PAL"
        << "NTSC\n";
    // The headings above are fixed words, so 0 and 1 must stay the positions of PAL and NTSC in
    // the tables.
    const auto pal = ResolutionLabels(0);
    const auto ntsc = ResolutionLabels(1);
    for (int row = 0; row < kResolutionRows; ++row) {
        out << "  " << std::right << std::setw(3) << row << "  " << std::left << std::setw(18)
            << pal[row] << ntsc[row] << "\n";
    }
}

}  // namespace

std::string EstimateLine(const EstimateRequest& request) {
    const StorageEstimate estimate = ReportedStorage(request);
    return estimate.value + " " + estimate.unit + "\n";
}

std::string EstimateJson(const EstimateRequest& request) {
    const std::uint64_t perCamera = TotalKilobytes(request.selection);
    const std::uint64_t total = TotalForAllCameras(request);
    // The rate of one camera while it records; the duration plays no part in it.
    const auto rate = static_cast<std::uint64_t>(EffectiveRateKbps(request.selection));
    const auto totalRate = rate * static_cast<std::uint64_t>(request.cameras);
    // The value and unit may be the calculator's own figure, while the kilobytes and bytes below
    // are the totals behind it.
    const StorageEstimate estimate = ReportedStorage(request);
    JsonWriter json;
    // The chain ends on the key "selection", whose value WriteSelection must supply right after
    // it. Byte counts are widened to 128 bits before the factor of 1024, which could take a 64-bit
    // total past its range.
    json.BeginObject()
        .Key("value")
        .Text(estimate.value)
        .Key("unit")
        .Text(estimate.unit)
        .Key("unit_base")
        .Number(static_cast<int>(request.unitBase))
        .Key("cameras")
        .Number(request.cameras)
        .Key("kilobytes")
        .Number(total)
        .Key("bytes")
        .Number(UInt128{total} * 1024)
        .Key("kilobytes_per_camera")
        .Number(perCamera)
        .Key("bytes_per_camera")
        .Number(UInt128{perCamera} * 1024)
        .Key("kilobits_per_second")
        .Number(rate)
        .Key("kilobits_per_second_total")
        .Number(totalRate)
        .Key("megabits_per_second")
        .Decimal(MegabitsText(rate, request.unitBase))
        .Key("megabits_per_second_total")
        .Decimal(MegabitsText(totalRate, request.unitBase))
        .Key("selection");
    WriteSelection(json, request.selection);
    json.EndObject();
    return json.Json() + "\n";
}

// Reads the catalogue tables and ranges themselves, so a changed range shows here with no edit.
// Codecs are listed without an index, unlike resolutions and qualities, whose headings offer it as
// a way to choose.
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

// Follows the order of the text listing. Lists become arrays and ranges become objects with min
// and max; the member names are what programs look up, so renaming one breaks its readers.
std::string CatalogueJson() {
    JsonWriter json;
    json.BeginObject().Key("standard").BeginArray();
    for (int standard = 0; standard < kStandardCount; ++standard) {
        json.BeginObject().Key("name").Text(VideoStandardLabels()[standard]).Key("fps");
        WriteRange(json, FrameRateRange(standard));
        json.EndObject();
    }
    json.EndArray().Key("codec").BeginArray();
    for (int codec = 0; codec < kCodecCount; ++codec) {
        json.BeginObject()
            .Key("name")
            .Text(CodecLabels()[codec])
            .Key("two_thirds")
            .Bool(CodecReducesToTwoThirds(codec))
            .EndObject();
    }
    json.EndArray().Key("resolution").BeginArray();
    for (int row = 0; row < kResolutionRows; ++row) {
        json.BeginObject().Key("row").Number(row);
        // Adds one member per standard, keyed by the standard's label, so a row shows what the
        // same index means under each of them.
        for (int standard = 0; standard < kStandardCount; ++standard) {
            json.Key(VideoStandardLabels()[standard]).Text(ResolutionLabels(standard)[row]);
        }
        json.EndObject();
    }
    json.EndArray().Key("quality").BeginArray();
    for (int quality = 0; quality < kQualityLevels; ++quality) {
        json.Text(QualityName(quality));
    }
    json.EndArray();
    // The plain number options share one loop; an option added here also needs a line in
    // CatalogueListing for the two to agree.
    const std::pair<const char*, NumericRange> ranges[] = {
        {"gap", kIntervalRange},   {"years", kYears.range}, {"months", kMonths.range},
        {"days", kDays.range},     {"hours", kHours.range}, {"minutes", kMinutes.range},
        {"cameras", kCameraRange},
    };
    for (const auto& [option, range] : ranges) {
        json.Key(option);
        WriteRange(json, range);
    }
    json.EndObject();
    return json.Json() + "\n";
}

}  // namespace morvane
