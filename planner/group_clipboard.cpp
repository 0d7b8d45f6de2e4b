/*
 * Turns camera groups into clipboard text and clipboard text back into groups of the session.
 * Copying reads only the site; pasting parses the text in the window's own words, hands the groups
 * to the session and reports what either step refused. Refusals that have a position, from the
 * parser or from the session, become the same list of cells, so one function words them all.
 */
#include "planner/group_clipboard.h"

#include <QStringList>
#include <algorithm>

#include "planner/planner_texts.h"
#include "planner/site_session.h"
#include "planning/group_rows.h"
#include "planning/input_error.h"

namespace morvane {
namespace {

// A refusal names this many cells at the most; a whole wrong column would fill the screen.
constexpr std::size_t kCellsShown = 12;

// The window's own words for what a spreadsheet row holds, so that its captions paste back.
RowLanguage WindowLanguage() {
    RowLanguage language;
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        language.captions[IndexOf(definition.field)] =
            ColumnCaption(definition.field).toStdString();
    }
    for (int grade = 0; grade < kQualityLevels; ++grade) {
        language.qualityNames[static_cast<std::size_t>(grade)] =
            QualityNameText(grade).toStdString();
    }
    language.decimalComma = PlannerLocale().decimalPoint() == QStringLiteral(",");
    return language;
}

// Needs at least one cell, as it reads the first before counting. Of 15 cells, 12 get a line each
// and the last line counts the other 3.
QString CellsRefusal(const std::vector<CellRefusal>& cells) {
    const CellRefusal& first = cells.front();
    if (cells.size() == 1) {
        return PlannerText("Planner.PasteRefused")
            .arg(first.position.line)
            .arg(first.position.column)
            .arg(RefusalText(first.reason));
    }
    QStringList lines{PlannerText("Planner.PasteRefusedCells").arg(cells.size())};
    for (const CellRefusal& cell : std::span(cells).first(std::min(cells.size(), kCellsShown))) {
        lines.append(PlannerText("Planner.PasteRefusedCell")
                         .arg(cell.position.line)
                         .arg(cell.position.column)
                         .arg(RefusalText(cell.reason)));
    }
    if (cells.size() > kCellsShown) {
        lines.append(PlannerText("Planner.PasteMoreRefused").arg(cells.size() - kCellsShown));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString CopiedGroupsText(const Site& site, std::vector<int> rows) {
    // Sorting makes the copy follow the table whatever order the rows came in: 4, 1 is copied as
    // 1, 4.
    std::ranges::sort(rows);
    std::vector<CameraGroup> groups;
    for (const int row : rows) {
        if (row >= 0 && std::cmp_less(row, site.groups.size())) {
            groups.push_back(site.groups[static_cast<std::size_t>(row)]);
        }
    }
    return QString::fromStdString(GroupRowsText(groups, true));
}

QString PasteGroups(SiteSession& session, int row, const QString& text) {
    GroupRows rows;
    try {
        rows = ReadGroupRows(text.toStdString(), "clipboard", WindowLanguage());
    } catch (const GroupRowsRefusal& refusal) {
        return CellsRefusal(refusal.Cells());
    } catch (const PlacedError& error) {
        return CellsRefusal({{error.Position(), error.Reason()}});
    } catch (const InputError& error) {
        return RefusalText(error.what());
    }
    // Kept apart because the groups are moved into the session next. A refusal's group number
    // indexes this list, so group 2 is reported at the third position.
    const std::vector<TextPosition> recorders = std::move(rows.recorderPositions);
    const std::vector<GroupsRefusal> refused = session.insertGroups(row, std::move(rows.groups));
    std::vector<CellRefusal> cells;
    for (const GroupsRefusal& refusal : refused) {
        cells.push_back({recorders[refusal.group], refusal.message.toStdString()});
    }
    return cells.empty() ? QString() : CellsRefusal(cells);
}

}  // namespace morvane
