/*
 * Runs the planner's main window around one site, which a session holds and the editor, the
 * results view and the reports share. Menu, tool bar and drop requests end in a few paths: opening
 * reads a file and then resets the session, saving writes the session's site and moves the clean
 * mark of the undo stack. That clean mark is the window's notion of unsaved changes, shown in the
 * title and asked about before the site is replaced or the window closes. The followed file path
 * and its disk stamp change together, so that a change made by another program can be told from
 * the window's own write.
 */
#include "planner/planner_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <algorithm>
#include <optional>
#include <utility>

#include "localisation/display_text.h"
#include "planner/asked_replacement.h"
#include "planner/disk_file_watch.h"
#include "planner/language_choice.h"
#include "planner/planner_settings.h"
#include "planner/planner_texts.h"
#include "planner/recent_files.h"
#include "planner/report_logo.h"
#include "planner/shown_text.h"
#include "planner/site_details_dialog.h"
#include "planner/site_editor.h"
#include "planner/site_file.h"
#include "planner/site_report.h"
#include "planner/site_results_view.h"
#include "planner/site_session.h"
#include "planner/unit_text.h"
#include "planning/group_editing.h"
#include "planning/input_error.h"
#include "planning/plan_file.h"
#include "planning/site_document.h"

namespace morvane {
namespace {

constexpr int kStatusMessageMs = 5000;
// These keys and the stored word for binary units link one run to the next: restoreLook reads what
// keepLook and chooseUnits wrote. Renaming one loses what users have stored under it.
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kSplitterKey = QStringLiteral("window/splitter");
const QString kUnitsKey = QStringLiteral("units");
const QString kBinaryUnits = QStringLiteral("binary");
constexpr int kAboutIconSize = 64;

// The owner matters beyond lifetime: an action created with a QActionGroup as its parent joins
// that group, which is how the two unit actions become exclusive. The text goes through
// ShowPlannerText, so that a change of language finds the key again.
QAction* CreateAction(QObject* owner, const char* objectName, std::string_view textKey,
                      const QKeySequence& shortcut = {}) {
    auto* action = new QAction(owner);
    ShowPlannerText(action, textKey);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcut(shortcut);
    KeepToolTipAsWritten(*action);
    return action;
}

// A file name as a menu shows it: "&" is the shortcut mark there.
QString MenuText(QString text) {
    // "R&D.morvane" becomes "R&&D.morvane", which the menu draws as "R&D.morvane"; left single,
    // the mark would vanish and make D a shortcut.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// What a quality grade means for a common camera: 1080P at 25 fps in H264, grade by grade.
QString GradeRates() {
    // The rates are computed from a real camera group, not written into the texts, so they follow
    // the planning library's figures. Resolution and frame rate are set once, and the loop changes
    // just the quality.
    CameraGroup camera = WithGroupField(CameraGroup{}, GroupField::Resolution, "1080P");
    camera = WithGroupField(camera, GroupField::Fps, "25");
    QStringList grades;
    for (int grade = 0; grade < kQualityLevels; ++grade) {
        camera.selection.quality = grade;
        // The two-argument form of arg fills both places in one pass, so a "%" in the grade's name
        // is not taken for a place to fill.
        grades << PlannerText("Planner.QuickStart.Grade")
                      .arg(QualityNameText(grade), RateText(CameraStreamRate(camera)));
    }
    return grades.join(QLatin1Char('\n'));
}

QString QuickStartText() {
    QStringList paragraphs;
    for (const char* key :
         {"Planner.QuickStart.Groups", "Planner.QuickStart.Target", "Planner.QuickStart.Grades"}) {
        paragraphs << PlannerText(key);
    }
    // The list of rates belongs to the paragraph just added, so it follows after a single line
    // break. This relies on the "Grades" key being the last one in the loop above.
    paragraphs.last() += QLatin1Char('\n') + GradeRates();
    for (const char* key : {"Planner.QuickStart.Measured", "Planner.QuickStart.Disks"}) {
        paragraphs << PlannerText(key);
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

// A new site is saved under its own name, as a file name may hold it: no folders, no controls.
QString SuggestedFileName(const Site& site) {
    // The steps build on each other: "../Depot" becomes "..-Depot" when the slash is replaced,
    // then "-Depot" when the leading dots go, and is suggested as "-Depot.morvane".
    QString name = QString::fromStdString(site.name).trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    name.removeIf([](QChar c) { return !c.isPrint(); });
    // Runs after the unprintable characters are gone, since one of those could stand before a dot.
    // A leading dot would make the file a hidden one on Unix systems.
    while (name.startsWith(QLatin1Char('.'))) {
        name.remove(0, 1);
    }
    // A name with nothing left gives no suggestion at all, rather than a bare ".morvane".
    return name.isEmpty() ? QString() : name + QStringLiteral(".morvane");
}

QMenu* AddMenu(QMenuBar& bar, const char* objectName, std::string_view textKey) {
    QMenu* menu = bar.addMenu(QString());
    menu->setObjectName(QLatin1String(objectName));
    ShowPlannerText(menu, textKey);
    return menu;
}

// "Undo Rename the site" in the menu; the tool bar keeps the word alone, so it never moves.
void ShowHistoryStep(QAction& action, std::string_view key, const QString& step) {
    // The icon text is set on its own because a tool button shows that one, and Qt would otherwise
    // derive it from the longer menu text. It is written without "&", which has no use there.
    const QString word = PlannerText(key);
    action.setText(step.isEmpty() ? word : word + QLatin1Char(' ') + MenuText(step));
    action.setIconText(WithoutShortcutMarks(word));
}

// Gives the opened site, or nothing with the reason in refusal, ready to show. The two exceptions
// caught here become words for the user; another one passes on to the caller.
std::optional<OpenedSite> ReadFile(const QString& path, QString& refusal) {
    try {
        // A pipe or a device would keep the window waiting for its end.
        return ReadSiteFile(QFile::encodeName(path).toStdString(), FileSources::RegularFilesOnly);
    } catch (const NotAFileError&) {
        refusal = PlannerText("Planner.NotAFile").arg(path);
        return std::nullopt;
    } catch (const InputError& error) {
        refusal = RefusalText(error.what());
        return std::nullopt;
    }
}

}  // namespace

PlannerWindow::PlannerWindow(QWidget* parent)
    : QMainWindow(parent),
      session_(new SiteSession(this)),
      recentFiles_(new RecentFiles(this)),
      diskFile_(new DiskFileWatch(this)) {
    setObjectName(QStringLiteral("plannerWindow"));
    setAcceptDrops(true);
    // The order of these steps counts. The menus and the tool bar use actions of the editor, so
    // the central area comes before them; connectActions and fillRecentMenu need the recent menu
    // that createMenus makes. restoreLook comes last, because it needs the splitter and because
    // the units it sets reach the menu's check mark through a connection.
    createActions();
    createCentralArea();
    createMenus();
    createToolBar();
    // Asking for the status bar creates it, so it has its place from the start and the first
    // message does not shift the layout.
    statusBar();
    connectActions();
    fillRecentMenu();
    updateTitle();
    restoreLook();
}

PlannerWindow::~PlannerWindow() {
    // The session is a child, deleted once this window's own part is gone; its undo stack says it
    // is no longer clean as it ends, which this window must no longer hear.
    session_->undoStack()->disconnect(this);
}

SiteSession* PlannerWindow::session() const {
    return session_;
}

const QString& PlannerWindow::filePath() const {
    return filePath_;
}

void PlannerWindow::createActions() {
    newAction_ = CreateAction(this, "newAction", "Planner.New", QKeySequence::New);
    openAction_ = CreateAction(this, "openAction", "Planner.Open", QKeySequence::Open);
    saveAction_ = CreateAction(this, "saveAction", "Planner.Save", QKeySequence::Save);
    saveAsAction_ = CreateAction(this, "saveAsAction", "Planner.SaveAs",
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    exportPdfAction_ = CreateAction(this, "exportPdfAction", "Planner.ExportPdf", {});
    printAction_ = CreateAction(this, "printAction", "Planner.Print", QKeySequence::Print);
    quitAction_ =
        CreateAction(this, "quitAction", "Planner.Quit", QKeySequence(Qt::CTRL | Qt::Key_Q));

    undoAction_ =
        CreateAction(this, "undoAction", "Planner.Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = CreateAction(this, "redoAction", "Planner.Redo",
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Needs both history actions and the session, which the constructor's initialiser list has
    // made by now. It also disables both actions while there is nothing to undo or redo.
    showHistorySteps();
    siteDetailsAction_ = CreateAction(this, "siteDetailsAction", "Planner.SiteDetails", {});
    reportLogoAction_ = CreateAction(this, "reportLogoAction", "Planner.ReportLogo", {});
    noReportLogoAction_ = CreateAction(this, "noReportLogoAction", "Planner.NoReportLogo", {});

    // An action group is exclusive by default: checking one unit unchecks the other, so no code
    // has to clear the old mark.
    auto* units = new QActionGroup(this);
    decimalUnitsAction_ = CreateAction(units, "decimalUnitsAction", "Planner.DecimalUnits");
    binaryUnitsAction_ = CreateAction(units, "binaryUnitsAction", "Planner.BinaryUnits");
    for (QAction* action : units->actions()) {
        action->setCheckable(true);
    }
    // Disks are labelled in decimal units.
    decimalUnitsAction_->setChecked(true);

    quickStartAction_ =
        CreateAction(this, "quickStartAction", "Planner.QuickStart", QKeySequence::HelpContents);
    aboutAction_ = CreateAction(this, "aboutAction", "Planner.About");
}

// The editor is pane 0 and the results are pane 1. The stretch factors here and the sizes set in
// fitResults go by that order, so the two must change together.
void PlannerWindow::createCentralArea() {
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("siteSplitter"));
    // Neither pane can be dragged down to nothing, which would leave a user without a visible way
    // to the table.
    splitter_->setChildrenCollapsible(false);
    editor_ = new SiteEditor(session_, splitter_);
    splitter_->addWidget(editor_);
    results_ = new SiteResultsView(session_, splitter_);
    splitter_->addWidget(results_);
    // A larger window gives the results the larger part of the room it adds.
    splitter_->setStretchFactor(0, 2);
    splitter_->setStretchFactor(1, 3);
    // Once the person has moved the splitter, its place is theirs.
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { splitterPlaced_ = true; });
    setCentralWidget(splitter_);
}

void PlannerWindow::createMenus() {
    QMenu* file = AddMenu(*menuBar(), "fileMenu", "Planner.FileMenu");
    file->addActions({newAction_, openAction_});
    // Left empty here; fillRecentMenu fills it at the start, after each change of the list and
    // after a change of language.
    recentMenu_ = file->addMenu(QString());
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    ShowPlannerText(recentMenu_, "Planner.OpenRecent");
    file->addSeparator();
    file->addActions({saveAction_, saveAsAction_});
    file->addSeparator();
    file->addActions({exportPdfAction_, printAction_});
    file->addSeparator();
    file->addAction(quitAction_);

    QMenu* edit = AddMenu(*menuBar(), "editMenu", "Planner.EditMenu");
    edit->addActions({undoAction_, redoAction_});
    edit->addSeparator();
    edit->addActions({siteDetailsAction_, reportLogoAction_, noReportLogoAction_});
    edit->addSeparator();
    // These are the editor's own action objects, not copies, so their enabled state is the same
    // wherever they are shown.
    edit->addActions(editor_->rowActions());

    QMenu* view = AddMenu(*menuBar(), "viewMenu", "Planner.ViewMenu");
    view->addActions({decimalUnitsAction_, binaryUnitsAction_});

    // Called between the view and the help menu because a menu bar shows its menus in the order
    // they were added.
    createLanguageMenu();

    QMenu* help = AddMenu(*menuBar(), "helpMenu", "Planner.HelpMenu");
    help->addActions({quickStartAction_, aboutAction_});
}

void PlannerWindow::createToolBar() {
    QToolBar* tools = addToolBar(QString());
    tools->setObjectName(QStringLiteral("mainToolBar"));
    ShowPlannerText(tools, "Planner.ToolBar");
    // Words, in the user's language: looking up and reading icon files would take longer than
    // the rest of the start.
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addActions({newAction_, openAction_, saveAction_});
    tools->addSeparator();
    tools->addActions({undoAction_, redoAction_});
    tools->addSeparator();
    for (const char* adds : {"Planner.Action.AddGroup", "Planner.Action.AddRecorder"}) {
        // Found by object name, so these strings must match the names the editor gives its
        // actions; findChild returns null for a name it does not find.
        tools->addAction(editor_->findChild<QAction*>(QLatin1String(adds)));
    }
    tools->addSeparator();
    tools->addActions({exportPdfAction_, printAction_});
}

void PlannerWindow::connectActions() {
    connect(newAction_, &QAction::triggered, this, &PlannerWindow::newSite);
    connect(openAction_, &QAction::triggered, this, &PlannerWindow::chooseFileToOpen);
    // One connection on the menu serves all its entries, which fillRecentMenu deletes and makes
    // anew. The path travels in the action's data, since the label has a number and doubled "&"
    // marks in it.
    connect(recentMenu_, &QMenu::triggered, this,
            [this](QAction* action) { openRecentFile(action->data().toString()); });
    connect(saveAction_, &QAction::triggered, this, &PlannerWindow::save);
    connect(saveAsAction_, &QAction::triggered, this, &PlannerWindow::saveAs);
    connect(exportPdfAction_, &QAction::triggered, this, &PlannerWindow::exportPdf);
    connect(printAction_, &QAction::triggered, this, &PlannerWindow::print);
    connect(quitAction_, &QAction::triggered, this, &QWidget::close);
    connect(decimalUnitsAction_, &QAction::triggered, this,
            [this] { chooseUnits(UnitBase::Decimal); });
    connect(binaryUnitsAction_, &QAction::triggered, this,
            [this] { chooseUnits(UnitBase::Binary); });
    // Keeps the check mark right when the units change by another way than the menu, as in
    // restoreLook. setChecked does not emit triggered, so this cannot call chooseUnits again.
    connect(session_, &SiteSession::unitsChanged, this, [this] {
        (session_->units() == UnitBase::Decimal ? decimalUnitsAction_ : binaryUnitsAction_)
            ->setChecked(true);
    });
    connect(quickStartAction_, &QAction::triggered, this, &PlannerWindow::showQuickStart);
    connect(aboutAction_, &QAction::triggered, this, &PlannerWindow::showAbout);
    connect(reportLogoAction_, &QAction::triggered, this, &PlannerWindow::chooseReportLogo);
    connect(noReportLogoAction_, &QAction::triggered, this, [] { SetReportLogoPath({}); });
    connect(siteDetailsAction_, &QAction::triggered, this, [this] {
        SiteDetailsDialog dialog(session_, this);
        dialog.exec();
    });
    QUndoStack* history = session_->undoStack();
    connect(undoAction_, &QAction::triggered, history, &QUndoStack::undo);
    connect(redoAction_, &QAction::triggered, history, &QUndoStack::redo);
    // Two loops, because an initialiser list holds one type: these signals carry a bool and the
    // next two a text. All four lead to showHistorySteps, which reads the whole state afresh and
    // so does not depend on which signal comes first.
    for (const auto changed : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged}) {
        connect(history, changed, this, &PlannerWindow::showHistorySteps);
    }
    for (const auto changed : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged}) {
        connect(history, changed, this, &PlannerWindow::showHistorySteps);
    }
    // Saving, undoing back to the saved step or editing away from it all cross the clean mark, so
    // this one signal keeps the title's unsaved mark right.
    connect(history, &QUndoStack::cleanChanged, this, &PlannerWindow::updateTitle);
    connect(recentFiles_, &RecentFiles::changed, this, &PlannerWindow::fillRecentMenu);
    connect(diskFile_, &DiskFileWatch::changedOnDisk, this, &PlannerWindow::offerReload);
}

bool PlannerWindow::openFile(const QString& path) {
    // Made absolute at once, because the path is kept for later saves, the recent list and the
    // disk watch, and must not depend on the current directory by then.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Taken before reading, so that a change made while the file is read counts as a change.
    const FileStamp asRead = StampOf(absolute);
    std::optional<OpenedSite> opened = readOrRefuse(absolute);
    // The file is read before the question about unsaved changes. A file that cannot be read thus
    // costs the user no decision, and the site in the window stays as it was in both cases of
    // failure.
    if (!opened || !mayDiscardSite()) {
        return false;
    }
    showOpened(std::move(*opened), absolute, asRead);
    return true;
}

// Shared by opening and reloading. The user has already seen the reason when this returns nothing,
// so callers just stop and show no message of their own.
std::optional<OpenedSite> PlannerWindow::readOrRefuse(const QString& path) {
    QString refusal;
    std::optional<OpenedSite> opened = ReadFile(path, refusal);
    if (!opened) {
        refuse(PlannerText("Planner.OpenRefusedTitle"),
               PlannerText("Planner.OpenRefused").arg(refusal));
    }
    return opened;
}

void PlannerWindow::showOpened(OpenedSite opened, const QString& path, const FileStamp& asRead) {
    session_->reset(std::move(opened.site));
    // The new site can need a results table of another width, so the panes are shared out again
    // unless the user has placed the splitter.
    fitResults();
    recentFiles_->add(path);
    if (opened.fromPlan) {
        // A plan is no site document: the site is saved under a name of its own.
        session_->undoStack()->resetClean();
        // With no path, save() goes on to saveAs() and the plan the site came from is not
        // overwritten. The reset of the clean mark above makes the site count as unsaved, so
        // closing the window asks first.
        setFilePath({}, {});
    } else {
        setFilePath(path, asRead);
    }
    statusBar()->showMessage(PlannerText("Planner.Opened").arg(QFileInfo(path).fileName()),
                             kStatusMessageMs);
}

// Answers the disk watch when the followed file was changed or removed by something else. Removal
// leaves nothing to reload and is just reported; a change offers a choice between the file and the
// site in the window.
void PlannerWindow::offerReload() {
    const QString name = QDir::toNativeSeparators(filePath_);
    if (diskFile_->change() == DiskFileWatch::Change::Removed) {
        // Nothing on disk holds the site now: closing the window asks to save it.
        session_->undoStack()->resetClean();
        QMessageBox box(QMessageBox::Warning, PlannerText("Planner.DiskChangeTitle"),
                        PlannerText("Planner.RemovedOnDisk").arg(name), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("removedOnDiskBox"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    // Taken once, so that the question's wording and its default button agree with each other.
    const bool unsaved = isWindowModified();
    QMessageBox box(
        QMessageBox::Question, PlannerText("Planner.DiskChangeTitle"),
        PlannerText(unsaved ? "Planner.ChangedOnDiskUnsaved" : "Planner.ChangedOnDisk").arg(name),
        QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("changedOnDiskBox"));
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(PlannerText("Planner.ReloadButton"));
    box.button(QMessageBox::No)->setText(PlannerText("Planner.KeepButton"));
    // A hasty Enter throws no edits away.
    box.setDefaultButton(unsaved ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) {
        return;
    }
    // A copy, not a reference to filePath_: for a plan, showOpened clears filePath_ and still
    // needs the path afterwards for its status message.
    const QString path = filePath_;
    // Stamped anew before this reading, as in openFile: the file may have changed again while the
    // question stood open.
    const FileStamp asRead = StampOf(path);
    if (std::optional<OpenedSite> opened = readOrRefuse(path)) {
        showOpened(std::move(*opened), path, asRead);
    }
}

void PlannerWindow::newSite() {
    if (mayDiscardSite()) {
        session_->reset(Site{});
        // Without a path the next save asks for a name, and the watch stops comparing with the
        // file of the site just left.
        setFilePath({}, {});
    }
}

void PlannerWindow::chooseFileToOpen() {
    QFileDialog dialog(this, PlannerText("Planner.OpenTitle"), QFileInfo(filePath_).path(),
                       PlannerText("Planner.OpenFilter"));
    dialog.setObjectName(QStringLiteral("openSiteDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted) {
        openFile(dialog.selectedFiles().value(0));
    }
}

void PlannerWindow::openRecentFile(const QString& path) {
    // An entry without data gives an empty path, and there is nothing to open for it.
    if (path.isEmpty()) {
        return;
    }
    if (!QFileInfo::exists(path)) {
        // The entry is taken off the list first, so the menu is already right while the message is
        // shown.
        recentFiles_->remove(path);
        refuse(PlannerText("Planner.OpenRefusedTitle"),
               PlannerText("Planner.RecentMissing").arg(path));
        return;
    }
    openFile(path);
}

// Returns true when the site has reached the disk and false when the user cancelled or the write
// failed. mayDiscardSite relies on this before it lets the site go.
bool PlannerWindow::save() {
    if (filePath_.isEmpty()) {
        return saveAs();
    }
    switch (askBeforeSavingOverChange()) {
        case SaveAnswer::SaveHere:
            return saveTo(filePath_);
        case SaveAnswer::SaveAs:
            return saveAs();
        case SaveAnswer::Cancel:
            break;
    }
    return false;
}

// Decides where save() may write. An unchanged file needs no question; for a changed or removed
// one the user chooses between this path, another path and no save.
PlannerWindow::SaveAnswer PlannerWindow::askBeforeSavingOverChange() {
    const DiskFileWatch::Change change = diskFile_->change();
    if (change == DiskFileWatch::Change::None) {
        return SaveAnswer::SaveHere;
    }
    const bool removed = change == DiskFileWatch::Change::Removed;
    QMessageBox box(QMessageBox::Warning, PlannerText("Planner.DiskChangeTitle"),
                    PlannerText(removed ? "Planner.SaveOverRemoved" : "Planner.SaveOverChange")
                        .arg(QDir::toNativeSeparators(filePath_)),
                    QMessageBox::Save | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("saveOverChangeBox"));
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)
        ->setText(PlannerText(removed ? "Planner.SaveButton" : "Planner.OverwriteButton"));
    box.button(QMessageBox::Cancel)->setText(PlannerText("Planner.CancelButton"));
    // A button added with a text of its own has no standard button value, so the answer is told by
    // comparing clickedButton() after exec, not by exec's result.
    QPushButton* saveAs = box.addButton(PlannerText("Planner.SaveAs"), QMessageBox::AcceptRole);
    saveAs->setObjectName(QStringLiteral("saveAsButton"));
    // Another program's work is not overwritten by a hasty Enter.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == saveAs) {
        return SaveAnswer::SaveAs;
    }
    // Whatever is neither of the two saving buttons counts as cancel, closing the box included.
    return box.clickedButton() == box.button(QMessageBox::Save) ? SaveAnswer::SaveHere
                                                                : SaveAnswer::Cancel;
}

bool PlannerWindow::saveAs() {
    QFileDialog dialog(this, PlannerText("Planner.SaveAsTitle"), filePath_,
                       PlannerText("Planner.SaveFilter"));
    dialog.setObjectName(QStringLiteral("saveSiteDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog then asks before replacing the file the extension names.
    dialog.setDefaultSuffix(QStringLiteral("morvane"));
    // With a known path the dialog already starts on that file; the site's name is suggested for a
    // site that has no file yet.
    if (filePath_.isEmpty()) {
        dialog.selectFile(SuggestedFileName(session_->site()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    return saveTo(WithSiteExtension(dialog.selectedFiles().constFirst()));
}

// Both ways of saving end here. The clean mark, the recent list and the path change after the file
// has been replaced, so a failed or declined write leaves the window as it was, still showing
// unsaved changes.
bool PlannerWindow::saveTo(const QString& path) {
    const Replacement saved = ReplaceAsking(this, path, SiteDocumentText(session_->site()));
    if (saved.outcome == Replacement::Outcome::Failed) {
        // Both places are filled in one pass: a path that holds "%2" itself would otherwise have
        // the reason written into it.
        refuse(PlannerText("Planner.SaveRefusedTitle"),
               QStringLiteral("%1: %2").arg(path, ReasonText(saved.reason)));
    }
    // Failure has been reported above. The other outcomes short of a replacement end here without
    // a further message.
    if (saved.outcome != Replacement::Outcome::Replaced) {
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    session_->undoStack()->setClean();
    recentFiles_->add(absolute);
    // The stamp is taken after the write, so the window's own save is the state to compare with
    // and does not look like another program's change.
    setFilePath(absolute, StampOf(absolute));
    statusBar()->showMessage(PlannerText("Planner.Saved").arg(QFileInfo(absolute).fileName()),
                             kStatusMessageMs);
    return true;
}

void PlannerWindow::exportPdf() {
    const QFileInfo site(filePath_);
    // The report is offered beside the site: "/sites/depot.morvane" suggests "/sites/depot", to
    // which the dialog adds the pdf suffix. A site never saved gives no suggestion.
    const QString suggested =
        filePath_.isEmpty() ? QString() : site.path() + QLatin1Char('/') + site.completeBaseName();
    QFileDialog dialog(this, PlannerText("Planner.ExportPdfTitle"), suggested,
                       PlannerText("Planner.PdfFilter"));
    dialog.setObjectName(QStringLiteral("exportPdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    QByteArray pdf;
    // The whole report is made in memory before the chosen file is touched, so a report that
    // cannot be made leaves an existing file alone. An empty text means success.
    QString failure = ReportPdf(session_->site(), session_->figures(), session_->units(), pdf);
    if (failure.isEmpty()) {
        // The size is passed along because a PDF is binary and can hold zero bytes, which would
        // end a plain C string early.
        const Replacement written =
            ReplaceAsking(this, path, {pdf.constData(), static_cast<std::size_t>(pdf.size())});
        // Ends quietly, with neither a refusal nor the "exported" message, since no report was
        // written.
        if (written.outcome == Replacement::Outcome::ReadOnly) {
            return;
        }
        if (written.outcome == Replacement::Outcome::Failed) {
            failure = ReasonText(written.reason);
        }
    }
    // A failure to make the report and a failure to write it meet here and are shown in the same
    // way.
    if (!failure.isEmpty()) {
        refuse(PlannerText("Planner.ExportRefusedTitle"), CannotWriteReport(path, failure));
        return;
    }
    statusBar()->showMessage(PlannerText("Planner.Exported").arg(path), kStatusMessageMs);
}

void PlannerWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    // The dialog writes the chosen printer, paper and pages into printer, which the report is then
    // drawn on.
    if (dialog.exec() == QDialog::Accepted) {
        PrintSiteReport(session_->site(), session_->figures(), session_->units(), printer);
    }
}

// The installer's, for every report: remembered in the user's settings, not in the site.
void PlannerWindow::chooseReportLogo() {
    QFileDialog dialog(this, PlannerText("Planner.ReportLogoTitle"),
                       QFileInfo(ReportLogoPath()).path(), PlannerText("Planner.ReportLogoFilter"));
    dialog.setObjectName(QStringLiteral("reportLogoDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    // The picture is loaded once as a trial before its path is remembered. One that gives no image
    // is refused here, and the logo chosen earlier stays in use.
    if (LoadReportLogo(path).isNull()) {
        QMessageBox box(
            QMessageBox::Warning, PlannerText("Planner.ReportLogoTitle"),
            PlannerText("Planner.ReportLogoUnreadable").arg(QDir::toNativeSeparators(path)),
            QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    SetReportLogoPath(path);
}

void PlannerWindow::showAbout() {
    QMessageBox box(QMessageBox::NoIcon, PlannerText("Planner.AboutTitle"),
                    PlannerText("Planner.AboutText").arg(QCoreApplication::applicationVersion()),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setTextFormat(Qt::PlainText);
    box.setIconPixmap(windowIcon().pixmap(kAboutIconSize));
    box.exec();
}

// The gate before the site is replaced or the window closed: true means the caller may go on. A
// window without unsaved changes passes without a question.
bool PlannerWindow::mayDiscardSite() {
    if (!isWindowModified()) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, PlannerText("Planner.UnsavedTitle"),
                    PlannerText("Planner.UnsavedText"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("unsavedChangesBox"));
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(PlannerText("Planner.SaveButton"));
    box.button(QMessageBox::Discard)->setText(PlannerText("Planner.DiscardButton"));
    box.button(QMessageBox::Cancel)->setText(PlannerText("Planner.CancelButton"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            // Choosing to save is not enough, the save has to succeed: if the user cancels the
            // file dialog or the write fails, this is false and the site stays.
            return save();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

// The one place where filePath_ changes, so that path, disk watch and title stay in step. An empty
// path with an empty stamp stands for a site without a file.
void PlannerWindow::setFilePath(const QString& path, const FileStamp& asLeft) {
    filePath_ = path;
    diskFile_->follow(path, asLeft);
    updateTitle();
}

void PlannerWindow::updateTitle() {
    const QString name = TitleCaption(filePath_.isEmpty() ? PlannerText("Planner.Untitled")
                                                          : QFileInfo(filePath_).fileName());
    // "[*]" is Qt's place for the mark of unsaved changes, shown while the window is modified and
    // hidden otherwise. The title has to contain it before setWindowModified is called.
    setWindowTitle(
        QStringLiteral("%1[*] — %2").arg(name, TitleCaption(PlannerText("Planner.Title"))));
    setWindowModified(!session_->undoStack()->isClean());
}

void PlannerWindow::createLanguageMenu() {
    QMenu* menu = AddMenu(*menuBar(), "languageMenu", "Planner.LanguageMenu");
    auto* languages = new QActionGroup(menu);
    for (const ShippedLanguage& language : ShippedLanguages()) {
        // A language is listed by its own name, which is the same in every language of the window,
        // so these entries keep no text key and are not rewritten by showLanguage.
        QAction* entry = menu->addAction(MenuText(language.ownName));
        entry->setData(language.name);
        entry->setCheckable(true);
        entry->setChecked(language.name == SpokenLanguage());
        languages->addAction(entry);
    }
    connect(languages, &QActionGroup::triggered, this, [this](QAction* entry) {
        // The group also reports a click on the language already checked, so the texts are redone
        // just when ChooseLanguage says yes.
        if (ChooseLanguage(entry->data().toString())) {
            showLanguage();
        }
    });
}

void PlannerWindow::showLanguage() {
    // Comes first because it rewrites each text kept with a key, the undo and redo actions
    // included. showHistorySteps then puts the step's name back after the word. The title and the
    // recent menu are composed texts without a key and are built again.
    ShowPlannerTexts(this);
    showHistorySteps();
    updateTitle();
    fillRecentMenu();
    QEvent change(QEvent::LanguageChange);
    // Tells the child widgets, which redo their own texts on this event. The window itself is not
    // among its children; its texts are handled by the calls above.
    for (QWidget* widget : findChildren<QWidget*>()) {
        QCoreApplication::sendEvent(widget, &change);
    }
}

void PlannerWindow::showHistorySteps() {
    const QUndoStack* history = session_->undoStack();
    ShowHistoryStep(*undoAction_, "Planner.Undo", history->undoText());
    ShowHistoryStep(*redoAction_, "Planner.Redo", history->redoText());
    undoAction_->setEnabled(history->canUndo());
    redoAction_->setEnabled(history->canRedo());
}

void PlannerWindow::fillRecentMenu() {
    // Deletes the old entries, which the menu owns, so the list is built anew and not appended to.
    recentMenu_->clear();
    const QStringList files = recentFiles_->files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        QAction* entry =
            recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(MenuText(files[i])));
        // The data holds the path as it is on disk; the label has its "&" marks doubled and would
        // not open such a file.
        entry->setData(files[i]);
    }
    if (files.isEmpty()) {
        recentMenu_->addAction(PlannerText("Planner.NoRecentFiles"))->setEnabled(false);
    }
}

void PlannerWindow::refuse(const QString& title, const QString& message) {
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("refusalBox"));
    box.setTextFormat(Qt::PlainText);  // a refusal quotes names and values from outside
    box.exec();
}

void PlannerWindow::chooseUnits(UnitBase units) {
    session_->setUnits(units);
    // Stored at once, not on closing. Decimal is stored as an empty text, and restoreLook takes
    // whatever is not the binary word as decimal, a missing setting included.
    PlannerSettings().setValue(kUnitsKey, units == UnitBase::Binary ? kBinaryUnits : QString());
}

// As the user left the window: its place and size, the share of the results, and the units.
void PlannerWindow::restoreLook() {
    const QSettings settings = PlannerSettings();
    // restoreGeometry returns false when nothing usable was stored, as on a first start. The
    // window then takes three quarters of the free screen each way: 1440 by 810 on 1920 by 1080.
    if (!restoreGeometry(settings.value(kGeometryKey).toByteArray())) {
        // Room for both tables and the results, whatever the screen.
        resize(screen()->availableSize() * 3 / 4);
    }
    // A restored place counts like one the user has just dragged to, so fitResults leaves it alone
    // for this run.
    splitterPlaced_ = splitter_->restoreState(settings.value(kSplitterKey).toByteArray());
    if (settings.value(kUnitsKey).toString() == kBinaryUnits) {
        session_->setUnits(UnitBase::Binary);
    }
}

// The results' table reads across many columns: it gets the room it needs to show them all, up
// to two thirds of the window, and the groups' table scrolls to the columns being edited.
void PlannerWindow::fitResults() {
    if (splitterPlaced_) {
        return;
    }
    // The handle's width is left out because setSizes shares out the panes alone.
    const int total = splitter_->width() - splitter_->handleWidth();
    // The results get at least half and at most two thirds. With 1000 pixels to share, a table of
    // 600 gets 600, one of 400 gets 500, and one of 800 is held to 666, which leaves the editor
    // 334.
    const int results = std::clamp(results_->wholeTableWidth(), total / 2, total * 2 / 3);
    splitter_->setSizes({total - results, results});
}

void PlannerWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Done on showing because the splitter's real width is settled by then; while the constructor
    // runs it has not been laid out for the window's size.
    fitResults();
}

// Stores just the geometry and the splitter; the units were stored when they were chosen.
void PlannerWindow::keepLook() {
    QSettings settings = PlannerSettings();
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kSplitterKey, splitter_->saveState());
}

void PlannerWindow::showQuickStart() {
    QMessageBox box(QMessageBox::Information,
                    WithoutShortcutMarks(PlannerText("Planner.QuickStart")), QuickStartText(),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("quickStartBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void PlannerWindow::closeEvent(QCloseEvent* event) {
    // The quit action calls close() and so passes through here as well. The look is kept once the
    // close is certain; a cancelled one stores nothing and the window stays open.
    if (mayDiscardSite()) {
        keepLook();
        event->accept();
    } else {
        event->ignore();
    }
}

void PlannerWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // One local file, because the window holds one site. Other drags are not accepted, so the user
    // sees during the drag that dropping them here does nothing.
    if (urls.size() == 1 && urls.front().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void PlannerWindow::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    // The path is copied out now, as the event and its data are gone when the queued call runs.
    // That call is tied to this window, so Qt drops it if the window is destroyed first.
    const QString path = event->mimeData()->urls().value(0).toLocalFile();
    // Opened once the drop is over, so the prompt and messages do not run inside it.
    QMetaObject::invokeMethod(
        this, [this, path] { openFile(path); }, Qt::QueuedConnection);
}

}  // namespace morvane

// Compiled here, so that what links other parts of the library does not pull the window in.
#include "moc_planner_window.cpp"
