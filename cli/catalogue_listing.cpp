/*
 * Writes out what the estimator's options accept, once as aligned text for a reader and once as a
 * single JSON object for a program. Both builders take their names and ranges from the same
 * catalogues, RAID rules and field table, so a limit changed there shows in both outputs. Each
 * fills its own buffer and keeps nothing between calls. Small helpers look up a field's range and
 * write it in the form the output needs. A few limits, such as those of the prices, stand only in
 * the text, written by hand.
 */
#include "cli/catalogue_listing.h"

#include <iomanip>
#include <sstream>

#include "core/catalogues.h"
#include "core/disk_array.h"
#include "core/recording_plan.h"
#include "planning/field_values.h"
#include "planning/group_fields.h"
#include "planning/site.h"
#include "planning/site_document.h"
#include "text/json_writer.h"

namespace morvane {
namespace {

// What a group field takes, as its row in the field table says.
FieldDomain DomainOf(GroupField field, int standard = 0) {
    // What a field takes can depend on the video standard, so its row holds a function to call. In
    // the code below only the frame rate is asked for with a chosen standard; the other fields are
    // asked for with standard 0.
    return DefinitionOf(field).domain(standard);
}

NumericRange RangeOf(GroupField field) {
    return DomainOf(field).range;
}

// Writes a value only, so the caller has to write the key first. A range of 1 to 5 becomes an
// object with min 1 and max 5.
void WriteRange(JsonWriter& json, NumericRange range) {
    json.BeginObject().Key("min").Number(range.first).Key("max").Number(range.last).EndObject();
}

// Mbit/s from a thousandth up to the most, as JSON numbers.
void WriteMegabitRange(JsonWriter& json, std::string_view key, std::uint64_t maxKbps) {
    json.Key(key).BeginObject().Key("min").Decimal("0.001").Key("max");
    // The limit is held in kbit/s and divided as a whole number, so one that is not a multiple of
    // 1000 would show rounded down, 2500 as 2.
    json.Number(maxKbps / 1000).EndObject();
}

void ListResolutions(std::ostream& out) {
    out << "Resolutions (--resolution ROW, LABEL or NAME):\n";
    // The heading takes 7 characters, the same as the 2 + 3 + 2 before each label below, so that
    // the labels stand under their standard.
    out << "  row  " << std::left << std::setw(18) << "PAL"
        << "NTSC\n";
    const auto pal = ResolutionLabels(0);
    const auto ntsc = ResolutionLabels(1);
    for (int row = 0; row < kResolutionRows; ++row) {
        // A width counts for the next item only, but left and right stay set on the stream, so
        // each line switches to right for the number and back to left for the label.
        out << "  " << std::right << std::setw(3) << row << "  " << std::left << std::setw(18)
            << pal[row] << ntsc[row] << "\n";
    }
}

}  // namespace

std::string CatalogueListing() {
    std::ostringstream out;
    out << "Video standards (--standard) and their frame rates (--fps):\n";
    for (int standard = 0; standard < kStandardCount; ++standard) {
        out << "  " << std::left << std::setw(6) << VideoStandardLabels()[standard]
            << RangeText(DomainOf(GroupField::Fps, standard).range) << "\n";
    }
    out << "Codecs (--codec):\n";
    for (int codec = 0; codec < kCodecCount; ++codec) {
        out << "  " << CodecLabels()[codec]
            << (CodecReducesToTwoThirds(codec) ? "  (two thirds of the plain codec)" : "") << "\n";
    }
    ListResolutions(out);
    out << "Qualities (--quality NAME or INDEX):\n";
    for (int quality = 0; quality < kQualityLevels; ++quality) {
        out << "  " << quality << "  " << QualityNames()[quality] << "\n";
    }
    out << "I-frame interval (--gap): " << RangeText(RangeOf(GroupField::Gap)) << "\n"
        << "Years (--years): " << RangeText(kYears.range) << "\n"
        << "Months of 30 days (--months): " << RangeText(kMonths.range) << "\n"
        << "Days (--days): " << RangeText(kDays.range) << "\n"
        << "Hours (--hours): " << RangeText(kHours.range) << "\n"
        << "Minutes (--minutes): " << RangeText(kMinutes.range) << "\n"
        << "Cameras (--cameras): " << RangeText(RangeOf(GroupField::Cameras)) << "\n"
        << "Hours a day (--hours-per-day): " << RangeText(RangeOf(GroupField::HoursPerDay)) << "\n"
        << "Motion in percent (--motion): " << RangeText(RangeOf(GroupField::Motion)) << "\n"
        << "Disks (--disks): " << RangeText(kDiskCountRange) << "\n"
        << "RAID levels (--raid):";
    for (const RaidRule& rule : RaidRules()) {
        out << " " << rule.name;
    }
    // The bit rate's range is in kbit/s. Its upper end is divided by 1000 for Mbit/s, while the
    // lower end is written as text, since 1 kbit/s would become 0 in whole numbers.
    out << "\n"
        << "Measured bit rate in Mbit/s (--bitrate): 0.001 to "
        << RangeOf(GroupField::Bitrate).last / 1000 << "\n"
        << "Audio in kbit/s (--audio): " << RangeText(RangeOf(GroupField::Audio)) << "\n"
        << "Target retention in days (--retention-days): " << RangeText(kRetentionDaysRange) << "\n"
        << "A site's recorders: hot_spares " << RangeText(kHotSpareRange) << ", reserve "
        << RangeText(kReserveRange) << " percent, max_mbps 0.001 to " << kMaxRecorderKbps / 1000
        << "\n";
    out << "Scenes (--scene):";
    for (int scene = 0; scene < kSceneCount; ++scene) {
        out << " " << SceneNames()[scene];
    }
    // The upper end of the night hours depends on another option, so the text says it in words;
    // the JSON gives the field's own range instead.
    out << "\n"
        << "Night hours (--night-hours): 0 to the hours a day\n"
        << "Night factor in percent (--night-factor): "
        << RangeText(RangeOf(GroupField::NightFactor)) << "\n"
        << "Headroom in percent (--headroom): " << RangeText(kHeadroomRange) << "\n"
        << "A site's groups: keep_days " << RangeText(RangeOf(GroupField::KeepDays))
        << ", stream_of the name of another group\n"
        << "A site's offer: bays " << RangeText(kBayRange) << ", rebuild_mb_per_s "
        << RangeText(kRebuildRateRange) << ", price and disk_price 0 to 1000000000 with up to two "
        << "decimals, failover_days " << RangeText(kFailoverDaysRange) << "\n";
    return out.str();
}

// Members come out in the order of the calls. A list has to be closed before the next key is
// written, which is why each chain after a loop starts with EndArray.
std::string CatalogueJson() {
    JsonWriter json;
    json.BeginObject().Key("standard").BeginArray();
    for (int standard = 0; standard < kStandardCount; ++standard) {
        json.BeginObject().Key("name").Text(VideoStandardLabels()[standard]).Key("fps");
        WriteRange(json, DomainOf(GroupField::Fps, standard).range);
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
        // Each row is one object holding its number and one label per standard, keyed by the
        // standard's name, so that a program can pick a label without knowing the order of the
        // standards.
        json.BeginObject().Key("row").Number(row);
        for (int standard = 0; standard < kStandardCount; ++standard) {
            json.Key(VideoStandardLabels()[standard]).Text(ResolutionLabels(standard)[row]);
        }
        json.EndObject();
    }
    json.EndArray().Key("quality").BeginArray();
    for (int quality = 0; quality < kQualityLevels; ++quality) {
        json.Text(QualityNames()[quality]);
    }
    json.EndArray().Key("scene").BeginArray();
    for (const std::string_view scene : SceneNames()) {
        json.Text(scene);
    }
    json.EndArray();
    // Keys are spelt with underscores where an option has dashes: hours_per_day is
    // --hours-per-day. The text listing does not read this table, so a new limit needs an entry
    // here and a line there.
    const std::pair<const char*, NumericRange> ranges[] = {
        {"gap", RangeOf(GroupField::Gap)},
        {"years", kYears.range},
        {"months", kMonths.range},
        {"days", kDays.range},
        {"hours", kHours.range},
        {"minutes", kMinutes.range},
        {"cameras", RangeOf(GroupField::Cameras)},
        {"hours_per_day", RangeOf(GroupField::HoursPerDay)},
        {"motion", RangeOf(GroupField::Motion)},
        {"disks", kDiskCountRange},
        {"audio", RangeOf(GroupField::Audio)},
        {"retention_days", kRetentionDaysRange},
        {"hot_spares", kHotSpareRange},
        {"reserve", kReserveRange},
        {"night_hours", RangeOf(GroupField::NightHours)},
        {"night_factor", RangeOf(GroupField::NightFactor)},
        {"keep_days", RangeOf(GroupField::KeepDays)},
        {"headroom", kHeadroomRange},
        {"bays", kBayRange},
        {"rebuild_mb_per_s", kRebuildRateRange},
        {"failover_days", kFailoverDaysRange},
    };
    for (const auto& [option, range] : ranges) {
        json.Key(option);
        WriteRange(json, range);
    }
    json.Key("raid").BeginArray();
    for (const RaidRule& rule : RaidRules()) {
        json.Text(rule.name);
    }
    json.EndArray();
    // These two stay out of the table above because they are held in kbit/s but shown in Mbit/s,
    // with a fraction as the least value.
    WriteMegabitRange(json, "bitrate",
                      static_cast<std::uint64_t>(RangeOf(GroupField::Bitrate).last));
    WriteMegabitRange(json, "max_mbps", kMaxRecorderKbps);
    json.EndObject();
    // The outer object must be closed before this; the finished line is then taken from the
    // writer, which is not used again.
    return std::move(json).Line();
}

}  // namespace morvane
