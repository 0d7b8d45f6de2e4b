/*
 * Edits a site through its session and shows what the session then holds. Fields and row actions
 * call the session; its siteChanged signal comes back to showSite, which refills the name,
 * retention and headroom fields, while the two table models follow the session themselves.
 * Refusals from models and cell editors share one message label, which the next change of the site
 * clears. The actions work out their rows from the groups table's selection or current cell, and
 * pick the new rows only after the session has made them.
 */
#include "planner/site_editor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

#include "planner/field_delegate.h"
#include "planner/group_clipboard.h"
#include "planner/group_table_model.h"
#include "planner/planner_texts.h"
#include "planner/recorder_table_model.h"
#include "planner/result_texts.h"
#include "planner/row_number_header.h"
#include "planner/shown_text.h"
#include "planner/site_session.h"
#include "planner/table_columns.h"

namespace morvane {
namespace {

// What a screen reader calls a control: its caption without the shortcut mark.
QString Spoken(const QString& caption) {
    // "&Name:" is spoken as "Name": the mark goes first, then one colon at the end.
    QString spoken = WithoutShortcutMarks(caption);
    if (spoken.endsWith(QLatin1Char(':'))) {
        spoken.chop(1);
    }
    return spoken;
}

// The buddy does more than pass on the focus: showLanguageTexts finds each captioned control
// through it to give the control its spoken name.
QLabel* CaptionFor(QWidget* control, const char* key) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    ShowPlannerText(label, key);
    label->setBuddy(control);
    return label;
}

constexpr int kTableRowsMeasured = 20;

// The row heading is replaced before the settings below, since a precision set on the table's
// first heading would be lost with it. The table does not own a delegate it is given, so the
// delegate gets the table as its parent.
QTableView* CreateTable(const char* name, QAbstractItemModel* model, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setVerticalHeader(new RowNumberHeader(table));
    table->setObjectName(QString::fromLatin1(name));
    table->setModel(model);
    table->setItemDelegate(new FieldDelegate(table));
    // Tab leaves the table for the next control; arrows move between cells.
    table->setTabKeyNavigation(false);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    // The right-click menu is made of the table's own actions, which createActions adds later.
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Columns fit the rows in view and a few more: measuring every row of a site of thousands
    // of groups would hold up opening it.
    table->horizontalHeader()->setResizeContentsPrecision(kTableRowsMeasured);
    table->verticalHeader()->setResizeContentsPrecision(kTableRowsMeasured);
    return table;
}

// A table under its caption.
QWidget* Section(QLabel* caption, QTableView* table) {
    // Laying the table out here moves it from the editor into the section; the section itself gets
    // its parent from the splitter.
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(table);
    return section;
}

}  // namespace

// Members are set in the order the class declares them, so both models exist by the time
// CreateTable hands them to the tables.
SiteEditor::SiteEditor(SiteSession* session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      groups_(new GroupTableModel(session)),
      recorders_(new RecorderTableModel(session)),
      siteName_(new QLineEdit(this)),
      retentionDays_(new QSpinBox(this)),
      headroom_(new QSpinBox(this)),
      groupsTable_(CreateTable("groupsTable", groups_, this)),
      recordersTable_(CreateTable("recordersTable", recorders_, this)),
      message_(new QLabel(this)) {
    siteName_->setObjectName(QStringLiteral("siteName"));
    retentionDays_->setObjectName(QStringLiteral("retentionDays"));
    // The lowest value stands for no target at all.
    retentionDays_->setRange(kRetentionDaysRange.first - 1, kRetentionDaysRange.last);
    retentionDays_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    headroom_->setObjectName(QStringLiteral("headroom"));
    headroom_->setRange(kHeadroomRange.first, kHeadroomRange.last);
    headroom_->setSuffix(QStringLiteral(" %"));
    headroom_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    message_->setObjectName(QStringLiteral("editMessage"));
    message_->setTextFormat(Qt::PlainText);  // a refusal quotes what was typed or pasted
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* fields = new QFormLayout;
    fields->addRow(CaptionFor(siteName_, "Planner.SiteName"), siteName_);
    // The headroom beside the target: together they say what the disks must hold.
    auto* target = new QHBoxLayout;
    target->addWidget(retentionDays_);
    target->addSpacing(retentionDays_->fontMetrics().averageCharWidth() * 2);
    target->addWidget(CaptionFor(headroom_, "Planner.Headroom"));
    target->addWidget(headroom_);
    target->addStretch(1);
    fields->addRow(CaptionFor(retentionDays_, "Planner.RetentionDays"), target);
    auto* tables = new QSplitter(Qt::Vertical, this);
    tables->setChildrenCollapsible(false);
    tables->addWidget(Section(CaptionFor(groupsTable_, "Planner.Groups"), groupsTable_));
    tables->addWidget(Section(CaptionFor(recordersTable_, "Planner.Recorders"), recordersTable_));
    // Of the height to share out, the groups get three parts for each one the recorders get.
    tables->setStretchFactor(0, 3);
    tables->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(tables, 1);
    layout->addWidget(message_);

    setTabOrder(siteName_, retentionDays_);
    setTabOrder(retentionDays_, headroom_);
    setTabOrder(headroom_, groupsTable_);
    setTabOrder(groupsTable_, recordersTable_);
    createActions();
    connectControls();
    // Comes after the layouts are in place: the captions are made without a parent, and
    // findChildren sees them only once a layout has made them the editor's.
    showLanguageTexts();
    showSite();
    // The first fit is made here; later ones follow a reset of the groups model.
    FitColumns(*groupsTable_);
}

void SiteEditor::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        groups_->retranslate();
        recorders_->retranslate();
        showLanguageTexts();
    }
    QWidget::changeEvent(event);
}

void SiteEditor::showLanguageTexts() {
    // A spin box shows this text instead of the number at its lowest value, the one the
    // constructor added below the range.
    retentionDays_->setSpecialValueText(PlannerText("Planner.NoTarget"));
    message_->setAccessibleName(PlannerText("Planner.EditMessage"));
    for (const QLabel* caption : findChildren<QLabel*>()) {
        // Labels that caption nothing, such as the message, are passed over.
        if (caption->buddy() != nullptr) {
            caption->buddy()->setAccessibleName(Spoken(caption->text()));
        }
    }
}

// The delete action sits on both tables but only in the first list, so it appears once here.
QList<QAction*> SiteEditor::rowActions() const {
    return groupActions_ + recorderActions_;
}

// The key both finds the action's text and names the object. A shortcut kept to a widget works
// only through the widgets the action is added to, so an action from here needs addActions on a
// table before its keys do anything.
QAction* SiteEditor::makeAction(const char* key, const QList<QKeySequence>& shortcuts,
                                void (SiteEditor::*run)()) {
    auto* action = new QAction(this);
    ShowPlannerText(action, key);
    action->setObjectName(QString::fromLatin1(key));
    action->setShortcuts(shortcuts);
    // Only while a table has the focus: the name and retention fields keep their keys.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, run);
    return action;
}

void SiteEditor::createActions() {
    using Keys = QList<QKeySequence>;
    // Made ahead of the list because the recorders table gets this same action too.
    QAction* deleteRows = makeAction("Planner.Action.DeleteRows", Keys{QKeySequence::Delete},
                                     &SiteEditor::deleteRows);
    groupActions_ = {
        makeAction("Planner.Action.AddGroup", Keys{Qt::Key_Insert}, &SiteEditor::addGroup),
        makeAction("Planner.Action.Duplicate", Keys{Qt::CTRL | Qt::Key_D},
                   &SiteEditor::duplicateGroups),
        deleteRows,
        makeAction("Planner.Action.MoveUp",
                   Keys{Qt::CTRL | Qt::SHIFT | Qt::Key_Up, Qt::ALT | Qt::Key_Up},
                   &SiteEditor::moveGroupsUp),
        makeAction("Planner.Action.MoveDown",
                   Keys{Qt::CTRL | Qt::SHIFT | Qt::Key_Down, Qt::ALT | Qt::Key_Down},
                   &SiteEditor::moveGroupsDown),
        makeAction("Planner.Action.Copy", Keys{QKeySequence::Copy}, &SiteEditor::copyGroups),
        makeAction("Planner.Action.Paste", Keys{QKeySequence::Paste}, &SiteEditor::pasteGroups),
    };
    // The add action must stay first, as front() below widens the reach of its shortcut. The
    // delete action has no key of its own: in the recorders table the Delete key arrives through
    // deleteRows.
    recorderActions_ = {
        makeAction("Planner.Action.AddRecorder", Keys{Qt::CTRL | Qt::SHIFT | Qt::Key_Insert},
                   &SiteEditor::addRecorder),
        makeAction("Planner.Action.DeleteRecorder", {}, &SiteEditor::deleteRecorder),
    };
    // A recorder is added from anywhere in the window, as from the tool bar.
    recorderActions_.front()->setShortcutContext(Qt::WindowShortcut);
    groupsTable_->addActions(groupActions_);
    recordersTable_->addActions(recorderActions_);
    recordersTable_->addAction(deleteRows);
}

void SiteEditor::connectControls() {
    // textEdited reports only what a person types, not setText, so showSite can fill the name
    // without sending it back to the session.
    connect(siteName_, &QLineEdit::textEdited, session_, &SiteSession::setSiteName);
    // The value below the range becomes no target: if the range began at 1, 0 would be sent as
    // nullopt and 1 as a target of 1. showSite does the reverse.
    connect(retentionDays_, &QSpinBox::valueChanged, this, [this](int days) {
        session_->setRetentionDays(days < kRetentionDaysRange.first ? std::nullopt
                                                                    : std::optional<int>(days));
    });
    connect(headroom_, &QSpinBox::valueChanged, session_, &SiteSession::setHeadroom);
    connect(session_, &SiteSession::siteChanged, this, &SiteEditor::showSite);
    // A reset may bring wholly different rows, so the columns are fitted anew rather than only
    // widened.
    connect(groups_, &QAbstractItemModel::modelReset, groupsTable_,
            [this] { FitColumns(*groupsTable_); });
    // The new rows' numbers widen the row heading: laid out at once, the table is painted once.
    connect(recorders_, &QAbstractItemModel::modelReset, recordersTable_,
            &QTableView::doItemsLayout);
    // A value typed or pasted longer than its column widens it at once.
    for (QTableView* table : {groupsTable_, recordersTable_}) {
        connect(table->model(), &QAbstractItemModel::dataChanged, table,
                [table](const QModelIndex& first, const QModelIndex& last) {
                    WidenColumns(*table, first.row(), last.row());
                });
        connect(table->model(), &QAbstractItemModel::rowsInserted, table,
                [table](const QModelIndex&, int first, int last) {
                    WidenColumns(*table, first, last);
                });
        connect(
            table->model(), &QAbstractItemModel::headerDataChanged, table,
            [table](Qt::Orientation, int first, int last) { WidenHeadings(*table, first, last); });
    }
    // The cell's index is dropped: both tables report in the one message label, which shows just
    // the reason.
    connect(groups_, &FieldTableModel::valueRefused, this,
            [this](const QModelIndex&, const QString& message) { showMessage(message); });
    connect(recorders_, &FieldTableModel::valueRefused, this,
            [this](const QModelIndex&, const QString& message) { showMessage(message); });
    for (QTableView* table : {groupsTable_, recordersTable_}) {
        // The cast relies on CreateTable having installed a FieldDelegate; with another kind it
        // would give null and there would be nothing to connect.
        auto* delegate = qobject_cast<FieldDelegate*>(table->itemDelegate());
        connect(delegate, &FieldDelegate::refused, this, &SiteEditor::showMessage);
        // Escape drops the refused value, and its reason with it.
        connect(delegate, &QAbstractItemDelegate::closeEditor, this,
                [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                    if (hint == QAbstractItemDelegate::RevertModelCache) {
                        showMessage({});
                    }
                });
    }
}

// After a change, undone or not: the fields show the site, and a refusal's message is done with.
void SiteEditor::showSite() {
    const Site& site = session_->site();
    const QString name = QString::fromStdString(site.name);
    // setText puts the cursor at the end and drops the field's own undo steps. Left alone when
    // equal, the field keeps its cursor while someone types in the middle of the name.
    if (siteName_->text() != name) {
        siteName_->setText(name);
    }
    // No target is shown as the value just below the range, which displays the special text.
    const int days = site.retentionDays.value_or(kRetentionDaysRange.first - 1);
    if (retentionDays_->value() != days) {
        // Without the blocker, setValue would emit valueChanged and send a value that is only
        // being shown, perhaps one just undone, back to the session as an edit.
        const QSignalBlocker quiet(retentionDays_);
        retentionDays_->setValue(days);
    }
    if (headroom_->value() != site.headroomPercent) {
        const QSignalBlocker quiet(headroom_);
        headroom_->setValue(site.headroomPercent);
    }
    showMessage({});
}

void SiteEditor::showMessage(const QString& message) {
    message_->setText(message);
}

// The rows with a selected cell, or the current cell's row when nothing is selected; empty only
// when there is no current cell either. Callers get them ascending and without repeats, and
// duplicateGroups counts on the last being the lowest in the table.
std::vector<int> SiteEditor::selectedGroupRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : groupsTable_->selectionModel()->selectedIndexes()) {
        rows.push_back(index.row());
    }
    if (rows.empty() && groupsTable_->currentIndex().isValid()) {
        rows.push_back(groupsTable_->currentIndex().row());
    }
    // Cells are selected one by one, so a row comes up once for each of its cells. Sorting comes
    // first because unique drops only neighbours: 4, 2, 4 becomes 2, 4, 4 and then 2, 4.
    std::ranges::sort(rows);
    rows.erase(std::ranges::unique(rows).begin(), rows.end());
    return rows;
}

// Callers insert at the result plus one. With no current cell that is the end of the table: 7 rows
// give 6, so row 7, and an empty table gives -1, so row 0.
int SiteEditor::currentGroupRow() const {
    const QModelIndex current = groupsTable_->currentIndex();
    return current.isValid() ? current.row() : groups_->rowCount() - 1;
}

// Selects whole rows that the model must already have, with count at least 1: first 3 and count 2
// select rows 3 and 4.
void SiteEditor::selectGroupRows(int first, int count) {
    const GroupTableModel* model = groups_;
    const QItemSelection rows(model->index(first, 0),
                              model->index(first + count - 1, model->columnCount() - 1));
    // NoUpdate moves only the current cell; the selection is replaced by the next call, in one go.
    groupsTable_->selectionModel()->setCurrentIndex(model->index(first, 0),
                                                    QItemSelectionModel::NoUpdate);
    groupsTable_->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    groupsTable_->scrollTo(model->index(first, 0));
}

void SiteEditor::addGroup() {
    // Worked out before the insertion, which may shift the current cell.
    const int row = currentGroupRow() + 1;
    session_->addGroups(row, 1);
    selectGroupRows(row, 1);
    groupsTable_->setFocus();
}

void SiteEditor::duplicateGroups() {
    const std::vector<int> rows = selectedGroupRows();
    if (rows.empty()) {
        return;
    }
    session_->duplicateGroups(rows);
    // The copies are looked for right below the last chosen row: after duplicating rows 1 and 3,
    // rows 4 and 5 are selected.
    selectGroupRows(rows.back() + 1, static_cast<int>(rows.size()));
}

void SiteEditor::deleteRows() {
    // One action serves both tables, so the focus decides. Whenever the recorders table lacks it,
    // as when some other control has it, the groups are meant.
    if (recordersTable_->hasFocus()) {
        deleteRecorder();
        return;
    }
    session_->removeGroups(selectedGroupRows());
}

// makeAction takes methods without arguments, so each direction has its own, and moveGroups gets
// the step.
void SiteEditor::moveGroupsUp() {
    moveGroups(-1);
}

void SiteEditor::moveGroupsDown() {
    moveGroups(1);
}

// The selection moves with the rows, which the model moves as they are.
void SiteEditor::moveGroups(int by) {
    session_->moveGroups(selectedGroupRows(), by);
}

void SiteEditor::copyGroups() {
    const std::vector<int> rows = selectedGroupRows();
    // With no row to copy, the clipboard keeps what it held.
    if (!rows.empty()) {
        QApplication::clipboard()->setText(CopiedGroupsText(session_->site(), rows));
    }
}

void SiteEditor::pasteGroups() {
    // The place and the count are both taken before pasting, which changes the table they are read
    // from.
    const int row = currentGroupRow() + 1;
    const int before = groups_->rowCount();
    const QString refused = PasteGroups(*session_, row, QApplication::clipboard()->text());
    if (!refused.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, PlannerText("Planner.PasteTitle"), refused,
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("pasteRefusalBox"));
        box.setTextFormat(Qt::PlainText);  // it quotes what was pasted
        box.exec();
        return;
    }
    // The growth of the table tells how many groups came in: from 10 rows to 13 is 3, and with row
    // 4 current, rows 5 to 7 are selected. At 0 there is no range to select.
    const int pasted = groups_->rowCount() - before;
    if (pasted > 0) {
        selectGroupRows(row, pasted);
    }
}

void SiteEditor::addRecorder() {
    const QModelIndex current = recordersTable_->currentIndex();
    // Below the current recorder, or at the end when no cell is current.
    const int row = current.isValid() ? current.row() + 1 : recorders_->rowCount();
    session_->addRecorder(row);
    recordersTable_->setCurrentIndex(recorders_->index(row, 0));
    recordersTable_->setFocus();
}

void SiteEditor::deleteRecorder() {
    // Only the current cell's recorder goes, however many cells are selected, unlike the groups.
    const QModelIndex current = recordersTable_->currentIndex();
    if (current.isValid() && mayDeleteRecorder(current.row())) {
        session_->removeRecorder(current.row());
    }
}

// Its groups move, so a person says so first, knowing how many go where.
bool SiteEditor::mayDeleteRecorder(int row) {
    const SiteSession::RecorderRemoval removal = session_->recorderRemoval(row);
    // A recorder without groups moves nothing, so it goes without a question.
    if (removal.groups == 0) {
        return true;
    }
    const QString name = ShownName(session_->site().recorders[static_cast<std::size_t>(row)].name);
    // An empty heir means there is no recorder to name as the groups' next one, so that question
    // gives only the name and the count.
    const QString question =
        removal.heir.empty()
            ? PlannerText("Planner.DeleteRecorder.Orphans").arg(name).arg(removal.groups)
            : PlannerText("Planner.DeleteRecorder.Moves")
                  .arg(name)
                  .arg(removal.groups)
                  .arg(ShownName(removal.heir));
    QMessageBox box(QMessageBox::Question, PlannerText("Planner.DeleteRecorder.Title"), question,
                    QMessageBox::Yes | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("deleteRecorderBox"));
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(PlannerText("Planner.DeleteRecorder.Delete"));
    box.button(QMessageBox::Cancel)->setText(PlannerText("Planner.CancelButton"));
    // Enter on the freshly opened box cancels, as does Escape; only a press of the Yes button lets
    // the recorder go.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace morvane
