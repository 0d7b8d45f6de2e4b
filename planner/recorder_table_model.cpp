/*
 * Shows the session's recorders as an editable table without keeping a copy: cells and the row
 * count are read from the session's site on each request. An edit goes the other way, through
 * setField to the session, and the views learn of it when the session's signals come back through
 * followSession. A cell has two texts, the one shown, which may be words such as those for no
 * limit, and the one edited, which is the document's text with the language's decimal mark.
 * DocumentText undoes that mark before a text reaches the session. Only the column headers are
 * cached, so they have to be rebuilt when the language changes.
 */
#include "planner/recorder_table_model.h"

#include <string>

#include "planner/planner_texts.h"
#include "planner/shown_text.h"
#include "planner/site_session.h"
#include "planner/unit_text.h"
#include "planning/report_field.h"

namespace morvane {
namespace {

// The captions follow the order of the field definitions, while fieldAt casts a column number to
// the enum. The two orders have to agree, or a caption would stand over another field's values.
QStringList ColumnHeaders() {
    QStringList headers;
    for (const RecorderFieldDefinition& definition : RecorderFieldDefinitions()) {
        headers.append(ColumnCaption(definition.field));
    }
    return headers;
}

CellEditor RaidEditor(RaidLevel current) {
    // Starts with the entry for no RAID at index 0, which stays the current one when no rule has
    // the given level.
    CellEditor editor{CellEditor::Kind::List,
                      {RecorderTableModel::RaidLabel(RaidLevel::None)},
                      {QString()},
                      {0, 0},
                      0};
    for (const RaidRule& rule : RaidRules()) {
        if (rule.level == current) {
            // The size is taken before this rule's value is appended, so it is the index that
            // value is about to get: at the second rule the list already holds two values, and
            // current becomes 2.
            editor.current = static_cast<int>(editor.values.size());
        }
        editor.labels.append(RecorderTableModel::RaidLabel(rule.level));
        editor.values.append(
            QString::fromUtf8(rule.name.data(), static_cast<qsizetype>(rule.name.size())));
    }
    return editor;
}

// The labels change with the language, the values beside them do not; both lists use the same
// index, 0 for no and 1 for yes.
CellEditor FailoverEditor(bool current) {
    return {CellEditor::Kind::List,
            {PlannerText("Planner.Failover.No"), PlannerText("Planner.Failover.Yes")},
            {QStringLiteral("false"), QStringLiteral("true")},
            {0, 0},
            current ? 1 : 0};
}

// A price or a limit is typed and shown with the language's decimal mark.
bool IsDecimal(RecorderField field) {
    return DefinitionOf(field).kind == FieldKind::Decimal;
}

}  // namespace

RecorderTableModel::RecorderTableModel(SiteSession* session)
    : FieldTableModel(session), session_(session), headers_(ColumnHeaders()) {
    followSession();
}

// The session announces a change before and after making it, and each pair of signals is passed on
// as the matching begin and end call. As the rows are read live from the session, the begin call
// has to come while the old rows are still there, and the end call once the new ones are.
void RecorderTableModel::followSession() {
    connect(session_, &SiteSession::siteAboutToBeReplaced, this, [this] { beginResetModel(); });
    connect(session_, &SiteSession::siteReplaced, this, [this] { endResetModel(); });
    connect(session_, &SiteSession::recorderChanged, this, &RecorderTableModel::recorderChanged);
    connect(session_, &SiteSession::recorderAboutToBeInserted, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(session_, &SiteSession::recorderInserted, this, [this] { endInsertRows(); });
    connect(session_, &SiteSession::recorderAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(session_, &SiteSession::recorderRemoved, this, [this] { endRemoveRows(); });
}

// Converts decimal fields only, so that a name with a comma in it is left as typed. In a language
// with a decimal comma, a price typed as 2,5 goes to the session as 2.5.
QString RecorderTableModel::DocumentText(const QModelIndex& index, const QString& text) {
    return IsDecimal(fieldAt(index.column())) ? DocumentNumber(text) : text;
}

void RecorderTableModel::retranslate() {
    // Rebuilt before the base class takes its turn, so that a header read from then on is in the
    // new language.
    headers_ = ColumnHeaders();
    FieldTableModel::retranslate();
}

int RecorderTableModel::columnOf(RecorderField field) {
    return static_cast<int>(field);
}

RecorderField RecorderTableModel::fieldAt(int column) {
    return static_cast<RecorderField>(column);
}

QString RecorderTableModel::RaidLabel(RaidLevel level) {
    if (level == RaidLevel::None) {
        return PlannerText("Planner.Raid.None");
    }
    const std::string_view name = RuleOf(level).name;
    return PlannerText("Planner.Raid.Level")
        .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

int RecorderTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(session_->site().recorders.size());
}

int RecorderTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kRecorderFieldCount);
}

// Gives words where a value is missing, such as a limit or a price. These words are for display
// and are not what an editor starts from; data answers EditRole separately.
QString RecorderTableModel::shownText(int row, RecorderField field) const {
    const Recorder& recorder = session_->site().recorders[static_cast<std::size_t>(row)];
    switch (field) {
        case RecorderField::Raid:
            return RaidLabel(recorder.array.raid);
        case RecorderField::MaxMbps:
            return recorder.maxKbps ? ExactRateText(*recorder.maxKbps)
                                    : PlannerText("Planner.NoLimit");
        case RecorderField::Failover:
            return PlannerText(recorder.failover ? "Planner.Failover.Yes" : "Planner.Failover.No");
        case RecorderField::Bays:
        case RecorderField::Price:
        case RecorderField::DiskPrice: {
            const std::string text = RecorderFieldText(recorder, field);
            return text.empty() ? PlannerText("Planner.NotGiven")
                                : LocalNumber(QString::fromStdString(text));
        }
        default:
            return QString::fromStdString(RecorderFieldText(recorder, field));
    }
}

QVariant RecorderTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const RecorderField field = fieldAt(index.column());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return shownText(index.row(), field);
        case Qt::EditRole: {
            const QString text = QString::fromStdString(RecorderFieldText(
                session_->site().recorders[static_cast<std::size_t>(index.row())], field));
            // A limit or a price is typed with the language's decimal mark, as it is shown.
            return IsDecimal(field) ? LocalNumber(text) : text;
        }
        case Qt::TextAlignmentRole:
            if (field == RecorderField::Name || field == RecorderField::Raid ||
                field == RecorderField::Failover) {
                return {};
            }
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant RecorderTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole) &&
        section >= 0 && section < columnCount()) {
        // Captions come from a language file, which a tool tip would read as markup.
        return role == Qt::ToolTipRole ? ToolTipText(headers_.value(section))
                                       : headers_.value(section);
    }
    return FieldTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RecorderTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = FieldTableModel::flags(index);
    // An invalid index stands for no cell, so it gets the base class's flags without the editable
    // one.
    return index.isValid() ? flags | Qt::ItemIsEditable : flags;
}

QString RecorderTableModel::setField(const QModelIndex& index, const QString& text) {
    return session_->setRecorderField(index.row(), fieldAt(index.column()),
                                      DocumentText(index, text));
}

// A row equal to rowCount() is accepted and appends. There is no beginInsertRows here, because
// each addRecorder makes the session send the signals that followSession turns into it; a second
// one here would nest. Inserting three at row 2 adds at 2, 3 and 4.
bool RecorderTableModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        session_->addRecorder(row + i);
    }
    return true;
}

bool RecorderTableModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount()) {
        return false;
    }
    // Goes from the last row to the first, so that a removal does not shift the rows still to be
    // removed: three rows from row 1 go as 3, 2, 1.
    for (int i = count - 1; i >= 0; --i) {
        session_->removeRecorder(row + i);
    }
    return true;
}

CellEditor RecorderTableModel::editorFor(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const Recorder& recorder = session_->site().recorders[static_cast<std::size_t>(index.row())];
    // The editor the field's values call for, as its row in the field table gives them.
    const RecorderFieldDefinition& definition = DefinitionOf(fieldAt(index.column()));
    const FieldDomain domain = definition.domain();
    if (definition.field == RecorderField::Raid) {
        return RaidEditor(recorder.array.raid);
    }
    if (definition.field == RecorderField::Failover) {
        return FailoverEditor(recorder.failover);
    }
    const std::string text = definition.text(recorder);
    // A field not given, such as the bays, is typed: a spin box would give it a value.
    if ((definition.kind == FieldKind::WholeNumber || definition.kind == FieldKind::Percent) &&
        !text.empty()) {
        // The test for an empty text also guards std::stoi, which throws when it finds no number.
        return {CellEditor::Kind::Number, {}, {}, domain.range, std::stoi(text)};
    }
    return {};
}

QString RecorderTableModel::refusal(const QModelIndex& index, const QString& text) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    // The text is converted as in setField, so that what is judged here is the same text an edit
    // would hand over.
    return session_->recorderFieldRefusal(index.row(), fieldAt(index.column()),
                                          DocumentText(index, text));
}

void RecorderTableModel::recorderChanged(int row) {
    // The signal names a row but no field, so the whole row is announced as changed.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

}  // namespace morvane
