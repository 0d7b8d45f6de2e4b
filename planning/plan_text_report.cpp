/*
 * Writes the report for people: labelled lines for one selection, a table for a plan, with the
 * disks' lines after either. The table takes two passes over the groups: the first fits the column
 * widths, the second makes each row's cells again and writes them, so no list of rows is held.
 * Both passes must see the same header, groups and total. If the disks' figures hold a retention,
 * it takes the place of the storage.
 */
#include <variant>

#include "planning/group_columns_fit.h"
#include "planning/plan_reports.h"
#include "planning/report_text.h"
#include "planning/text_table.h"
#include "text/quoted_argument.h"

namespace morvane {
namespace {

std::string BandwidthText(const TotalFigures& total, StreamRate perCamera) {
    const std::string each = MegabitsText(perCamera) + " Mbit/s";
    // One camera's rate is also the total, so it is written once. Eight cameras give the rate of
    // each, then the total "for 8 cameras".
    if (total.cameras == 1) {
        return each;
    }
    return each + " per camera, " + MegabitsText(total.rate) + " Mbit/s for " +
           std::to_string(total.cameras) + " cameras";
}

// "29.10 TB usable: RAID 6 of 6 disks of 8TB".
std::string DiskLines(const PlanEstimate& estimate, const EstimateFigures& figures) {
    // The callers pass this text straight to the sink, so no disks means no lines.
    if (!figures.disk) {
        return {};
    }
    const DiskFigures& disk = *figures.disk;
    std::string lines =
        "disk: " + ArrayText(estimate.disk->array, estimate.disk->sizeText, disk.usable) + "\n";
    // A retention gets no line here: the callers write it themselves, ahead of these lines.
    if (const auto* share = std::get_if<DiskShare>(&disk.use)) {
        lines +=
            "used: " + share->usedPercent + " %, " + (share->fits ? "fits" : "does not fit") + "\n";
    }
    return lines;
}

// Without a duration the disks' retention is the answer, in place of the storage.
const Retention* RetentionOf(const EstimateFigures& figures) {
    // Null both without disks and when their use is a share. The pointer leads into figures and
    // holds no longer than they do.
    return figures.disk ? std::get_if<Retention>(&figures.disk->use) : nullptr;
}

std::string RetentionLine(const Retention& retention) {
    return "retention: " + RetentionText(retention.seconds) + "\n";
}

void WriteSelection(const PlanEstimate& estimate, const EstimateFigures& figures,
                    const TextSink& sink) {
    const Retention* retention = RetentionOf(figures);
    sink(retention ? RetentionLine(*retention) : StorageText(figures.total.storage) + "\n");
    // A selection is one group, so the first group's stream rate is that of every camera in the
    // total.
    sink("bandwidth: " + BandwidthText(figures.total, CameraStreamRate(estimate.groups.front())) +
         "\n");
    sink(DiskLines(estimate, figures));
}

// The order counts: FitGroupRows, ForEachPlanRow and TotalCells all place their cells by these
// positions.
const std::vector<std::string> kHeaderCells = {"group", "cameras", "Mbit/s each", "Mbit/s",
                                               "storage"};

std::vector<std::string> TotalCells(const EstimateFigures& figures) {
    // The empty cell is "Mbit/s each": groups may differ in it, so the total has no single value
    // to show.
    return {"total", std::to_string(figures.total.cameras), "", MegabitsText(figures.total.rate),
            StorageText(figures.total.storage)};
}

void FitGroupRows(const PlanEstimate& estimate, TextTable& table) {
    // The widths are fitted from the figures themselves, without making a row of texts for each
    // group.
    GroupColumnsFit fit(table, {.name = 0, .cameras = 1, .perCamera = 2, .total = 3, .storage = 4});
    for (const CameraGroup& camera : estimate.groups) {
        const GroupFigures group = GroupFiguresOf(camera, estimate);
        fit.Take(camera, group.perCamera, group.total, group.storage);
    }
    // Called once, after the last group has been taken, since any group may hold the widest
    // number.
    fit.FitNumbers();
}

// Hands the table's rows to addRow one by one: the header, a row per group, the total. The cells
// are kept from row to row.
template <typename AddRow>
void ForEachPlanRow(const PlanEstimate& estimate, const EstimateFigures& figures, AddRow addRow) {
    addRow(kHeaderCells);
    // Every group writes over all five cells; one left unset would show the value of the group
    // before. addRow must be done with them when it returns.
    std::vector<std::string> cells(kHeaderCells.size());
    for (const CameraGroup& camera : estimate.groups) {
        const GroupFigures group = GroupFiguresOf(camera, estimate);
        SetTableName(cells[0], camera.name);
        SetWrittenText(cells[1], [&camera](char* first) {
            return WriteWholeNumber(first, static_cast<unsigned>(camera.cameras));
        });
        SetWrittenText(cells[2],
                       [&group](char* first) { return WriteMegabits(first, group.perCamera); });
        SetWrittenText(cells[3],
                       [&group](char* first) { return WriteMegabits(first, group.total); });
        SetStorageText(cells[4], group.storage);
        addRow(cells);
    }
    addRow(TotalCells(figures));
}

void WritePlan(const PlanEstimate& estimate, const EstimateFigures& figures, const TextSink& sink) {
    using Align = TextTable::Align;
    const Retention* retention = RetentionOf(figures);
    // With the retention as the answer, the storage column (of no duration) is left out.
    std::vector<Align> columns = {Align::Left, Align::Right, Align::Right, Align::Right};
    // The rows bring five cells even when the table has four columns. Storage stands last, so
    // leaving it out moves no other column.
    if (retention == nullptr) {
        columns.push_back(Align::Right);
    }
    TextTable table(columns);
    // The header, the groups and the total are all fitted before anything is written, as each may
    // hold a column's widest cell.
    table.Fit(kHeaderCells);
    FitGroupRows(estimate, table);
    table.Fit(TotalCells(figures));
    // Goes through the groups a second time, passing each row on as it is made.
    table.WriteFitted([&](const auto& addRow) { ForEachPlanRow(estimate, figures, addRow); }, sink);
    if (figures.disk) {
        sink("\n");
        // A retention comes only with disks, so testing for it inside this branch misses none.
        if (retention != nullptr) {
            sink(RetentionLine(*retention));
        }
        sink(DiskLines(estimate, figures));
    }
}

}  // namespace

void WritePlanText(const PlanEstimate& estimate, const EstimateFigures& figures,
                   const TextSink& sink) {
    if (estimate.fromPlan) {
        WritePlan(estimate, figures, sink);
    } else {
        WriteSelection(estimate, figures, sink);
    }
}

}  // namespace morvane
