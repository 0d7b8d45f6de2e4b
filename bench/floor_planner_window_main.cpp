// The site planner's window at its start written out by hand: the same menus, actions and
// shortcuts, tool bar of words, site fields, tables with their columns, results, totals and
// empty chart, in the same splitters, with the English texts. No settings, language files,
// recent files, icon or style of our own: the floor the planner's start-up is measured against.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QByteArrayView>
#include <QChart>
#include <QChartView>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The parent owns the action, so the menus and tool bars that list it later only refer to it. A
// parent that is an action group also takes the action in as a member. Without keys the shortcut
// stays empty.
QAction* Action(QObject* parent, const char* text, const QKeySequence& keys = {}) {
    auto* action = new QAction(QString::fromUtf8(text), parent);
    action->setShortcut(keys);
    return action;
}

// An empty table with its headings. A view does not own its model, so both are made children of
// the same parent and go when it goes.
QTableView* Table(const QStringList& columns, QWidget* parent) {
    auto* model = new QStandardItemModel(0, static_cast<int>(columns.size()), parent);
    model->setHorizontalHeaderLabels(columns);
    auto* table = new QTableView(parent);
    table->setModel(model);
    // Right-clicking shows the actions added to the table itself, so the caller fills that menu
    // with addActions() alone.
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    return table;
}

// Puts a caption above a table. The section starts without a parent: the splitter it is added to
// adopts it, and its layout takes the label and the table as the section's children.
QWidget* Section(const char* caption, QTableView* table) {
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QString::fromUtf8(caption));
    // The letter after the ampersand in the caption moves the focus to the table, as a label's
    // mnemonic works only through a buddy.
    label->setBuddy(table);
    layout->addWidget(label);
    layout->addWidget(table);
    return section;
}

// Builds the left half and hands its row actions back through rowActions, so that the Edit menu
// lists the same objects as the tables' own menus.
QWidget* Editor(QWidget* parent, QList<QAction*>& rowActions) {
    auto* editor = new QWidget(parent);
    auto* name = new QLineEdit(editor);
    auto* days = new QSpinBox(editor);
    days->setRange(0, 36500);
    // Shown in place of the number at the lowest value, so 0 reads "No target" and 1 reads "1".
    days->setSpecialValueText(QStringLiteral("No target"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Site &name:"), name);
    fields->addRow(QStringLiteral("&Target retention (days):"), days);
    QTableView* groups =
        Table({"Name", "Cameras", "Format", "Codec", "Resolution", "Quality", "FPS", "I-frame gap",
               "Hours a day", "Motion %", "Bit rate (Mbit/s)", "Audio (kbit/s)", "Recorder",
               "Mbit/s per camera", "Mbit/s in all", "Storage for target"},
              editor);
    QTableView* recorders = Table(
        {"Name", "Disk size", "Disks", "RAID level", "Hot spares", "Reserve %", "Limit (Mbit/s)"},
        editor);
    auto* tables = new QSplitter(Qt::Vertical, editor);
    tables->addWidget(Section("Camera &groups", groups));
    tables->addWidget(Section("Rec&orders", recorders));
    // Weights the height towards the camera groups when the splitter shares it out.
    tables->setStretchFactor(0, 3);
    tables->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(editor);
    layout->addLayout(fields);
    // The tables alone have a stretch, so they take the spare height while the fields and the
    // message keep what they need.
    layout->addWidget(tables, 1);
    auto* message = new QLabel(editor);
    message->setWordWrap(true);
    layout->addWidget(message);

    // Kept by name because both tables offer this one action.
    QAction* deleteRows = Action(editor, "De&lete rows", QKeySequence::Delete);
    rowActions = {Action(editor, "&Add group", Qt::Key_Insert),
                  Action(editor, "&Duplicate rows", Qt::CTRL | Qt::Key_D),
                  deleteRows,
                  Action(editor, "Mo&ve up", Qt::CTRL | Qt::SHIFT | Qt::Key_Up),
                  Action(editor, "Move dow&n", Qt::CTRL | Qt::SHIFT | Qt::Key_Down),
                  Action(editor, "&Copy rows", QKeySequence::Copy),
                  Action(editor, "&Paste rows", QKeySequence::Paste)};
    // Added before the recorder actions join the list: the groups table offers seven actions,
    // while the caller gets nine.
    groups->addActions(rowActions);
    const QList<QAction*> recorderActions = {Action(editor, "Add r&ecorder"),
                                             Action(editor, "Delete rec&order")};
    recorders->addActions(recorderActions);
    recorders->addAction(deleteRows);
    rowActions += recorderActions;
    return editor;
}

// Builds the right half: the results table with the totals under it, above the chart. The parts
// made without a parent are adopted by the layout or splitter they are added to.
QWidget* Results(QWidget* parent) {
    auto* results = new QWidget(parent);
    QTableView* table = Table({"Recorder", "Checks", "Cameras", "Incoming Mbit/s", "Capacity",
                               "Retention", "Needed", "Disks needed"},
                              results);
    table->verticalHeader()->hide();
    auto* totals =
        new QLabel(QStringLiteral("Site: 0 cameras, 0.00 Mbit/s, 0.00 kB for recordings"));
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeLight);
    chart->setTitle(QStringLiteral("No recorders yet: add one to see where the storage goes"));
    chart->legend()->hide();
    // The view takes ownership of the chart, which has no parent of its own.
    auto* chartView = new QChartView(chart);
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumHeight(160);
    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(table);
    topLayout->addWidget(totals);
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(top);
    splitter->addWidget(chartView);
    // Far below real pixel sizes, so they act as proportions: two fifths for the table and totals,
    // three fifths for the chart, as far as the minimum heights allow.
    splitter->setSizes({2, 3});
    auto* layout = new QVBoxLayout(results);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    return results;
}

}  // namespace

// The application object comes first, as no widget may exist without it, and being declared first
// it is also destroyed last.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    // Qt replaces the [*] with a modified mark only while the window is flagged as modified;
    // otherwise it shows nothing there.
    window.setWindowTitle(QStringLiteral("Untitled site[*] — Morvane Site Planner"));

    QAction* newSite = Action(&window, "&New", QKeySequence::New);
    QAction* open = Action(&window, "&Open...", QKeySequence::Open);
    QAction* save = Action(&window, "&Save", QKeySequence::Save);
    QAction* saveAs = Action(&window, "Save &As...", Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QAction* exportPdf = Action(&window, "&Export PDF...");
    QAction* print = Action(&window, "&Print...", QKeySequence::Print);
    QAction* quit = Action(&window, "&Quit", Qt::CTRL | Qt::Key_Q);
    QAction* undo = Action(&window, "&Undo", Qt::CTRL | Qt::Key_Z);
    QAction* redo = Action(&window, "&Redo", Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    undo->setEnabled(false);  // nothing done yet
    redo->setEnabled(false);
    // An action group is exclusive by default, so checking one unit system unchecks the other.
    auto* units = new QActionGroup(&window);
    QAction* decimal = Action(units, "&Decimal units (kB, MB, GB, TB)");
    QAction* binary = Action(units, "&Binary units (KiB, MiB, GiB, TiB)");
    decimal->setCheckable(true);
    binary->setCheckable(true);
    decimal->setChecked(true);
    QAction* about = Action(&window, "&About");

    auto* splitter = new QSplitter(Qt::Horizontal, &window);
    splitter->setChildrenCollapsible(false);
    QList<QAction*> rowActions;
    // Fills rowActions, so it has to run before the Edit menu is put together.
    splitter->addWidget(Editor(splitter, rowActions));
    splitter->addWidget(Results(splitter));
    // Equal numbers give both halves the same share of the width.
    splitter->setSizes({1, 1});
    window.setCentralWidget(splitter);

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addActions({newSite, open});
    // Stays an empty submenu, as there are no recent files to list.
    file->addMenu(QStringLiteral("Open &Recent"));
    file->addSeparator();
    file->addActions({save, saveAs});
    file->addSeparator();
    file->addActions({exportPdf, print});
    file->addSeparator();
    file->addAction(quit);
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addActions({undo, redo});
    edit->addSeparator();
    edit->addActions(rowActions);
    window.menuBar()->addMenu(QStringLiteral("&View"))->addActions({decimal, binary});
    QMenu* languages = window.menuBar()->addMenu(QStringLiteral("&Language"));
    auto* languageGroup = new QActionGroup(languages);
    for (const char* name : {"Deutsch", "English", "Español", "Français", "Português (Brasil)",
                             "Русский", "简体中文"}) {
        // The menu is this entry's parent, so the entry joins the exclusive group only through the
        // explicit call below.
        QAction* entry = languages->addAction(QString::fromUtf8(name));
        entry->setCheckable(true);
        // The view compares the characters; comparing the bare pointers would compare addresses.
        entry->setChecked(QByteArrayView(name) == "English");
        languageGroup->addAction(entry);
    }
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(about);

    QToolBar* tools = window.addToolBar(QStringLiteral("Main tool bar"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tools->addActions({newSite, open, save});
    tools->addSeparator();
    tools->addActions({undo, redo});
    tools->addSeparator();
    tools->addActions({exportPdf, print});
    // The first call creates the status bar, which is all that is wanted here.
    window.statusBar();
    // Three quarters of the screen area left free by panels: 1920 by 1080 gives 1440 by 810.
    window.resize(window.screen()->availableSize() * 3 / 4);
    window.show();
    return QApplication::exec();
}
