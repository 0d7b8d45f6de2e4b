/*
 * Turns camera groups into tab-separated rows and back. PasteGroups parses the whole text before
 * it touches the session, so a text that does not parse changes nothing. A parse error brings its
 * own line and column, but the session's refusal names just a group by its index, so
 * RecorderRefusal goes back to the text to find the place.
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

QString RefusalAt(std::size_t line, std::size_t column, const QString& reason) {
    return PlannerText("Planner.PasteRefused").arg(line).arg(column).arg(reason);
}

// Where the group-th pasted row gives its recorder: rows are the lines with text, after the
// header line when there is one more of them than groups.
QString RecorderRefusal(const QString& text, std::size_t groups, const GroupsRefusal& refusal) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    std::vector<qsizetype> rows;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].trimmed().isEmpty()) {
            rows.push_back(i);
        }
    }
    const bool header = rows.size() > groups;
    const std::size_t at = refusal.group + (header ? 1 : 0);
    if (at >= rows.size()) {
        return refusal.message;
    }
    // The field's usual position, unless a header names the recorder column elsewhere.
    qsizetype field = static_cast<qsizetype>(IndexOf(GroupField::Recorder));
    if (header) {
        const QStringList names = lines[rows.front()].split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (names[i].trimmed().compare(QStringLiteral("recorder"), Qt::CaseInsensitive) == 0) {
                field = i;
            }
        }
    }
    const QStringList fields = lines[rows[at]].split(QLatin1Char('\t'));
    // Columns count from 1, and each earlier field adds its length and one tab: after "4" and
    // "PAL" the third field starts at 1 + 2 + 4 = 7.
    std::size_t column = 1;
    for (qsizetype i = 0; i < std::min(field, fields.size()); ++i) {
        column += static_cast<std::size_t>(fields[i].size()) + 1;
    }
    return RefusalAt(static_cast<std::size_t>(rows[at]) + 1, column, refusal.message);
}

}  // namespace

QString CopiedGroupsText(const Site& site, std::vector<int> rows) {
    // Rows may come in the order they were selected; sorting puts the copy in table order. A row
    // given twice is copied twice.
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
    std::vector<CameraGroup> groups;
    try {
        groups = ParseGroupRows(text.toStdString(), "clipboard");
    } catch (const PlacedError& error) {
        return RefusalAt(error.Position().line, error.Position().column,
                         QString::fromStdString(error.Reason()));
    } catch (const InputError& error) {
        return QString::fromStdString(error.what());
    }
    // Taken before the move empties the vector, as RecorderRefusal needs the count to recognise a
    // header.
    const std::size_t count = groups.size();
    if (const std::optional<GroupsRefusal> refused = session.insertGroups(row, std::move(groups))) {
        return RecorderRefusal(text, count, *refused);
    }
    return {};
}

}  // namespace morvane
