/*
 * Turns a site and its figures into finished texts, one row per recorder, and serves them to a
 * view. setResults builds a full set of rows and hands it to replaceRows, which compares it with
 * the rows held and announces what differs; data then just looks up stored values. The retention
 * days are kept beside the rows because the title of the Needed column quotes them. The model does
 * not follow the site by itself, so new figures or units show only after another setResults.
 */
#include "planner/recorder_results_model.h"

#include <QColor>
#include <algorithm>

#include "planner/planner_texts.h"
#include "planner/result_texts.h"
#include "planner/shown_text.h"
#include "planner/unit_text.h"

namespace morvane {
namespace {

// Failed checks are also marked by a symbol and words; the colour only adds to them.
constexpr QRgb kFailedColour = qRgb(0xb7, 0x1c, 0x1c);

// Keeps the order of the checks: two checks of which the second failed give true, false.
QVariantList ChecksPassed(std::span<const SiteCheck> checks) {
    QVariantList passed;
    for (const SiteCheck& check : checks) {
        passed.append(check.passed);
    }
    return passed;
}

}  // namespace

void RecorderResultsModel::setResults(const Site& site, const SiteFigures& figures,
                                      UnitBase units) {
    std::vector<Row> rows;
    rows.reserve(site.recorders.size());
    const std::vector<std::span<const SiteCheck>> checks = ChecksByRecorder(figures);
    for (std::size_t index = 0; index < site.recorders.size(); ++index) {
        const Recorder& recorder = site.recorders[index];
        const RecorderFigures& figure = figures.recorders[index];
        const auto& target = figure.target;
        // The texts stand in the order of the Column enum, since data looks them up by column
        // number. Without a target the last two are empty strings rather than left out, so that
        // each row still has its eight texts.
        rows.push_back(
            {{FailoverMarked(recorder, ShownName(recorder.name)),
              RecorderChecksText(site, figures, checks[index]), CamerasShownText(figure),
              WithHeadroomText(site, RateText(figure.incoming), RateText(figure.incomingWorst)),
              CapacityShownText(figure, units),
              WithHeadroomText(site, RetentionShownText(figure), WorstRetentionShownText(figure)),
              target ? WithHeadroomText(site, CapacityText(target->neededBytes, units),
                                        CapacityText(target->neededBytesWorst, units))
                     : QString(),
              target ? DisksNeededText(recorder, *target) : QString()},
             ChecksPassed(checks[index])});
    }
    // Compared before the new days are stored, and stored before replaceRows, so that a view
    // reading the header during a reset already gets the new days.
    const bool headerChanges = retentionDays_ != site.retentionDays;
    retentionDays_ = site.retentionDays;
    replaceRows(std::move(rows));
    if (headerChanges) {
        emit headerDataChanged(Qt::Horizontal, Needed, Needed);
    }
}

// An edit changes a recorder or two: the others keep their rows, and the view its place in them.
void RecorderResultsModel::replaceRows(std::vector<Row> rows) {
    // With a different number of rows, old and new can't be paired by position, so the whole model
    // is reset.
    if (rows.size() != rows_.size()) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Rows are compared at the same position: if only the fourth of ten recorders changed, a
        // single dataChanged goes out, for row 3.
        if (rows[row] == rows_[row]) {
            continue;
        }
        rows_[row] = std::move(rows[row]);
        const int shown = static_cast<int>(row);
        emit dataChanged(index(shown, 0), index(shown, kColumnCount - 1));
    }
}

QColor RecorderResultsModel::failedColour() {
    return QColor(kFailedColour);
}

int RecorderResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecorderResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant RecorderResultsModel::data(const QModelIndex& index, int role) const {
    // Also turns away an index with a parent, as the table is flat. Past this test the row and
    // column are in range for the lookups below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return row.texts[index.column()];
        case Qt::ToolTipRole:
            return ToolTipText(row.texts[index.column()]);
        case Qt::TextAlignmentRole:
            return index.column() == Name || index.column() == Checks
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        case CheckPassedRole:
            return index.column() == Checks ? QVariant(row.checksPassed) : QVariant();
        default:
            return {};
    }
}

QVariant RecorderResultsModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Answered apart from the other titles because it may carry the days. Its place in kTitles is
    // an empty string that keeps the title after it at its own column number.
    if (section == Needed) {
        return retentionDays_ ? PlannerText("Planner.Results.NeededFor").arg(*retentionDays_)
                              : PlannerText("Planner.Results.Needed");
    }
    static constexpr const char* kTitles[kColumnCount] = {"Planner.Results.Recorder",
                                                          "Planner.Results.Checks",
                                                          "Planner.Results.Cameras",
                                                          "Planner.Results.Incoming",
                                                          "Planner.Results.Capacity",
                                                          "Planner.Results.Retention",
                                                          "",
                                                          "Planner.Results.DisksNeeded"};
    return PlannerText(kTitles[section]);
}

}  // namespace morvane
