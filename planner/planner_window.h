#pragma once

#include <QMainWindow>
#include <QString>
#include <optional>

#include "core/exact_storage.h"

class QAction;
class QMenu;
class QSplitter;

namespace morvane {

class DiskFileWatch;
struct FileStamp;
struct OpenedSite;
class RecentFiles;
class SiteEditor;
class SiteResultsView;
class SiteSession;

// The site planner's main window: the site's editor beside its results, with the menus and tool
// bar for its files, its undo history, its units and its report.
class PlannerWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit PlannerWindow(QWidget* parent = nullptr);
    ~PlannerWindow() override;

    SiteSession* session() const;
    // The file the site is saved to; empty while it has none.
    const QString& filePath() const;

    // Opens a site document or a plan, after asking about unsaved changes. A file that cannot be
    // read is refused in a message and the site on screen stays as it was. Returns whether the
    // file was opened.
    bool openFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createLanguageMenu();
    void createCentralArea();
    void connectActions();

    void newSite();
    void chooseFileToOpen();
    void openRecentFile(const QString& path);
    bool save();
    enum class SaveAnswer { SaveHere, SaveAs, Cancel };
    // Asks before saving over a file that another program changed or removed since.
    SaveAnswer askBeforeSavingOverChange();
    bool saveAs();
    bool saveTo(const QString& path);
    void exportPdf();
    void print();
    void showQuickStart();
    void chooseReportLogo();
    void showAbout();
    void chooseUnits(UnitBase units);
    void restoreLook();
    void keepLook();
    void fitResults();

    // Asks what to do with unsaved changes; true when the site may be replaced.
    bool mayDiscardSite();
    // Reads the file, or refuses it in a message.
    std::optional<OpenedSite> readOrRefuse(const QString& path);
    void showOpened(OpenedSite opened, const QString& path, const FileStamp& asRead);
    // Tells of the file changed or removed on disk, and offers to read a changed one again.
    void offerReload();
    // The file the site is saved to, as it was when read or written, watched from now on.
    void setFilePath(const QString& path, const FileStamp& asLeft);
    void updateTitle();
    // Every text of the window again, in the language now chosen.
    void showLanguage();
    void showHistorySteps();
    void fillRecentMenu();
    void refuse(const QString& title, const QString& message);

    SiteSession* session_;
    RecentFiles* recentFiles_;
    DiskFileWatch* diskFile_;
    SiteEditor* editor_ = nullptr;
    QSplitter* splitter_ = nullptr;
    SiteResultsView* results_ = nullptr;
    bool splitterPlaced_ = false;
    QString filePath_;

    QAction* newAction_;
    QAction* openAction_;
    QAction* saveAction_;
    QAction* saveAsAction_;
    QAction* exportPdfAction_;
    QAction* printAction_;
    QAction* quitAction_;
    QAction* undoAction_;
    QAction* redoAction_;
    QAction* decimalUnitsAction_;
    QAction* binaryUnitsAction_;
    QAction* quickStartAction_;
    QAction* aboutAction_;
    QAction* siteDetailsAction_;
    QAction* reportLogoAction_;
    QAction* noReportLogoAction_;
    QMenu* recentMenu_ = nullptr;
};

}  // namespace morvane
