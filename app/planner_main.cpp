// The site planner: a window over a site, or its report written without one.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <cstdio>
#include <string>

#include "app/display_guard.h"
#include "core/exact_storage.h"
#include "localisation/multi_language.h"
#include "localisation/program_directory.h"
#include "planner/language_choice.h"
#include "planner/planner_command_line.h"
#include "planner/planner_style.h"
#include "planner/planner_window.h"
#include "planner/site_file.h"
#include "planner/site_report.h"
#include "planning/input_error.h"
#include "planning/site_figures.h"
#include "ui/embedded_image.h"

namespace morvane {

// Generated from the planner's icon PNGs at build time, smallest first.
extern const std::span<const EmbeddedImage> kPlannerIconImages;

}  // namespace morvane

namespace {

// A report made in a script says one line at most: what the toolkit tells about its own start
// (a missing runtime folder, fonts) is no concern of the script's.
QtMessageHandler toolkitHandler = nullptr;

void KeepToolkitQuiet(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg || type == QtCriticalMsg) {
        toolkitHandler(type, context, text);
    }
}

void PrintError(const std::string& message) {
    std::fputs(("morvane-planner: " + message + "\n").c_str(), stderr);
}

// The report of the site, written without a window: 0, or 1 after a line naming the file that
// was refused or could not be written.
int ExportReport(const morvane::PlannerCommand& command) {
    morvane::Site site;
    try {
        site = morvane::ReadSiteFile(command.site).site;
    } catch (const morvane::InputError& error) {
        PrintError(error.what());
        return 1;
    }
    // The units the site was saved in, else as disks are labelled, as the window shows them.
    const morvane::UnitBase units = site.units.value_or(morvane::UnitBase::Decimal);
    const QString failure =
        morvane::ExportSiteReportPdf(site, morvane::ComputeSiteFigures(site, units), units,
                                     QFile::decodeName(command.pdf.c_str()));
    if (!failure.isEmpty()) {
        PrintError(failure.toStdString());
        return 1;
    }
    return 0;
}

int RunWindow(const morvane::PlannerCommand& command) {
    morvane::UsePlannerStyle();
    morvane::PlannerWindow window;
    window.show();
    if (!command.site.empty()) {
        window.openFile(QFile::decodeName(command.site.c_str()));
    }
    return QApplication::exec();
}

int RunPlanner(int& argc, char** argv) {
    morvane::DisplayGuard displayGuard(
        "morvane-planner: needs a graphical display and none could be opened; "
        "--export-pdf writes a site's report without one\n");
    QApplication application(argc, argv);
    displayGuard.Release();
    QApplication::setApplicationName(QStringLiteral("morvane-planner"));
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    QApplication::setApplicationVersion(QStringLiteral(MORVANE_VERSION));
    QApplication::setWindowIcon(morvane::IconFromImages(morvane::kPlannerIconImages));
    // Names the desktop entry, so that a Wayland desktop shows the planner's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.morvane.Planner"));
    morvane::CMultiLanguage::LoadLanguageSetting(morvane::ProgramDirectory());
    morvane::ChooseRememberedLanguage();

    // Whatever the toolkit left is ours to read.
    const morvane::PlannerCommand command = morvane::ParsePlannerCommand(argc, argv);
    switch (command.task) {
        case morvane::PlannerTask::Refuse:
            std::fputs(command.refusal.c_str(), stderr);
            return 2;
        case morvane::PlannerTask::ExportPdf:
            return ExportReport(command);
        case morvane::PlannerTask::OpenWindow:
            break;
    }
    return RunWindow(command);
}

}  // namespace

int main(int argc, char** argv) {
    static char fallbackName[] = "morvane-planner";
    static char* fallbackArguments[] = {fallbackName, nullptr};
    if (argc < 1 || argv[0] == nullptr) {
        argc = 1;
        argv = fallbackArguments;
    }
    switch (morvane::EarlyAnswerOf(argc, argv)) {
        case morvane::EarlyAnswer::PrintHelp:
            std::fputs(morvane::PlannerHelpText().c_str(), stdout);
            return 0;
        case morvane::EarlyAnswer::PrintVersion:
            std::fputs(morvane::PlannerVersionText().c_str(), stdout);
            return 0;
        case morvane::EarlyAnswer::ExportWithoutDisplay:
            // The report needs fonts and a painter, not a screen.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            toolkitHandler = qInstallMessageHandler(KeepToolkitQuiet);
            break;
        case morvane::EarlyAnswer::StartToolkit:
            break;
    }
    return RunPlanner(argc, argv);
}
