/*
 * Words a site and its finished figures as a plain-text report and hands it to a sink in pieces.
 * Site and figures run side by side: groups, recorders and offers are looked up by the site's own
 * index, so the figures have to be those made for this same site. The group table is gone through
 * twice, first to fit its columns and then to write its rows, and both passes have to use the same
 * texts. Helpers for optional parts return an empty string when their subject is not set, so that
 * callers can join their results without asking first.
 */
#include <algorithm>

#include "planning/group_columns_fit.h"
#include "planning/money.h"
#include "planning/report_field.h"
#include "planning/report_text.h"
#include "planning/site_reports.h"
#include "planning/text_table.h"
#include "text/quoted_argument.h"

namespace morvane {
namespace {

// Six cells come back even without retention days. The table then has five columns and leaves the
// sixth out, while ForEachGroupRow still needs that cell to exist, as it goes on to use this
// vector for the groups.
std::vector<std::string> HeaderCells(const Site& site) {
    const std::string storage =
        site.retentionDays ? "storage for " + Counted(*site.retentionDays, "day") : "";
    return {"group", "recorder", "cameras", "Mbit/s each", "Mbit/s", storage};
}

// The cells stand in the order of HeaderCells. The recorder and the rate of one camera stay blank,
// as neither has a value for the whole site.
std::vector<std::string> TotalCells(const SiteFigures& figures) {
    const SiteTotals& total = figures.total;
    return {"total",
            "",
            std::to_string(total.cameras),
            "",
            MegabitsText(total.rate),
            total.target ? StorageText(total.target->storage) : ""};
}

// Many groups share a recorder: each recorder's name is made ready for the table once.
std::vector<std::string> RecorderTableNames(const Site& site) {
    std::vector<std::string> names(site.recorders.size());
    for (std::size_t recorder = 0; recorder < site.recorders.size(); ++recorder) {
        SetTableName(names[recorder], site.recorders[recorder].name);
    }
    return names;
}

// The columns of the groups' rows, and the recorders' names the groups show.
void FitGroupRows(const Site& site, const SiteFigures& figures, UnitBase base,
                  const std::vector<std::string>& recorderNames, TextTable& table) {
    // A recorder's name is measured once however many groups share it, and one that no group uses
    // does not widen the column.
    std::vector<bool> shown(site.recorders.size(), false);
    // These numbers are the places of the cells in HeaderCells and have to move with them. Column
    // 1, the recorder, is missing here because it is fitted from the names below.
    GroupColumnsFit fit(table, {.name = 0, .cameras = 2, .perCamera = 3, .total = 4, .storage = 5});
    for (std::size_t i = 0; i < site.groups.size(); ++i) {
        const SiteGroupFigures& group = figures.groups[i];
        if (group.recorder) {
            shown[*group.recorder] = true;
        }
        // The storage figure is made from the same kilobytes and base as the cell in
        // ForEachGroupRow, so that the width fitted here suits the text written there.
        fit.Take(site.groups[i], group.perCamera, group.total,
                 group.target ? std::optional(ExactStorageFigure(group.target->kilobytes, base))
                              : std::nullopt);
    }
    // Comes after the loop, when every group has been taken in.
    fit.FitNumbers();
    for (std::size_t recorder = 0; recorder < shown.size(); ++recorder) {
        if (shown[recorder]) {
            table.Fit(1, recorderNames[recorder]);
        }
    }
}

// Hands the group table's rows to addRow one by one: the header, a row per group, the total. The
// cells are kept from row to row.
template <typename AddRow>
void ForEachGroupRow(const Site& site, const SiteFigures& figures, UnitBase base,
                     const std::vector<std::string>& recorderNames, AddRow addRow) {
    // The header's strings become the cells of each group's row, so their memory is used again.
    // Every group therefore has to set or clear all six, or text of the row before would show.
    std::vector<std::string> cells = HeaderCells(site);
    addRow(cells);
    for (std::size_t i = 0; i < site.groups.size(); ++i) {
        const SiteGroupFigures& group = figures.groups[i];
        const std::optional<std::size_t> recorder = group.recorder;
        SetTableName(cells[0], site.groups[i].name);
        if (recorder) {
            cells[1].assign(recorderNames[*recorder]);
        } else {
            // A group without a recorder would otherwise show the one of the group before it.
            cells[1].clear();
        }
        SetWrittenText(cells[2], [&site, i](char* first) {
            return WriteWholeNumber(first, static_cast<unsigned>(site.groups[i].cameras));
        });
        SetWrittenText(cells[3],
                       [&group](char* first) { return WriteMegabits(first, group.perCamera); });
        SetWrittenText(cells[4],
                       [&group](char* first) { return WriteMegabits(first, group.total); });
        if (group.target) {
            SetStorageText(cells[5], ExactStorageFigure(group.target->kilobytes, base));
        } else {
            cells[5].clear();
        }
        // The receiver has to be done with the cells when it returns, as the next group overwrites
        // them. TextTable::WriteFitted is: it turns them into a line at once.
        addRow(cells);
    }
    addRow(TotalCells(figures));
}

void WriteGroupTable(const Site& site, const SiteFigures& figures, UnitBase base,
                     const TextSink& sink) {
    using Align = TextTable::Align;
    std::vector<Align> columns = {Align::Left, Align::Left, Align::Right, Align::Right,
                                  Align::Right};
    // The storage column exists only with retention days; without them the table drops the sixth
    // cell of each row, both in fitting and in writing.
    if (site.retentionDays) {
        columns.push_back(Align::Right);
    }
    TextTable table(columns);
    const std::vector<std::string> recorderNames = RecorderTableNames(site);
    table.Fit(HeaderCells(site));
    FitGroupRows(site, figures, base, recorderNames, table);
    // The total can be wider than any group: 60 and 50 cameras add up to 110, a digit more. All
    // fitting has to be over before WriteFitted, since a cell wider than its column pushes the
    // rest of its line to the right.
    table.Fit(TotalCells(figures));
    table.WriteFitted(
        [&](const auto& addRow) { ForEachGroupRow(site, figures, base, recorderNames, addRow); },
        sink);
}

// " (40 streams)" after the cameras, when further streams of them are recorded.
std::string StreamsText(std::uint64_t cameras, std::uint64_t streams) {
    return streams == cameras ? std::string() : " (" + Counted(streams, "stream") + ")";
}

// "29.10 TB usable: RAID 6 of 6 disks of 8TB, 1 hot spare; 27.65 TB after a 5 % reserve".
std::string DiskLine(const Recorder& recorder, const RecorderFigures& figures, UnitBase base) {
    std::string line = ArrayText(recorder.array, recorder.diskText,
                                 FormatExactCapacity(figures.usableBytes, base));
    if (recorder.hotSpares > 0) {
        line += ", " + Counted(static_cast<std::uint64_t>(recorder.hotSpares), "hot spare");
    }
    // The reserve is only named here; recordingBytes already has it taken off. In the example
    // above, 29.10 TB less 5 % is 27.645 TB, shown as 27.65.
    if (recorder.reservePercent > 0) {
        line += "; " + StorageText(FormatExactCapacity(figures.recordingBytes, base)) +
                " after a " + std::to_string(recorder.reservePercent) + " % reserve";
    }
    return line;
}

// ", 20.57 TB with 20 % headroom" after a typical figure; nothing without headroom.
std::string WithHeadroom(const Site& site, const std::string& worst) {
    if (site.headroomPercent == 0) {
        return {};
    }
    return ", " + worst + " with " + std::to_string(site.headroomPercent) + " % headroom";
}

// "needs 9.89 TB, kept; 4 disks needed (5 bays)"; with headroom, the worst need after the
// typical one, which the check and the disks needed are for.
std::string TargetLine(const Site& site, const Recorder& recorder, const RecorderTarget& target,
                       UnitBase base) {
    std::string line =
        "needs " + StorageText(FormatExactCapacity(target.neededBytes, base)) +
        WithHeadroom(site, StorageText(FormatExactCapacity(target.neededBytesWorst, base))) +
        (target.targetKept ? ", kept; " : ", NOT kept; ");
    // No count was found, so there are no bays to name either. The 1000 is plain text and has to
    // follow the limit of the search that sets disksNeeded.
    if (!target.disksNeeded) {
        return line + "no array of up to 1000 such disks keeps it";
    }
    line += Counted(static_cast<std::uint64_t>(*target.disksNeeded), "disk") + " needed";
    // Bays differ from disks only by the hot spares, so without spares they are not repeated. With
    // one spare, 4 disks need 5 bays. baysNeeded has to be set whenever disksNeeded is.
    if (recorder.hotSpares > 0) {
        line += " (" + Counted(static_cast<std::uint64_t>(*target.baysNeeded), "bay") + ")";
    }
    return line;
}

// Without a currency the amount stands alone, with no space after it.
std::string MoneyLine(const Site& site, UInt128 cents) {
    return MoneyText(cents) + (site.currency.empty() ? "" : " " + PrintableText(site.currency));
}

// "  bays: 6 of 8 used" and, with a target, the disk size that keeps it in them.
std::string BaysLines(const Site& site, const Recorder& recorder, const RecorderOffer& offer) {
    if (!recorder.bays) {
        return {};
    }
    // Hot spares take up bays as well: an array of 6 disks with 1 spare uses 7. For a recorder
    // with bays, disksFitBays has to be set, as it is read below without a test.
    const int used = recorder.array.disks + recorder.hotSpares;
    std::string text = "  bays: " + std::to_string(used) + " of " + std::to_string(*recorder.bays) +
                       (*offer.disksFitBays ? " used" : " (too few bays for its disks)") + "\n";
    // baysKept may be set only on a site with retention days, which are read here unchecked.
    if (offer.baysKept) {
        const std::string days = Counted(static_cast<std::uint64_t>(*site.retentionDays), "day");
        // The fitting design counts its array's disks alone, so the spares are added: 5 disks and
        // 1 spare read as 6 of its 8 bays.
        text += offer.diskSizeFitting
                    ? "  with " + std::string(offer.diskSizeFitting->diskText) + " disks, " +
                          std::to_string(offer.diskSizeFitting->disks + recorder.hotSpares) +
                          " of its " + std::to_string(*recorder.bays) + " bays keep " + days + "\n"
                    : "  no disk size of the site keeps " + days + " in its " +
                          Counted(static_cast<std::uint64_t>(*recorder.bays), "bay") + "\n";
    }
    return text;
}

// "  rebuild: one disk in ..., no redundancy left meanwhile".
std::string RebuildLine(const RecorderOffer& offer) {
    if (!offer.rebuildSeconds) {
        return {};
    }
    // Has to be set whenever rebuildSeconds is.
    const int left = *offer.redundancyLeftWhileRebuilding;
    const std::uint64_t seconds = *offer.rebuildSeconds;
    // Hours and minutes are rounded down, and the exact seconds follow in brackets: 40000 seconds
    // give 11 hours and 6 minutes, and the 40 seconds left over show only in the full count.
    return "  rebuild: one disk in " + Counted(seconds / 3600, "hour") + " " +
           Counted(seconds % 3600 / 60, "minute") + " (" + Counted(seconds, "second") + "), " +
           (left == 0 ? std::string("no redundancy left")
                      : "redundancy left for " +
                            Counted(static_cast<std::uint64_t>(left), "more failed disk")) +
           " meanwhile\n";
}

// "cost: 2102.50 EUR; the design that keeps the target: 1982.00 EUR".
std::string CostText(const Site& site, UInt128 cost, const std::optional<UInt128>& needed) {
    std::string text = "cost: " + MoneyLine(site, cost);
    if (needed) {
        text += "; the design that keeps the target: " + MoneyLine(site, *needed);
    }
    return text;
}

std::string CostLine(const Site& site, const RecorderOffer& offer) {
    return offer.costCents ? "  " + CostText(site, *offer.costCents, offer.costNeededCents) + "\n"
                           : std::string();
}

// "  failover: takes over every other recorder for 7 days", or which ones it cannot and why.
std::string FailoverLine(const Site& site, const Recorder& recorder, const RecorderOffer& offer) {
    if (!recorder.failover) {
        return {};
    }
    // A site that sets no days of its own gets the default, and the same text serves the good and
    // the bad outcome.
    const std::string days = Counted(
        static_cast<std::uint64_t>(site.failoverDays.value_or(kDefaultFailoverDays)), "day");
    if (offer.failoverShortfalls.empty()) {
        return "  failover: takes over any other recorder for " + days + "\n";
    }
    std::string text = "  failover: CANNOT take over";
    for (std::size_t i = 0; i < offer.failoverShortfalls.size(); ++i) {
        const FailoverShortfall& shortfall = offer.failoverShortfalls[i];
        // A recorder can fall short on bandwidth, on storage or on both; a comma parts the two
        // reasons only when both are given.
        text += std::string(i == 0 ? " " : ", ") +
                PrintableText(site.recorders[shortfall.recorder].name) + " (" +
                (shortfall.bandwidth ? "its streams exceed the limit" : "") +
                (shortfall.bandwidth && shortfall.storage ? ", " : "") +
                (shortfall.storage ? days + " of it exceed the capacity" : "") + ")";
    }
    // Past this many on either count, the list above may leave recorders out, so the full counts
    // of both kinds are added.
    if (offer.shortOnBandwidth > kMostShortfallsNamed ||
        offer.shortOnStorage > kMostShortfallsNamed) {
        text += "; in all " + Counted(offer.shortOnBandwidth, "recorder") +
                " beyond its limit and " + std::to_string(offer.shortOnStorage) +
                " beyond its capacity";
    }
    return text + "\n";
}

// One index serves the recorder, its figures and its offer. The whole block is collected first and
// reaches the sink in a single call.
void WriteRecorder(const Site& site, std::size_t index, const SiteFigures& figures, UnitBase base,
                   const TextSink& sink) {
    const Recorder& recorder = site.recorders[index];
    const RecorderFigures& figure = figures.recorders[index];
    std::string text =
        "\nrecorder " + PrintableText(recorder.name) + (recorder.failover ? " (failover)" : "") +
        ": " + Counted(figure.cameras, "camera") + StreamsText(figure.cameras, figure.streams) +
        ", " + MegabitsText(figure.incoming) + " Mbit/s" +
        WithHeadroom(site, MegabitsText(figure.incomingWorst) + " Mbit/s");
    // A recorder with a limit has to have bandwidthKept set.
    if (recorder.maxKbps) {
        text += std::string(*figure.bandwidthKept ? ", within" : ", OVER") + " its limit of " +
                ExactMegabitsText(*recorder.maxKbps) + " Mbit/s";
    }
    text += "\n  disk: " + DiskLine(recorder, figure, base) + "\n";
    // With no streams there is nothing to fill the disks, so words take the place of a time.
    text += "  retention: " +
            (figure.streams == 0
                 ? std::string("nothing recorded")
                 : RetentionText(figure.retentionSeconds) +
                       WithHeadroom(site, RetentionText(figure.retentionSecondsWorst))) +
            "\n";
    // A target exists only with retention days, which are read here unchecked.
    if (figure.target) {
        text += "  target " + Counted(static_cast<std::uint64_t>(*site.retentionDays), "day") +
                ": " + TargetLine(site, recorder, *figure.target, base) + "\n";
    }
    const RecorderOffer& offer = figures.offers[index];
    // Each of these is either empty or whole lines with their line ends, so joining them leaves no
    // blank lines.
    text += BaysLines(site, recorder, offer) + RebuildLine(offer) + CostLine(site, offer) +
            FailoverLine(site, recorder, offer);
    sink(text);
}

// "total with 20 % headroom: 84.60 Mbit/s, needs 20.57 TB"; nothing without headroom.
std::string TotalWorstLine(const Site& site, const SiteFigures& figures, UnitBase base) {
    if (site.headroomPercent == 0) {
        return {};
    }
    const SiteTotals& total = figures.total;
    std::string line = "\ntotal with " + std::to_string(site.headroomPercent) +
                       " % headroom: " + MegabitsText(total.rateWorst) + " Mbit/s";
    if (total.target) {
        line += ", needs " + StorageText(FormatExactCapacity(total.target->bytesWorst, base));
    }
    return line + "\n";
}

// "checks: 3 of 3 passed", or "checks: 1 of 3 FAILED".
std::string ChecksLine(const SiteFigures& figures) {
    std::size_t failed = 0;
    for (const SiteCheck& check : figures.checks) {
        failed += check.passed ? 0 : 1;
    }
    const std::string of = " of " + std::to_string(figures.checks.size());
    return "checks: " +
           (failed == 0 ? std::to_string(figures.checks.size()) + of + " passed"
                        : std::to_string(failed) + of + " FAILED") +
           "\n";
}

// "customer: ...", "prepared by: ..." and the notes, each line of them kept.
std::string ReportKeyLines(const Site& site) {
    std::string text;
    if (!site.customer.empty()) {
        text += "customer: " + PrintableText(site.customer) + "\n";
    }
    if (!site.preparedBy.empty()) {
        text += "prepared by: " + PrintableText(site.preparedBy) + "\n";
    }
    std::size_t start = 0;
    while (start < site.notes.size()) {
        // The last line may lack a line feed: find then gives npos, and the end of the notes is
        // taken instead. A line feed at the very end starts no further line, so "a\nb\n" gives
        // two.
        const std::size_t end = std::min(site.notes.find('\n', start), site.notes.size());
        std::string_view line = std::string_view(site.notes).substr(start, end - start);
        // Notes with Windows line ends leave a carriage return on each line.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Only the first line starts at 0; later ones get seven spaces, the width of "notes: ", so
        // that the text lines up.
        text += (start == 0 ? "notes: " : "       ") + PrintableText(line) + "\n";
        start = end + 1;
    }
    return text;
}

std::string TotalCostLine(const Site& site, const OfferTotals& total) {
    if (!total.costCents) {
        return {};
    }
    std::string text = "\n" + CostText(site, *total.costCents, total.costNeededCents);
    if (total.costPerCameraCents) {
        text += "; " + MoneyLine(site, *total.costPerCameraCents) + " per camera";
    }
    return text + "\n";
}

}  // namespace

void WriteSiteText(const Site& site, const SiteFigures& figures, UnitBase base,
                   const TextSink& sink) {
    if (!site.name.empty()) {
        sink("site: " + PrintableText(site.name) + "\n\n");
    }
    // The extra line feed leaves a blank line before the table, and only when there are such
    // lines.
    if (const std::string keys = ReportKeyLines(site); !keys.empty()) {
        sink(keys + "\n");
    }
    WriteGroupTable(site, figures, base, sink);
    if (const std::string worst = TotalWorstLine(site, figures, base); !worst.empty()) {
        sink(worst);
    }
    for (std::size_t recorder = 0; recorder < site.recorders.size(); ++recorder) {
        WriteRecorder(site, recorder, figures, base, sink);
    }
    // Without a cost the sink is handed an empty text here, which it has to accept.
    sink(TotalCostLine(site, figures.offerTotal));
    if (!figures.checks.empty()) {
        sink("\n");
        sink(ChecksLine(figures));
    }
}

}  // namespace morvane
