/*
 * Turns a site and its figures into the content of a report: one flat list of paragraphs, tables
 * and a chart, in reading order. BuildReportContent creates a ReportWriter and calls its section
 * methods one after another, and each appends to the same list, so the order of the calls is the
 * order of the report. The figures of a recorder or a group are found by its index in the site, so
 * the figures passed in must belong to that very site. What a site does not give, such as a
 * target, prices or a chart, is left out or leaves an empty cell.
 */
#include "planner/report_document.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/catalogues.h"
#include "planner/planner_texts.h"
#include "planner/result_texts.h"
#include "planner/unit_text.h"
#include "planning/money.h"
#include "planning/report_field.h"
#include "text/quoted_argument.h"

namespace morvane {
namespace {

constexpr int kBodyPoints = 9;

// Labels and their figures, in the order shown.
using Pairs = std::vector<std::pair<QString, QString>>;

using Column = ReportColumn;
// Names for the flag in the second place of a column, so that the tables below don't show a bare
// true or false.
constexpr bool kLeft = false;
constexpr bool kRight = true;

QString CatalogueText(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A measured rate replaces the catalogue selection altogether, so the codec and resolution are not
// mentioned beside it. Audio is added after either form, and left out when its rate is 0.
QString Selection(const CameraGroup& group) {
    QString text;
    if (group.customKbps) {
        text = PlannerText("Planner.Report.Measured").arg(ExactRateText(*group.customKbps));
    } else {
        const EstimateSelection& s = group.selection;
        // The order of the arguments matters: the four labels fill the lowest numbered places of
        // the text in one go, then the frames per second and the interval take the next two. The
        // resolution is an index into the list of its own standard, and the gap is an index that
        // kIntervalRange turns into the interval itself.
        text = PlannerText("Planner.Report.Selection")
                   .arg(CatalogueText(VideoStandardLabels()[s.standard]),
                        CatalogueText(CodecLabels()[s.codec]),
                        CatalogueText(ResolutionLabels(s.standard)[s.resolution]),
                        QualityNameText(s.quality))
                   .arg(FramesPerSecond(s))
                   .arg(kIntervalRange.ValueAt(s.gap));
    }
    if (group.audioKbps > 0) {
        text += QStringLiteral(", ") + PlannerText("Planner.Report.Audio").arg(group.audioKbps);
    }
    return text;
}

// "1,499.50 EUR" as the language writes decimals, with the site's currency as plain text.
QString MoneyShown(const Site& site, UInt128 cents) {
    QString text = LocalNumber(QString::fromStdString(MoneyText(cents)));
    if (!site.currency.empty()) {
        // A no-break space, so that a line never ends between the amount and its currency.
        text += QChar(0x00A0) + QString::fromStdString(PrintableText(site.currency));
    }
    return text;
}

// Both the seconds and the redundancy left must hold a value, as they are read without a test. The
// time is cut to whole minutes: 45,359 seconds give 12 hours, and the remaining 2,159 seconds give
// 35 minutes.
QString RebuildText(const RecorderOffer& offer) {
    const std::uint64_t seconds = *offer.rebuildSeconds;
    const int left = *offer.redundancyLeftWhileRebuilding;
    QString text =
        PlannerText(left == 0 ? "Planner.Report.RebuildNone" : "Planner.Report.RebuildLeft")
            .arg(seconds / 3600)
            .arg(seconds % 3600 / 60);
    // The text for no redundancy left has no third place to fill, so the number is added only to
    // the other one.
    return left == 0 ? text : text.arg(left);
}

QString Schedule(const RecordingSchedule& schedule) {
    return KeptTogether(PlannerText("Planner.Report.Schedule")
                            .arg(schedule.hoursPerDay)
                            .arg(schedule.motionPercent));
}

// Writes the report's parts in order.
class ReportWriter {
public:
    // The parts, the site and the figures are held by reference and have to outlive the writer.
    // The checks are sorted by recorder once here, as spans that own nothing, for RecorderPairs to
    // look up by index.
    ReportWriter(std::vector<ReportPart>& parts, const Site& site, const SiteFigures& figures,
                 UnitBase units)
        : parts_(parts),
          site_(site),
          figures_(figures),
          checks_(ChecksByRecorder(figures)),
          units_(units) {}

    void Title() {
        Paragraph(PlannerText("Planner.Report.Title").arg(SiteTitle(site_)), 16, true);
        // The date is that of the day the content is built, so the same site gives a different
        // line on another day.
        Paragraph(PlannerText("Planner.Report.MadeOn")
                      .arg(PlannerLocale().toString(QDate::currentDate(), QLocale::LongFormat),
                           QStringLiteral(MORVANE_VERSION)));
        Paragraph(site_.retentionDays
                      ? PlannerText("Planner.Report.Target").arg(*site_.retentionDays)
                      : PlannerText("Planner.Report.NoTarget"));
        WhoseReport();
    }

    // The customer, the installer and the notes, each as the document gives it, as plain text.
    void WhoseReport() {
        if (!site_.customer.empty()) {
            Paragraph(PlannerText("Planner.Report.Customer").arg(ShownName(site_.customer)));
        }
        if (!site_.preparedBy.empty()) {
            Paragraph(PlannerText("Planner.Report.PreparedBy").arg(ShownName(site_.preparedBy)));
        }
        if (site_.notes.empty()) {
            return;
        }
        Paragraph(PlannerText("Planner.Report.Notes"), kBodyPoints, true);
        // Notes may come with either kind of line end: "A\r\nB" and "A\nB" both give two
        // paragraphs. An empty line between them stays, as an empty paragraph.
        for (const QString& line : QString::fromStdString(site_.notes)
                                       .split(QRegularExpression(QStringLiteral("\\r?\\n")))) {
            Paragraph(QString::fromStdString(PrintableText(line.toStdString())));
        }
    }

    // Per recorder: its box, its disks, the bays they take, its cost and the design that keeps
    // the target with its cost; only for a site that gives bays or prices.
    void Offer() {
        // One recorder with bays or a price of its own brings in the section for all of them. A
        // disk price alone does not.
        const bool offered = std::any_of(
            site_.recorders.begin(), site_.recorders.end(),
            [](const Recorder& recorder) { return recorder.bays || recorder.priceCents; });
        if (!offered) {
            return;
        }
        Heading(PlannerText("Planner.Report.Offer"));
        // The widths add up to 100, as they do in the other tables once every column is there; a
        // new column has to take its share from these.
        ReportTable& table = Table({{PlannerText("Planner.Results.Recorder"), kLeft, 22},
                                    {PlannerText("Planner.Report.DisksColumn"), kLeft, 22},
                                    {PlannerText("Planner.Report.Bays"), kRight, 12},
                                    {PlannerText("Planner.Report.Cost"), kRight, 18},
                                    {PlannerText("Planner.Report.KeepsTarget"), kLeft, 26}});
        for (std::size_t index = 0; index < site_.recorders.size(); ++index) {
            table.rows.push_back(OfferRow(index));
        }
        const OfferTotals& total = figures_.offerTotal;
        // The total has a cell for each of the five columns. Under the last one it gives just the
        // cost, since a number of bays belongs to a single recorder's design. A sum that is not
        // known stays empty.
        table.rows.push_back(
            {PlannerText("Planner.Report.Total"), QString(), QString(),
             total.costCents ? MoneyShown(site_, *total.costCents) : QString(),
             total.costNeededCents ? MoneyShown(site_, *total.costNeededCents) : QString()});
    }

    void Assumptions() {
        Heading(PlannerText("Planner.Report.Assumptions"));
        // The first line depends on the units chosen for this report and the other six are the
        // same for every site; the line on headroom follows separately because it needs a number.
        for (const char* key :
             {units_ == UnitBase::Decimal ? "Planner.Report.DecimalUnits"
                                          : "Planner.Report.BinaryUnits",
              "Planner.Report.Megabits", "Planner.Report.Schedules", "Planner.Report.PlusCodecs",
              "Planner.Report.CustomRate", "Planner.Report.CapacityMeaning",
              "Planner.Report.SceneAndNights"}) {
            Paragraph(QStringLiteral("• ") + PlannerText(key));
        }
        Paragraph(QStringLiteral("• ") +
                  (site_.headroomPercent > 0
                       ? PlannerText("Planner.Report.Headroom").arg(site_.headroomPercent)
                       : PlannerText("Planner.Report.NoHeadroom")));
    }

    void Groups() {
        Heading(PlannerText("Planner.Report.Groups"));
        std::vector<Column> columns = {
            {PlannerText("Planner.Report.Group"), kLeft, 15},
            {PlannerText("Planner.Results.Recorder"), kLeft, 10},
            {PlannerText("Planner.Results.Cameras"), kRight, 10},
            {PlannerText("Planner.Report.SelectionColumn"), kLeft, 25},
            {PlannerText("Planner.Report.ScheduleColumn"), kLeft, 12},
            {PlannerText("Planner.Report.RateEach"), kRight, 8},
            {PlannerText("Planner.Report.RateGroup"), kRight, 8},
        };
        // The storage column exists only with a retention target and brings the widths from 88 to
        // 100. GroupRow and GroupTotalRow add their last cell by the target in their own figures,
        // so those have to be set exactly when the site has its days, or cells and columns would
        // not match.
        if (site_.retentionDays) {
            columns.push_back({StorageTitle(), kRight, 12});
        }
        ReportTable& table = Table(columns);
        table.rows.reserve(site_.groups.size() + 1);
        for (std::size_t row = 0; row < site_.groups.size(); ++row) {
            table.rows.push_back(GroupRow(row));
        }
        table.rows.push_back(GroupTotalRow());
    }

    // Each recorder as its own list of figures, so that every figure reads on one line.
    void Recorders() {
        Heading(PlannerText("Planner.Report.Recorders"));
        if (site_.recorders.empty()) {
            Paragraph(PlannerText("Planner.Report.NoRecorders"));
            return;
        }
        for (std::size_t index = 0; index < site_.recorders.size(); ++index) {
            const Recorder& recorder = site_.recorders[index];
            Paragraph(FailoverMarked(recorder, ShownName(recorder.name)), 10, true);
            PairTable(RecorderPairs(index));
        }
    }

    void Chart(const ReportChart& chart) {
        if (chart.image.isNull()) {
            return;
        }
        // The chart and the totals after it start a page, so the chart is never cut off from
        // its heading.
        Heading(PlannerText("Planner.Report.Chart"));
        // Works on the heading just added, so it has to stay between Heading and the adding of the
        // chart: std::get throws if the last part is not a paragraph. Without an image the method
        // has returned by now, and the totals follow with no page break.
        std::get<ReportParagraph>(parts_.back()).startsPage = true;
        parts_.emplace_back(chart);
    }

    void Totals() {
        Heading(PlannerText("Planner.Report.Totals"));
        const SiteTotals& total = figures_.total;
        Pairs pairs = {
            {PlannerText("Planner.Results.Cameras"), QString::number(total.cameras)},
            {PlannerText("Planner.Results.Incoming"), RateText(total.rate)},
            {PlannerText("Planner.Report.Usable"), CapacityText(total.usableBytes, units_)},
            {PlannerText("Planner.Report.ForRecordings"),
             CapacityText(total.recordingBytes, units_)},
        };
        if (total.target) {
            pairs.emplace_back(StorageTitle(), StorageAmountText(total.target->kilobytes, units_));
        }
        const OfferTotals& offer = figures_.offerTotal;
        if (offer.costCents) {
            pairs.emplace_back(PlannerText("Planner.Report.Cost"),
                               MoneyShown(site_, *offer.costCents));
        }
        if (offer.costPerCameraCents) {
            pairs.emplace_back(PlannerText("Planner.Report.CostPerCamera"),
                               MoneyShown(site_, *offer.costPerCameraCents));
        }
        // A site without checks gets no line here, rather than a summary of nothing.
        if (!figures_.checks.empty()) {
            pairs.emplace_back(PlannerText("Planner.Results.Checks"), ChecksSummaryText(figures_));
        }
        PairTable(pairs);
    }

private:
    QString StorageTitle() const {
        // Groups asks for this title once it knows the days are set, and Totals once there is a
        // target, so the 0 is a mere fallback.
        return PlannerText("Planner.Report.StorageFor").arg(site_.retentionDays.value_or(0));
    }

    QStringList GroupRow(std::size_t index) const {
        const CameraGroup& group = site_.groups[index];
        const SiteGroupFigures& figures = figures_.groups[index];
        // The cells follow the order of the columns in Groups. The recorder is an optional index
        // into the site's recorders, and a group without one gets an empty cell so that the later
        // cells stay in place.
        QStringList row = {
            ShownName(group.name),
            figures.recorder ? ShownName(site_.recorders[*figures.recorder].name) : QString(),
            QString::number(group.cameras),
            Selection(group),
            Schedule(group.schedule),
            RateText(figures.perCamera),
            RateText(figures.total)};
        if (figures.target) {
            row << StorageAmountText(figures.target->kilobytes, units_);
        }
        return row;
    }

    QStringList GroupTotalRow() const {
        const SiteTotals& total = figures_.total;
        // The empty cells hold the places of columns that have no sum: the recorder, the
        // selection, the schedule and the rate of one camera.
        QStringList row = {PlannerText("Planner.Report.Total"),
                           QString(),
                           QString::number(total.cameras),
                           QString(),
                           QString(),
                           QString(),
                           RateText(total.rate)};
        if (total.target) {
            row << StorageAmountText(total.target->kilobytes, units_);
        }
        return row;
    }

    Pairs RecorderPairs(std::size_t index) const {
        const Recorder& recorder = site_.recorders[index];
        const RecorderFigures& figures = figures_.recorders[index];
        QString incoming =
            WithHeadroomText(site_, RateText(figures.incoming), RateText(figures.incomingWorst));
        if (recorder.maxKbps) {
            // The text with its headroom is built first and then set whole into the phrase with
            // the limit. Both arguments go in one call, so a percent sign followed by a digit in
            // the first is not taken for a place to fill.
            incoming = PlannerText("Planner.Report.RateOfLimit")
                           .arg(incoming, ExactRateText(*recorder.maxKbps));
        }
        Pairs pairs = {
            {PlannerText("Planner.Report.Disks"), ArrayShownText(recorder)},
            {PlannerText("Planner.Results.Cameras"), CamerasShownText(figures)},
            {PlannerText("Planner.Results.Incoming"), incoming},
            {PlannerText("Planner.Report.Usable"), CapacityText(figures.usableBytes, units_)},
            {PlannerText("Planner.Report.ForRecordings"),
             CapacityText(figures.recordingBytes, units_)},
            {PlannerText("Planner.Results.Retention"),
             WithHeadroomText(site_, RetentionShownText(figures),
                              WorstRetentionShownText(figures))},
        };
        if (figures.target) {
            pairs.emplace_back(
                PlannerText("Planner.Results.NeededFor").arg(site_.retentionDays.value_or(0)),
                WithHeadroomText(site_, CapacityText(figures.target->neededBytes, units_),
                                 CapacityText(figures.target->neededBytesWorst, units_)));
            pairs.emplace_back(PlannerText("Planner.Results.DisksNeeded"),
                               DisksNeededText(recorder, *figures.target));
        }
        OfferPairs(index, pairs);
        // A recorder that no check concerns has an empty text and gets no line.
        if (const QString checks = RecorderChecksText(site_, figures_, checks_[index]);
            !checks.isEmpty()) {
            pairs.emplace_back(PlannerText("Planner.Results.Checks"), checks);
        }
        return pairs;
    }

    QStringList OfferRow(std::size_t index) const {
        const Recorder& recorder = site_.recorders[index];
        const RecorderOffer& offer = figures_.offers[index];
        // Hot spares take bays too, so they count as installed: 8 disks and 1 spare in a box of 12
        // bays read as 9 of 12.
        const int installed = recorder.array.disks + recorder.hotSpares;
        QString design;
        const std::optional<RecorderTarget>& target = figures_.recorders[index].target;
        // The design is shown when the target, its bays and its cost are all known, and otherwise
        // the cell stays empty. For a failover recorder it gives the disks installed instead of
        // the bays needed.
        if (target && target->baysNeeded && offer.costNeededCents) {
            design = PlannerText("Planner.Report.Design")
                         .arg(recorder.failover ? installed : *target->baysNeeded)
                         .arg(MoneyShown(site_, *offer.costNeededCents));
        }
        return {ShownName(recorder.name),
                PlannerText("Planner.Report.DisksOf")
                    .arg(installed)
                    .arg(QString::fromStdString(PrintableText(recorder.diskText))),
                recorder.bays
                    ? PlannerText("Planner.Report.BaysUsed").arg(installed).arg(*recorder.bays)
                    : QString::number(installed),
                offer.costCents ? MoneyShown(site_, *offer.costCents) : QString(), design};
    }

    // The bays, the disk size that fits them, the rebuild and the cost of one recorder.
    void OfferPairs(std::size_t index, Pairs& pairs) const {
        const Recorder& recorder = site_.recorders[index];
        const RecorderOffer& offer = figures_.offers[index];
        if (recorder.bays) {
            pairs.emplace_back(PlannerText("Planner.Report.Bays"),
                               PlannerText("Planner.Report.BaysUsed")
                                   .arg(recorder.array.disks + recorder.hotSpares)
                                   .arg(*recorder.bays));
            // Stays inside the test for bays, because FittingText reads their number without
            // testing it again.
            if (offer.baysKept) {
                pairs.emplace_back(PlannerText("Planner.Report.DiskSize"), FittingText(index));
            }
        }
        if (offer.rebuildSeconds) {
            pairs.emplace_back(PlannerText("Planner.Report.Rebuild"), RebuildText(offer));
        }
        if (offer.costCents) {
            pairs.emplace_back(PlannerText("Planner.Report.Cost"),
                               MoneyShown(site_, *offer.costCents));
        }
    }

    QString FittingText(std::size_t index) const {
        const Recorder& recorder = site_.recorders[index];
        const std::optional<DiskSizeFitting>& fitting = figures_.offers[index].diskSizeFitting;
        const int days = site_.retentionDays.value_or(0);
        // No fitting means that no disk size was found for these days and bays, and the text says
        // so with both numbers.
        if (!fitting) {
            return PlannerText("Planner.Report.NoFittingSize").arg(days).arg(*recorder.bays);
        }
        // The arguments come in another order than above, as each fills the lowest place still
        // open. The spares are added to the disks of the fitting before they are set against the
        // bays: 6 disks and 1 spare count as 7.
        return PlannerText("Planner.Report.FittingSize")
            .arg(QString::fromStdString(PrintableText(fitting->diskText)))
            .arg(fitting->disks + recorder.hotSpares)
            .arg(*recorder.bays)
            .arg(days);
    }

    // Labels beside their figures, in a table of two columns without a header.
    void PairTable(const Pairs& pairs) {
        ReportTable& table = Table({{QString(), kLeft, 35}, {QString(), kLeft, 65}}, false);
        for (const auto& [label, figure] : pairs) {
            table.rows.push_back({label, figure});
        }
    }

    void Paragraph(const QString& text, int points = kBodyPoints, bool bold = false) {
        // The last value is half the size in whole numbers: 16 points give 8, and the usual 9 give
        // 4, not 4.5.
        parts_.emplace_back(ReportParagraph{text, qreal(points), bold, qreal(points / 2)});
    }

    void Heading(const QString& text) { parts_.emplace_back(ReportParagraph{text, 12, true, 14}); }

    // The reference points into the vector of parts, and adding another part may move them. A
    // caller therefore has to fill in its rows before it calls Paragraph, Heading or Table again;
    // the methods that build a single row add no parts, so they can be used meanwhile.
    ReportTable& Table(std::vector<Column> columns, bool header = true) {
        return std::get<ReportTable>(
            parts_.emplace_back(ReportTable{std::move(columns), header, {}}));
    }

    std::vector<ReportPart>& parts_;
    const Site& site_;
    const SiteFigures& figures_;
    std::vector<std::span<const SiteCheck>> checks_;
    UnitBase units_;
};

}  // namespace

std::vector<ReportPart> BuildReportContent(const Site& site, const SiteFigures& figures,
                                           UnitBase units, const ReportChart& chart) {
    std::vector<ReportPart> parts;
    // The writer fills the list declared above it, which is complete only after the last call.
    // Chart has to come right before Totals, since the page it starts is meant to hold both.
    ReportWriter writer(parts, site, figures, units);
    writer.Title();
    writer.Assumptions();
    writer.Groups();
    writer.Recorders();
    writer.Offer();
    writer.Chart(chart);
    writer.Totals();
    return parts;
}

}  // namespace morvane
