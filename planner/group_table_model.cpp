/*
 * Presents the session's camera groups as an editable table with read-only result columns at its
 * right end. The model holds no groups itself: cells are read from the session's site and figures,
 * and edits, insertions and removals are handed to the session. The session's signals then come
 * back through followSession and tell the views what changed. Field columns have the order of the
 * field definitions, and columns from CameraRateColumn on are results. Text passes between a shown
 * form in the user's language and a document form, so showing, checking and setting a cell have to
 * agree on the conversion.
 */
#include "planner/group_table_model.h"

#include <QApplication>
#include <QPalette>
#include <string>

#include "core/catalogues.h"
#include "localisation/display_text.h"
#include "localisation/multi_language.h"
#include "planner/planner_texts.h"
#include "planner/result_texts.h"
#include "planner/shown_text.h"
#include "planner/site_session.h"
#include "planner/unit_text.h"
#include "planning/group_editing.h"
#include "planning/group_streams.h"

namespace morvane {
namespace {

// The size is passed along because a string_view need not end in a null character.
QStringList Labels(std::span<const std::string_view> labels) {
    QStringList list;
    for (const std::string_view label : labels) {
        list.append(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    }
    return list;
}

QStringList Texts(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) {
        list.append(QString::fromStdString(text));
    }
    return list;
}

// Labels are what the list shows and values what it sets. Both need the same length and order,
// since current and the chosen entry index the two alike.
CellEditor ListEditor(QStringList labels, QStringList values, int current) {
    return {CellEditor::Kind::List, std::move(labels), std::move(values), {0, 0}, current};
}

CellEditor NumberEditor(NumericRange range, int current) {
    return {CellEditor::Kind::Number, {}, {}, range, current};
}

// The three captions after the fields must stay in the order of ResultColumn, because headerData
// looks them up by column number.
QStringList ColumnHeaders() {
    QStringList headers;
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        headers.append(ColumnCaption(definition.field));
    }
    headers.append(PlannerText("Planner.Column.cameraMbps"));
    headers.append(PlannerText("Planner.Column.groupMbps"));
    headers.append(PlannerText("Planner.Column.targetStorage"));
    return headers;
}

// The calculator's own names of the grades, under its language keys.
QStringList TranslatedQualityNames() {
    QStringList names;
    for (int grade = 0; grade < kQualityLevels; ++grade) {
        names.append(QualityNameText(grade));
    }
    return names;
}

}  // namespace

GroupTableModel::GroupTableModel(SiteSession* session)
    : FieldTableModel(session),
      session_(session),
      headers_(ColumnHeaders()),
      qualityNames_(TranslatedQualityNames()) {
    followSession();
}

// Each announcement before a change opens a model operation and the one after it closes it. The
// session has to send both, in this order and with the change in between, or the views' rows no
// longer match the site.
void GroupTableModel::followSession() {
    connect(session_, &SiteSession::siteAboutToBeReplaced, this, [this] { beginResetModel(); });
    connect(session_, &SiteSession::siteReplaced, this, [this] { endResetModel(); });
    connect(session_, &SiteSession::groupsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(session_, &SiteSession::groupsInserted, this, [this] { endInsertRows(); });
    connect(session_, &SiteSession::groupsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(session_, &SiteSession::groupsRemoved, this, [this] { endRemoveRows(); });
    // The destination goes to Qt unchanged, so it is counted as before the move: the row the block
    // lands in front of. Moving row 1 below row 2 is destination 3, not 2.
    connect(session_, &SiteSession::groupsAboutToBeMoved, this,
            [this](int first, int last, int destination) {
                beginMoveRows({}, first, last, {}, destination);
            });
    connect(session_, &SiteSession::groupsMoved, this, [this] { endMoveRows(); });
    // A number of kGroupFieldCount or more stands for no field, so just the results are refreshed.
    // For a field the refresh starts at its column and runs to the table's end.
    connect(session_, &SiteSession::groupsChanged, this, [this](int first, int last, int field) {
        // The result columns follow the field columns.
        fieldsChanged(first, last,
                      field < static_cast<int>(kGroupFieldCount)
                          ? columnOf(static_cast<GroupField>(field))
                          : CameraRateColumn);
    });
    connect(session_, &SiteSession::targetFiguresChanged, this,
            [this] { resultsChanged(TargetStorageColumn); });
}

int GroupTableModel::columnOf(GroupField field) {
    return static_cast<int>(IndexOf(field));
}

// The inverse of columnOf, which holds as long as the definitions are listed in IndexOf order. An
// invalid index has column -1 and so gives none, which lets callers pass one in.
std::optional<GroupField> GroupTableModel::fieldAt(int column) {
    if (column < 0 || column >= CameraRateColumn) {
        return std::nullopt;
    }
    return GroupFieldDefinitions()[static_cast<std::size_t>(column)].field;
}

// A valid parent is a cell, and cells of a flat table have no children.
int GroupTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(session_->site().groups.size());
}

int GroupTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// The row must exist; data checks the index before it comes here.
QString GroupTableModel::shownText(int row, GroupField field) const {
    const CameraGroup& group = session_->site().groups[static_cast<std::size_t>(row)];
    // The quality in the language's words; decimals with its decimal mark.
    if (field == GroupField::Quality) {
        return qualityNames_.value(group.selection.quality);
    }
    const QString text = QString::fromStdString(GroupFieldText(group, field));
    return DefinitionOf(field).kind == FieldKind::Decimal ? LocalNumber(text) : text;
}

// The figures can hold fewer groups than the site has rows. Such a row shows empty results instead
// of reading past the end.
QString GroupTableModel::resultText(int row, int column) const {
    const SiteFigures& figures = session_->figures();
    if (std::cmp_greater_equal(row, figures.groups.size())) {
        return {};
    }
    const SiteGroupFigures& group = figures.groups[static_cast<std::size_t>(row)];
    switch (column) {
        case CameraRateColumn:
            return RateText(group.perCamera);
        case GroupRateColumn:
            return RateText(group.total);
        // Stands for TargetStorageColumn, the one result column left. A group without a target
        // gives an empty text, which accessibleText puts into words.
        default:
            return group.target ? StorageAmountText(group.target->kilobytes, session_->units())
                                : QString();
    }
}

// A screen reader hears which figure a result is, not just its digits.
QString GroupTableModel::accessibleText(const QModelIndex& index) const {
    // Asks data for the display text, so a field that plays no part is read out as data shows it
    // unless unusedData has answered this role already.
    const QString shown = data(index).toString();
    if (index.column() < CameraRateColumn) {
        return shown;
    }
    if (shown.isEmpty()) {
        return PlannerText("Planner.NoTarget");
    }
    return headers_.value(index.column()) + QStringLiteral(": ") + shown;
}

// Settles first whether the field counts for its group, then answers by role. A result column has
// no field, so it skips that check and takes its text from resultText.
QVariant GroupTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const std::optional<GroupField> field = fieldAt(index.column());
    if (field &&
        !CountsForGroup(session_->site().groups[static_cast<std::size_t>(index.row())], *field)) {
        // Only the roles unusedData knows are answered here. Others, Qt::EditRole among them, go
        // on to the switch, so the kept value can still be read for editing.
        if (const QVariant unused = unusedData(role); unused.isValid()) {
            return unused;
        }
    }
    switch (role) {
        case Qt::DisplayRole:
            return field ? shownText(index.row(), *field) : resultText(index.row(), index.column());
        case Qt::EditRole:
            // The measured rate is edited as it is shown, with the language's decimal mark;
            // DocumentText turns it back when it is set. Other fields are edited in their document
            // form, the quality too, though its cell shows a translated name.
            if (field == GroupField::Bitrate) {
                return shownText(index.row(), *field);
            }
            if (field) {
                return QString::fromStdString(GroupFieldText(
                    session_->site().groups[static_cast<std::size_t>(index.row())], *field));
            }
            return resultText(index.row(), index.column());
        case Qt::AccessibleTextRole:
            return accessibleText(index);
        case Qt::TextAlignmentRole:
            // The test for no field comes first because the kinds are read through the optional.
            // Results are aligned like numbers.
            if (!field || DefinitionOf(*field).kind == FieldKind::WholeNumber ||
                DefinitionOf(*field).kind == FieldKind::Percent ||
                DefinitionOf(*field).kind == FieldKind::Decimal) {
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            }
            return {};
        default:
            return {};
    }
}

// A field a measured rate takes the place of is kept for when the table's rate is used again,
// but shown as playing no part.
QVariant GroupTableModel::unusedData(int role) {
    switch (role) {
        case Qt::DisplayRole:
            return QStringLiteral("-");
        case Qt::ForegroundRole:
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        case Qt::ToolTipRole:
            return ToolTipText(PlannerText("Planner.NotUsed"));
        case Qt::AccessibleTextRole:
            return PlannerText("Planner.NotUsed");
        default:
            return {};
    }
}

QVariant GroupTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole) &&
        section >= 0 && section < ColumnCount) {
        // Captions come from a language file, which a tool tip would read as markup.
        return role == Qt::ToolTipRole ? ToolTipText(headers_.value(section))
                                       : headers_.value(section);
    }
    return FieldTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GroupTableModel::flags(const QModelIndex& index) const {
    // Fields that play no part for their group stay editable, since only the column decides here.
    const Qt::ItemFlags flags = FieldTableModel::flags(index);
    if (!index.isValid() || !fieldAt(index.column())) {
        return flags;
    }
    return flags | Qt::ItemIsEditable;
}

// The column must be a field's, as the optional is read unchecked; flags makes no result column
// editable. The text returned is the session's answer.
QString GroupTableModel::setField(const QModelIndex& index, const QString& text) {
    return session_->setGroupField(index.row(), *fieldAt(index.column()),
                                   DocumentText(index, text));
}

// Only asks the session; the rows appear in the model through its groupsAboutToBeInserted and
// groupsInserted signals. Calling beginInsertRows here as well would announce them twice. With 3
// rows, row 3 appends and row 4 is refused.
bool GroupTableModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1) {
        return false;
    }
    session_->addGroups(row, count);
    return true;
}

bool GroupTableModel::removeRows(int row, int count, const QModelIndex& parent) {
    // The whole block must exist: with 3 rows, removing 2 from row 2 would end at 4 and is
    // refused.
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount()) {
        return false;
    }
    std::vector<int> rows;
    for (int i = row; i < row + count; ++i) {
        rows.push_back(i);
    }
    session_->removeGroups(std::move(rows));
    return true;
}

// Picks the editor by where a field's choices come from. Recorder and StreamOf are handled first
// because their lists are built from the site's present contents; the rest follow their
// definition. A result column, an invalid index or a field of another kind gets a default
// CellEditor.
CellEditor GroupTableModel::editorFor(const QModelIndex& index) const {
    const std::optional<GroupField> field = fieldAt(index.column());
    if (!field || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const CameraGroup& group = session_->site().groups[static_cast<std::size_t>(index.row())];
    if (*field == GroupField::Recorder) {
        return recorderEditor(group.recorder);
    }
    if (*field == GroupField::StreamOf) {
        return streamOfEditor(index.row());
    }
    // The editor the field's values call for, as its row in the field table gives them.
    const GroupFieldDefinition& definition = DefinitionOf(*field);
    const FieldDomain domain = definition.domain(group.selection.standard);
    // The domain depends on the group's standard, so the entries can differ from row to row.
    // Without named choices the range's own numbers become the entries.
    if (const std::optional<int> position = ListPosition(definition, group)) {
        // A list sets the entry's name as a document writes it; the grades are shown in the
        // calculator's language.
        const QStringList values =
            domain.choices.empty() ? Texts(domain.range.Texts()) : Labels(domain.choices);
        // The translated grades serve as labels only. They have to be in the same order as the
        // values, because the position counts in both.
        return ListEditor(*field == GroupField::Quality ? qualityNames_ : values, values,
                          *position);
    }
    if (definition.kind == FieldKind::WholeNumber || definition.kind == FieldKind::Percent) {
        // A field a group may leave to the site (keep_days) starts from its range's first.
        const std::string text = definition.text(group);
        // A range that depends on the group takes precedence over the domain's. The empty text has
        // to be caught before std::stoi, which throws on it.
        const NumericRange range = definition.rangeIn ? definition.rangeIn(group) : domain.range;
        return NumberEditor(range, text.empty() ? range.first : std::stoi(text));
    }
    return {};
}

// With at most one recorder a group may name none; it records on that one.
CellEditor GroupTableModel::recorderEditor(const std::string& current) const {
    const Site& site = session_->site();
    CellEditor editor{CellEditor::Kind::List, {}, {}, {0, 0}, 0};
    if (site.recorders.size() <= 1) {
        editor.labels.append(PlannerText("Planner.NoRecorder"));
        editor.values.append(QString());
    }
    for (const Recorder& recorder : site.recorders) {
        if (recorder.name == current) {
            // Taken before the append, so the size is the position this recorder is about to get.
            // With the entry for no recorder at 0, a single recorder gets 1. A name that matches
            // none leaves the list at its first entry.
            editor.current = static_cast<int>(editor.values.size());
        }
        editor.labels.append(QString::fromStdString(recorder.name));
        editor.values.append(QString::fromStdString(recorder.name));
    }
    return editor;
}

// The site's other groups with cameras of their own, or none: cameras of their own.
CellEditor GroupTableModel::streamOfEditor(int row) const {
    const std::vector<CameraGroup>& groups = session_->site().groups;
    const std::string& current = groups[static_cast<std::size_t>(row)].streamOf;
    CellEditor editor{CellEditor::Kind::List, {}, {}, {0, 0}, 0};
    editor.labels.append(PlannerText("Planner.OwnCameras"));
    editor.values.append(QString());
    for (std::size_t other = 0; other < groups.size(); ++other) {
        const CameraGroup& group = groups[other];
        const QString name = QString::fromStdString(group.name);
        // A group cannot be a stream of itself or of one that has no cameras of its own. As the
        // value set is the name, a second group of the same name could not be told from the first
        // and is left out. So is an unnamed one, since the empty value already means own cameras.
        if (std::cmp_equal(other, row) || !HasOwnCameras(group) || editor.values.contains(name)) {
            continue;
        }
        if (group.name == current) {
            editor.current = static_cast<int>(editor.values.size());
        }
        editor.labels.append(ShownName(group.name));
        editor.values.append(name);
    }
    return editor;
}

// Converts the text exactly as setField does, so the check judges what would be set.
QString GroupTableModel::refusal(const QModelIndex& index, const QString& text) const {
    const std::optional<GroupField> field = fieldAt(index.column());
    if (!field || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    return session_->groupFieldRefusal(index.row(), *field, DocumentText(index, text));
}

// A measured rate is typed with the language's decimal mark, as it is shown.
QString GroupTableModel::DocumentText(const QModelIndex& index, const QString& text) {
    // With a decimal comma, "4,5" becomes "4.5" for the rate; other fields pass unchanged.
    return fieldAt(index.column()) == GroupField::Bitrate ? DocumentNumber(text) : text;
}

void GroupTableModel::retranslate() {
    // Both lists are renewed before the base class takes its turn, so whatever it rereads from
    // this model is in the new language.
    headers_ = ColumnHeaders();
    qualityNames_ = TranslatedQualityNames();
    FieldTableModel::retranslate();
}

// Runs to the last column because a changed field can change the row's results as well.
void GroupTableModel::fieldsChanged(int firstRow, int lastRow, int firstColumn) {
    emit dataChanged(index(firstRow, firstColumn), index(lastRow, ColumnCount - 1));
}

void GroupTableModel::resultsChanged(int firstColumn) {
    // Without rows the last row would be -1 and the indexes invalid, so nothing is announced.
    if (rowCount() > 0) {
        emit dataChanged(index(0, firstColumn), index(rowCount() - 1, ColumnCount - 1));
    }
}

}  // namespace morvane
