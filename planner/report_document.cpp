#include "planner/report_document.h"

#include <QDate>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <utility>
#include <vector>

#include "core/catalogues.h"
#include "planner/planner_texts.h"
#include "planner/result_texts.h"
#include "planner/unit_text.h"
#include "planning/report_field.h"

namespace morvane {
namespace {

constexpr int kBodyPoints = 9;
constexpr int kTablePoints = 8;
constexpr QRgb kHeaderShade = qRgb(0xe8, 0xe8, 0xe8);

enum class Align { Left, Right };

// Labels and their figures, in the order shown.
using Pairs = std::vector<std::pair<QString, QString>>;

struct Column {
    QString title;
    Align align = Align::Left;
    qreal percent = 10;
};

QString CatalogueText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Selection(const CameraGroup& group) {
    QString text;
    if (group.customKbps) {
        text = PlannerText("Planner.Report.Measured").arg(ExactRateText(*group.customKbps));
    } else {
        const EstimateSelection& s = group.selection;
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

QString Schedule(const RecordingSchedule& schedule) {
    return PlannerText("Planner.Report.Schedule")
        .arg(schedule.hoursPerDay)
        .arg(schedule.motionPercent);
}

// Writes the report's parts in order through one cursor.
class ReportWriter {
public:
    ReportWriter(QTextDocument& document, const Site& site, const SiteFigures& figures,
                 UnitBase units)
        : cursor_(&document),
          site_(site),
          figures_(figures),
          checks_(ChecksByRecorder(figures)),
          units_(units) {}

    void Title() {
        Paragraph(PlannerText("Planner.Report.Title").arg(SiteTitle(site_)), 16, true);
        Paragraph(PlannerText("Planner.Report.MadeOn")
                      .arg(PlannerLocale().toString(QDate::currentDate(), QLocale::LongFormat),
                           QStringLiteral(MORVANE_VERSION)));
        Paragraph(site_.retentionDays
                      ? PlannerText("Planner.Report.Target").arg(*site_.retentionDays)
                      : PlannerText("Planner.Report.NoTarget"));
    }

    void Assumptions() {
        Heading(PlannerText("Planner.Report.Assumptions"));
        for (const char* key :
             {units_ == UnitBase::Decimal ? "Planner.Report.DecimalUnits"
                                          : "Planner.Report.BinaryUnits",
              "Planner.Report.Megabits", "Planner.Report.Schedules", "Planner.Report.PlusCodecs",
              "Planner.Report.CustomRate", "Planner.Report.CapacityMeaning"}) {
            Paragraph(QStringLiteral("• ") + PlannerText(key));
        }
    }

    void Groups() {
        Heading(PlannerText("Planner.Report.Groups"));
        std::vector<Column> columns = {
            {PlannerText("Planner.Report.Group"), Align::Left, 15},
            {PlannerText("Planner.Results.Recorder"), Align::Left, 10},
            {PlannerText("Planner.Results.Cameras"), Align::Right, 10},
            {PlannerText("Planner.Report.SelectionColumn"), Align::Left, 25},
            {PlannerText("Planner.Report.ScheduleColumn"), Align::Left, 12},
            {PlannerText("Planner.Report.RateEach"), Align::Right, 8},
            {PlannerText("Planner.Report.RateGroup"), Align::Right, 8},
        };
        if (site_.retentionDays) {
            columns.push_back({StorageTitle(), Align::Right, 12});
        }
        QTextTable* table = Table(columns, site_.groups.size() + 1);
        for (std::size_t row = 0; row < site_.groups.size(); ++row) {
            FillRow(*table, row + 1, columns, GroupRow(row));
        }
        FillRow(*table, site_.groups.size() + 1, columns, GroupTotalRow());
        cursor_.movePosition(QTextCursor::End);
    }

    // Each recorder as its own list of figures, so that every figure reads on one line.
    void Recorders() {
        Heading(PlannerText("Planner.Report.Recorders"));
        if (site_.recorders.empty()) {
            Paragraph(PlannerText("Planner.Report.NoRecorders"));
            return;
        }
        for (std::size_t index = 0; index < site_.recorders.size(); ++index) {
            Paragraph(ShownName(site_.recorders[index].name), 10, true);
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
        QTextBlockFormat pageStart = cursor_.blockFormat();
        pageStart.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor_.setBlockFormat(pageStart);
        const QUrl name(QStringLiteral("morvane-report:chart"));
        cursor_.document()->addResource(QTextDocument::ImageResource, name, chart.image);
        QTextImageFormat image;
        image.setName(name.toString());
        image.setWidth(chart.size.width());
        image.setHeight(chart.size.height());
        cursor_.insertBlock(QTextBlockFormat());
        cursor_.insertImage(image);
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
        if (!figures_.checks.empty()) {
            pairs.emplace_back(PlannerText("Planner.Results.Checks"), ChecksSummaryText(figures_));
        }
        PairTable(pairs);
    }

private:
    QString StorageTitle() const {
        return PlannerText("Planner.Report.StorageFor").arg(site_.retentionDays.value_or(0));
    }

    QStringList GroupRow(std::size_t index) const {
        const CameraGroup& group = site_.groups[index];
        const SiteGroupFigures& figures = figures_.groups[index];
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
        QString incoming = RateText(figures.incoming);
        if (recorder.maxKbps) {
            incoming = PlannerText("Planner.Report.RateOfLimit")
                           .arg(incoming, ExactRateText(*recorder.maxKbps));
        }
        Pairs pairs = {
            {PlannerText("Planner.Report.Disks"), ArrayShownText(recorder)},
            {PlannerText("Planner.Results.Cameras"), QString::number(figures.cameras)},
            {PlannerText("Planner.Results.Incoming"), incoming},
            {PlannerText("Planner.Report.Usable"), CapacityText(figures.usableBytes, units_)},
            {PlannerText("Planner.Report.ForRecordings"),
             CapacityText(figures.recordingBytes, units_)},
            {PlannerText("Planner.Results.Retention"), RetentionShownText(figures)},
        };
        if (figures.target) {
            pairs.emplace_back(
                PlannerText("Planner.Results.NeededFor").arg(site_.retentionDays.value_or(0)),
                CapacityText(figures.target->neededBytes, units_));
            pairs.emplace_back(PlannerText("Planner.Results.DisksNeeded"),
                               DisksNeededText(recorder, *figures.target));
        }
        if (const QString checks = RecorderChecksText(site_, figures_, checks_[index]);
            !checks.isEmpty()) {
            pairs.emplace_back(PlannerText("Planner.Results.Checks"), checks);
        }
        return pairs;
    }

    // Labels beside their figures, in a table of two columns without a header.
    void PairTable(const Pairs& pairs) {
        const std::vector<Column> columns = {{QString(), Align::Left, 35},
                                             {QString(), Align::Left, 65}};
        QTextTable* table = Table(columns, pairs.size(), false);
        for (std::size_t row = 0; row < pairs.size(); ++row) {
            FillRow(*table, row, columns, {pairs[row].first, pairs[row].second});
        }
        cursor_.movePosition(QTextCursor::End);
    }

    void Paragraph(const QString& text, int points = kBodyPoints, bool bold = false) {
        QTextCharFormat format;
        format.setFontPointSize(points);
        format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        QTextBlockFormat block;
        block.setTopMargin(points / 2);
        if (!cursor_.atStart()) {
            cursor_.insertBlock(block, format);
        } else {
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(format);
        }
        cursor_.insertText(text, format);
    }

    void Heading(const QString& text) {
        Paragraph(text, 12, true);
        QTextBlockFormat spaced = cursor_.blockFormat();
        spaced.setTopMargin(14);
        cursor_.setBlockFormat(spaced);
    }

    // A table of rows below its header, which every page it reaches repeats.
    QTextTable* Table(const std::vector<Column>& columns, std::size_t rows, bool header = true) {
        QTextTableFormat format;
        QList<QTextLength> widths;
        for (const Column& column : columns) {
            widths << QTextLength(QTextLength::PercentageLength, column.percent);
        }
        format.setColumnWidthConstraints(widths);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setCellSpacing(0);
        format.setCellPadding(2);
        format.setBorder(0.5);
        format.setBorderCollapse(true);
        format.setBorderBrush(Qt::darkGray);
        format.setHeaderRowCount(header ? 1 : 0);
        format.setTopMargin(4);
        cursor_.movePosition(QTextCursor::End);
        QTextTable* table = cursor_.insertTable(static_cast<int>(rows) + (header ? 1 : 0),
                                                static_cast<int>(columns.size()), format);
        if (header) {
            QStringList titles;
            for (const Column& column : columns) {
                titles << column.title;
            }
            FillRow(*table, 0, columns, titles, true);
        }
        return table;
    }

    static void FillRow(QTextTable& table, std::size_t row, const std::vector<Column>& columns,
                        const QStringList& texts, bool header = false) {
        QTextCharFormat text;
        text.setFontPointSize(kTablePoints);
        text.setFontWeight(header ? QFont::Bold : QFont::Normal);
        for (qsizetype column = 0; column < texts.size(); ++column) {
            QTextTableCell cell = table.cellAt(static_cast<int>(row), static_cast<int>(column));
            if (header) {
                QTextCharFormat shade = cell.format();
                shade.setBackground(QColor(kHeaderShade));
                cell.setFormat(shade);
            }
            QTextCursor cursor = cell.firstCursorPosition();
            QTextBlockFormat block;
            block.setAlignment(columns[static_cast<std::size_t>(column)].align == Align::Right
                                   ? Qt::AlignRight
                                   : Qt::AlignLeft);
            cursor.setBlockFormat(block);
            cursor.insertText(texts[column], text);
        }
    }

    QTextCursor cursor_;
    const Site& site_;
    const SiteFigures& figures_;
    std::vector<std::span<const SiteCheck>> checks_;
    UnitBase units_;
};

}  // namespace

std::unique_ptr<QTextDocument> BuildReportDocument(const Site& site, const SiteFigures& figures,
                                                   UnitBase units, const ReportChart& chart) {
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(0);
    QFont font = document->defaultFont();
    font.setPointSize(kBodyPoints);
    document->setDefaultFont(font);
    ReportWriter writer(*document, site, figures, units);
    writer.Title();
    writer.Assumptions();
    writer.Groups();
    writer.Recorders();
    writer.Chart(chart);
    writer.Totals();
    return document;
}

}  // namespace morvane
