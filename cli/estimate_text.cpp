/*
 * Turns figures that are already computed into readable text and passes it to the sink piece by
 * piece, storing nothing between calls. A request from a plan becomes a table of groups with a
 * total, while options alone give a few labelled lines. Both paths ask RetentionOf what the disk
 * figures hold, and that decides whether retention or storage is shown. The request and the
 * figures must belong together, because the disk lines combine the disks as asked for with the
 * results computed for them.
 */
#include "cli/estimate_text.h"

#include <variant>

#include "cli/text_table.h"
#include "text/display_width.h"
#include "text/quoted_argument.h"

namespace morvane {
namespace {

constexpr std::uint64_t kSecondsPerDay = 86'400;
constexpr std::uint64_t kSecondsPerHour = 3'600;

// Only a count of exactly 1 stays singular, so zero reads "0 hours".
std::string Counted(std::uint64_t count, const std::string& unit) {
    return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

std::string StorageText(const StorageEstimate& storage) {
    return storage.value + " " + storage.unit;
}

// An absent storage becomes empty text, which leaves a blank cell in a table row.
std::string StorageText(const std::optional<StorageEstimate>& storage) {
    return storage ? StorageText(*storage) : std::string();
}

// "41 days 7 hours (3566245 seconds)".
std::string RetentionText(const std::optional<std::uint64_t>& seconds) {
    // No value means the retention exceeds the limit, so a lower bound in whole 365-day years is
    // printed instead.
    if (!seconds) {
        return "more than " + std::to_string(kRetentionLimitSeconds / (365 * kSecondsPerDay)) +
               " years";
    }
    // Both divisions round down: 100000 seconds is 1 day with 13600 seconds left, hence "1 day 3
    // hours (100000 seconds)". The exact count keeps what the rounding drops.
    return Counted(*seconds / kSecondsPerDay, "day") + " " +
           Counted(*seconds % kSecondsPerDay / kSecondsPerHour, "hour") + " (" +
           Counted(*seconds, "second") + ")";
}

std::string BandwidthText(const TotalFigures& total, StreamRate perCamera) {
    const std::string each = MegabitsText(perCamera) + " Mbit/s";
    // For one camera the total would only repeat the same rate.
    if (total.cameras == 1) {
        return each;
    }
    return each + " per camera, " + MegabitsText(total.rate) + " Mbit/s for " +
           std::to_string(total.cameras) + " cameras";
}

// "29.10 TB usable: RAID 6 of 6 disks of 8TB".
std::string ArrayText(const DiskRequest& disk, const DiskFigures& figures) {
    // A rule with an empty name drops the RAID wording, leaving "usable: 6 disks of 8TB".
    const RaidRule& rule = RuleOf(disk.array.raid);
    const std::string raid = rule.name.empty() ? "" : "RAID " + std::string(rule.name) + " of ";
    return StorageText(figures.usable) + " usable: " + raid +
           Counted(static_cast<std::uint64_t>(disk.array.disks), "disk") + " of " +
           PrintableText(disk.sizeText);
}

std::string DiskLines(const EstimateRequest& request, const EstimateFigures& figures) {
    // Past this check request.disk is dereferenced untested, so disk figures must come only with a
    // disk request.
    if (!figures.disk) {
        return {};
    }
    const DiskFigures& disk = *figures.disk;
    std::string lines = "disk: " + ArrayText(*request.disk, disk) + "\n";
    if (const auto* share = std::get_if<DiskShare>(&disk.use)) {
        lines +=
            "used: " + share->usedPercent + " %, " + (share->fits ? "fits" : "does not fit") + "\n";
    }
    return lines;
}

// Without a duration the disks' retention is the answer, in place of the storage.
const Retention* RetentionOf(const EstimateFigures& figures) {
    // The result points into figures and must not outlive it. It is null both without disks and
    // when the disks hold a DiskShare.
    return figures.disk ? std::get_if<Retention>(&figures.disk->use) : nullptr;
}

std::string RetentionLine(const Retention& retention) {
    return "retention: " + RetentionText(retention.seconds) + "\n";
}

void WriteSelection(const EstimateRequest& request, const EstimateFigures& figures,
                    const TextSink& sink) {
    const Retention* retention = RetentionOf(figures);
    sink(retention ? RetentionLine(*retention) : StorageText(figures.total.storage) + "\n");
    // Reads the first group unchecked, so figures must hold at least one.
    sink("bandwidth: " + BandwidthText(figures.total, figures.groups.front().perCamera) + "\n");
    sink(DiskLines(request, figures));
}

// As the table shows a name: escaped, and cut when it is wider than the name column.
std::string TableName(const std::string& name) {
    constexpr std::string_view kCut = "...";
    std::string shown = PrintableText(name);
    // The width is measured after escaping, since a line break grows to the two characters "\n". A
    // cut name gives up three columns to the dots, so it still fits the name column.
    if (DisplayPrefixLength(shown, kTableNameColumns) < shown.size()) {
        shown.resize(DisplayPrefixLength(shown, kTableNameColumns - kCut.size()));
        shown += kCut;
    }
    return shown;
}

// Hands the table's rows to addRow one by one: the header, a row per group, the total.
template <typename AddRow>
void ForEachPlanRow(const EstimateFigures& figures, AddRow addRow) {
    addRow({"group", "cameras", "Mbit/s each", "Mbit/s", "storage"});
    for (const GroupFigures& group : figures.groups) {
        addRow({TableName(group.group->name), std::to_string(group.group->cameras),
                MegabitsText(group.perCamera), MegabitsText(group.total),
                StorageText(group.storage)});
    }
    // The per-camera cell stays blank because groups may differ in rate.
    addRow({"total", std::to_string(figures.total.cameras), "", MegabitsText(figures.total.rate),
            StorageText(figures.total.storage)});
}

void WritePlan(const EstimateRequest& request, const EstimateFigures& figures,
               const TextSink& sink) {
    using Align = TextTable::Align;
    const Retention* retention = RetentionOf(figures);
    // With the retention as the answer, the storage column (of no duration) is left out.
    std::vector<Align> columns = {Align::Left, Align::Right, Align::Right, Align::Right};
    if (retention == nullptr) {
        columns.push_back(Align::Right);
    }
    TextTable table(columns);
    // The rows are produced twice: this pass lets the table see every cell, and only then can the
    // next one print aligned lines. Printing during the first pass would miss wider cells further
    // down.
    ForEachPlanRow(figures, [&table](const std::vector<std::string>& cells) { table.Fit(cells); });
    ForEachPlanRow(figures, [&table, &sink](const std::vector<std::string>& cells) {
        sink(table.Line(cells));
    });
    if (figures.disk) {
        sink("\n");
        if (retention != nullptr) {
            sink(RetentionLine(*retention));
        }
        sink(DiskLines(request, figures));
    }
}

}  // namespace

void WriteEstimateText(const EstimateRequest& request, const EstimateFigures& figures,
                       const TextSink& sink) {
    if (request.fromPlan) {
        WritePlan(request, figures, sink);
    } else {
        WriteSelection(request, figures, sink);
    }
}

}  // namespace morvane
