/*
 * Starts the real program as a child process and judges it from outside, by its windows, its
 * streams and its exit status. The window tests build their surroundings in order: a folder with
 * the program and its fixtures, an X server, in one test a window manager, and only then the
 * program on that display. Windows are found by polling with xdotool, measured with
 * ReadWindowFacts() and closed with RequestWindowClose(), after which the process must end by
 * itself. The command-line tests need no server and look at status and output alone.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdlib>

#include "window_close_request.h"
#include "window_facts.h"

namespace morvane {
namespace {

// Upper bound for a single wait; a wait ends as soon as its condition holds, so a quick machine
// loses nothing by it.
constexpr int kTimeoutMs = 10'000;

// An X server of its own, on the first free display, ended with the test.
class VirtualXServer {
public:
    // Leaves the display name empty when the server does not start or gives no number in time, so
    // Display() has to be checked before use.
    VirtualXServer() {
        // With -displayfd 1 the server picks a free display itself and writes its number to
        // standard output, which QProcess pipes to this object.
        m_process.start("Xvfb",
                        {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        // The display number is written once the server accepts connections.
        const QDeadlineTimer deadline(kTimeoutMs);
        // waitForReadyRead() is false on a timeout and also when the process has ended, so either
        // one stops the loop. A read may bring only part of the line, hence the repeated
        // canReadLine().
        while (!m_process.canReadLine() && m_process.waitForReadyRead(deadline.remainingTime())) {
        }
        const QByteArray number = m_process.readLine().trimmed();
        // A line "99\n" is trimmed to "99" and becomes ":99", the form DISPLAY takes.
        if (!number.isEmpty()) {
            m_display = ':' + QString::fromLatin1(number);
        }
    }

    ~VirtualXServer() {
        // A polite end comes first so that the server can remove its lock file and socket; the
        // kill is for one that does not react in time.
        m_process.terminate();
        if (!m_process.waitForFinished(kTimeoutMs)) {
            m_process.kill();
            m_process.waitForFinished(kTimeoutMs);
        }
    }

    const QString& Display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

QProcessEnvironment OnDisplay(const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    // A desktop session's own values could send the program to another platform plugin or to
    // Wayland, and no window would then appear on the test's server.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}

// Runs an X tool and returns what it printed, empty when it fails or takes too long.
QString RunTool(const QString& display, const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(OnDisplay(display));
    tool.start(program, arguments);
    // waitForFinished() is also false when the tool could not be started, so a missing tool looks
    // like one without a result. A tool still running here is killed when the QProcess goes out of
    // scope.
    if (!tool.waitForFinished(kTimeoutMs) || tool.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Returns the window's number in decimal, as xdotool prints it: the first one if there are
// several, empty after the deadline. The deadline is looked at between runs, and one run may
// itself take up to kTimeoutMs.
QString WaitForVisibleWindow(const QString& display, qint64 pid) {
    const QDeadlineTimer deadline(kTimeoutMs);
    while (!deadline.hasExpired()) {
        const QString windows =
            RunTool(display, "xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)});
        if (!windows.isEmpty()) {
            return windows.section('\n', 0, 0);
        }
        QThread::msleep(100);
    }
    return {};
}

bool CopyFile(const QString& from, const QString& to) {
    // QFile::copy() does not overwrite, so an existing target counts as a failure. Setting the
    // permissions makes sure that the copied program can be executed.
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from));
}

// The program copied into a folder of its own with the German fixture language beside it.
class ProgramFolder {
public:
    ProgramFolder() {
        const QDir fixtures(MORVANE_APP_FIXTURES);
        m_ready = m_folder.isValid() && CopyFile(MORVANE_PROGRAM, Program());
        for (const QString name : {"Config.ini", "Deutsch.lang"}) {
            // After one failed copy m_ready stays false and the && skips the remaining ones.
            m_ready = m_ready && CopyFile(fixtures.filePath(name), m_folder.filePath(name));
        }
    }

    bool Ready() const { return m_ready; }
    QString Program() const { return m_folder.filePath("morvane"); }

private:
    // The folder is deleted with this object, which therefore has to outlive the program started
    // from it.
    QTemporaryDir m_folder;
    bool m_ready = false;
};

TEST(StartUp, ShowsTheChosenLanguageAndEndsWithStatusZeroWhenClosed) {
    // The order of these locals matters: they are destroyed in reverse, so the calculator ends
    // before its X server, and the folder goes last.
    const ProgramFolder folder;
    ASSERT_TRUE(folder.Ready());
    const VirtualXServer server;
    ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start (Debian package xvfb)";
    QProcess calculator;
    calculator.setProcessEnvironment(OnDisplay(server.Display()));
    calculator.start(folder.Program(), {});
    // processId() below is 0 until the process has started.
    ASSERT_TRUE(calculator.waitForStarted(kTimeoutMs));

    const QString window = WaitForVisibleWindow(server.Display(), calculator.processId());
    ASSERT_FALSE(window.isEmpty()) << "no window appeared (Debian package xdotool)";
    EXPECT_EQ(RunTool(server.Display(), "xdotool", {"getwindowname", window}), "Speicherrechner");

    ASSERT_TRUE(RequestWindowClose(server.Display().toStdString(), window.toULong()));
    // A true result above only says that the request was sent; that the program obeyed it shows
    // here.
    ASSERT_TRUE(calculator.waitForFinished(kTimeoutMs)) << "still running after its window closed";
    // The exit code has a meaning only after a normal exit, so both are checked.
    EXPECT_EQ(calculator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(calculator.exitCode(), 0);
}

// A window manager on the server, ready once it announces a work area.
class WindowManager {
public:
    explicit WindowManager(const QString& display) {
        m_process.setProcessEnvironment(OnDisplay(display));
        // On a busy machine it can take a while, and a start can fail: try again until then.
        const QDeadlineTimer deadline(3 * kTimeoutMs);
        while (!m_ready && !deadline.hasExpired()) {
            // True on the first pass and again whenever the process has ended, so a failed start
            // is repeated while one still coming up is left alone.
            if (m_process.state() == QProcess::NotRunning) {
                m_process.start("openbox", {"--sm-disable"});
                m_process.waitForStarted(kTimeoutMs);
            }
            QThread::msleep(50);
            // The width stays 0 for as long as no work area is announced.
            m_ready = WorkArea(display.toStdString()).width > 0;
        }
    }

    ~WindowManager() {
        m_process.terminate();
        m_process.waitForFinished(kTimeoutMs);
    }

    bool Ready() const { return m_ready; }
    // Not const, because reading empties the buffer: a second call returns only what was written
    // since.
    QString Errors() { return QString::fromUtf8(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    bool m_ready = false;
};

// Single bits of the functions word. A value of 0x2c, for example, has 0x08 set and 0x10 clear,
// which is what the test below asks for.
constexpr unsigned long kMotifMinimize = 0x08;
constexpr unsigned long kMotifMaximize = 0x10;

// The facts once the window manager has framed the window and the window has settled where
// settled() wants it; the last facts read when that does not happen in time.
template <typename Settled>
WindowFacts WaitForFacts(const QString& display, const QString& window, Settled settled) {
    WindowFacts facts;
    const QDeadlineTimer deadline(kTimeoutMs);
    // settled() is called only once the frame is known, so it sees a rectangle that includes the
    // frame. Facts are read afresh on each pass, and the loop also ends when the display can no
    // longer be opened.
    while (ReadWindowFacts(display.toStdString(), window.toULong(), facts) &&
           !(facts.frameKnown && settled(facts)) && !deadline.hasExpired()) {
        QThread::msleep(50);
    }
    return facts;
}

// One pixel of tolerance absorbs the integer halves. A frame 301 wide on a work area of 1024 has
// 723 pixels to share and may start at 361: its centre is 361 + 150 = 511, against 512.
bool CentredOver(const ScreenRect& inner, const ScreenRect& outer) {
    return std::abs(inner.CentreX() - outer.CentreX()) <= 1 &&
           std::abs(inner.CentreY() - outer.CentreY()) <= 1;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(StartUp, UnderAWindowManagerIsAnApplicationWindowWithAModalAboutBox) {
    const ProgramFolder folder;
    ASSERT_TRUE(folder.Ready());
    const VirtualXServer server;
    ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start (Debian package xvfb)";
    WindowManager windowManager(server.Display());
    ASSERT_TRUE(windowManager.Ready()) << "openbox did not start (Debian package openbox): "
                                       << windowManager.Errors().toStdString();
    // Read after the window manager is ready, since an empty rectangle would give the centring
    // checks nothing to compare with.
    const ScreenRect workArea = WorkArea(server.Display().toStdString());

    QProcess calculator;
    calculator.setProcessEnvironment(OnDisplay(server.Display()));
    // The toolkit's own options are taken, not refused.
    calculator.start(folder.Program(), {"-style", "fusion"});
    ASSERT_TRUE(calculator.waitForStarted(kTimeoutMs));
    const QString window = WaitForVisibleWindow(server.Display(), calculator.processId());
    ASSERT_FALSE(window.isEmpty()) << "no window appeared";

    const WindowFacts facts = WaitForFacts(server.Display(), window, [&](const WindowFacts& seen) {
        return CentredOver(seen.frame, workArea);
    });
    EXPECT_EQ(facts.types, std::vector<std::string>{"_NET_WM_WINDOW_TYPE_NORMAL"});
    EXPECT_EQ(facts.transientFor, 0UL);
    EXPECT_FALSE(Contains(facts.states, "_NET_WM_STATE_MODAL"));
    // Without this flag the functions word carries no statement, and the two bit checks below
    // would prove nothing.
    ASSERT_TRUE(facts.motifHasFunctions);
    EXPECT_NE(facts.motifFunctions & kMotifMinimize, 0UL);
    EXPECT_EQ(facts.motifFunctions & kMotifMaximize, 0UL);
    EXPECT_TRUE(facts.fixedSize);
    // Asked again although WaitForFacts() waited for it, because that function also returns when
    // the time has run out.
    EXPECT_TRUE(CentredOver(facts.frame, workArea))
        << "frame at " << facts.frame.x << "," << facts.frame.y << " size " << facts.frame.width
        << "x" << facts.frame.height;

    // The context menu's first entry opens the About box.
    RunTool(server.Display(), "xdotool",
            {"mousemove", "--window", window, "3", "3", "click", "3", "sleep", "0.5",
             "mousemove_relative", "10", "10", "click", "1"});
    // The click returns before the box is there, so it is searched for repeatedly. The anchors in
    // the pattern keep out titles that merely contain the word.
    QString about;
    const QDeadlineTimer deadline(kTimeoutMs);
    while (about.isEmpty() && !deadline.hasExpired()) {
        about = RunTool(server.Display(), "xdotool",
                        {"search", "--onlyvisible", "--name", "^Morvane$"});
        QThread::msleep(100);
    }
    ASSERT_FALSE(about.isEmpty()) << "the About box did not open";
    const WindowFacts aboutFacts =
        WaitForFacts(server.Display(), about,
                     [&](const WindowFacts& seen) { return CentredOver(seen.frame, facts.frame); });
    EXPECT_EQ(aboutFacts.transientFor, window.toULong());
    EXPECT_TRUE(Contains(aboutFacts.states, "_NET_WM_STATE_MODAL"));
    EXPECT_TRUE(CentredOver(aboutFacts.frame, facts.frame));

    // The box is modal, so it is dismissed before the main window is asked to close.
    RunTool(server.Display(), "xdotool", {"key", "--window", about, "Escape"});
    ASSERT_TRUE(RequestWindowClose(server.Display().toStdString(), window.toULong()));
    ASSERT_TRUE(calculator.waitForFinished(kTimeoutMs));
    EXPECT_EQ(calculator.exitCode(), 0);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The two starts are compared as prefixes, and an empty one matches any text.
struct CommandLineCase {
    const char* name;
    QStringList arguments;
    QString display;  // "none" for no display at all
    int status;
    QString standardOutputStart;
    QString standardErrorStart;
};

// GoogleTest finds this by argument type and prints the name instead of the bytes of the struct.
void PrintTo(const CommandLineCase& commandLine, std::ostream* out) {
    *out << commandLine.name;
}

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

// None of these may open a window: a test that hung here would show it.
TEST_P(CommandLineTest, AnswersWithoutAWindow) {
    const CommandLineCase& commandLine = GetParam();
    // The toolkit warns without a private run-time folder; that warning is not ours to test.
    const QTemporaryDir runtimeFolder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder.path());
    // Display and platform must come from the case alone, so whatever the calling session has set
    // is taken out first.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("DISPLAY");
    if (commandLine.display != "none") {
        environment.insert("DISPLAY", commandLine.display);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(MORVANE_PROGRAM, commandLine.arguments);
    ASSERT_TRUE(program.waitForFinished(kTimeoutMs)) << "still running";
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString error = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), commandLine.status) << error.toStdString();
    EXPECT_EQ(out.left(commandLine.standardOutputStart.size()), commandLine.standardOutputStart)
        << out.toStdString();
    EXPECT_EQ(error.left(commandLine.standardErrorStart.size()), commandLine.standardErrorStart)
        << error.toStdString();
    // A case that expects an error expects exactly one line of it; a case without one allows no
    // line at all.
    EXPECT_EQ(error.count('\n'), commandLine.standardErrorStart.isEmpty() ? 0 : 1)
        << error.toStdString();
}

// Shared by two cases: no DISPLAY at all and one that leads nowhere must give the same message and
// status 1.
const QString kNoDisplay = "morvane: needs a graphical display";

// The cases with a bad argument choose the offscreen platform, so that the missing display is not
// what gets refused and status 2 can be told from 1. In the last case 60 two-byte characters are
// cut to 40, which is 80 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(CommandLineCase{"Version", {"--version"}, "none", 0, "morvane 1.0.0.4\n", ""},
                      CommandLineCase{"Help", {"--help"}, "none", 0, "Usage: morvane", ""},
                      CommandLineCase{"NoDisplay", {}, "none", 1, "", kNoDisplay},
                      CommandLineCase{"UnreachableDisplay", {}, ":4242", 1, "", kNoDisplay},
                      CommandLineCase{"UnknownOption",
                                      {"-platform", "offscreen", "--frobnicate"},
                                      "none",
                                      2,
                                      "",
                                      "morvane: unknown argument '--frobnicate'"},
                      // Echoed as the estimator echoes: nothing that could act on the terminal,
                      // cut after 40 characters, not bytes.
                      CommandLineCase{
                          "ControlCharactersEscaped",
                          {"-platform", "offscreen", "\x1b[31mred\tline" + QString(QChar(0x9B))},
                          "none",
                          2,
                          "",
                          "morvane: unknown argument '\\x1b[31mred\\tline\\xc2\\x9b'; "
                          "see morvane --help\n"},
                      CommandLineCase{"LongArgumentCut",
                                      {"-platform", "offscreen", QString(60, QChar(0xE9))},
                                      "none",
                                      2,
                                      "",
                                      "morvane: unknown argument '" + QString(40, QChar(0xE9)) +
                                          "...'; see morvane --help\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks for single words only, so the help can be reworded freely as long as these stay.
TEST(CommandLine, HelpNamesTheFilesItReadsAndTheEstimator) {
    QProcess program;
    program.start(MORVANE_PROGRAM, {"--help"});
    ASSERT_TRUE(program.waitForFinished(kTimeoutMs));
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    for (const char* mention : {"Config.ini", "English.lang", "morvane-estimate", "-platform"}) {
        EXPECT_TRUE(help.contains(mention)) << mention;
    }
}

}  // namespace
}  // namespace morvane
