#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "window_close_request.h"

namespace morvane {
namespace {

constexpr int kTimeoutMs = 10'000;

// An X server of its own, on the first free display, ended with the test.
class VirtualXServer {
public:
    VirtualXServer() {
        m_process.start("Xvfb",
                        {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        // The display number is written once the server accepts connections.
        const QDeadlineTimer deadline(kTimeoutMs);
        while (!m_process.canReadLine() && m_process.waitForReadyRead(deadline.remainingTime())) {
        }
        const QByteArray number = m_process.readLine().trimmed();
        if (!number.isEmpty()) {
            m_display = ':' + QString::fromLatin1(number);
        }
    }

    ~VirtualXServer() {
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
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}

// Runs an X tool and returns what it printed, empty when it fails or takes too long.
QString RunTool(const QString& display, const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(OnDisplay(display));
    tool.start(program, arguments);
    if (!tool.waitForFinished(kTimeoutMs) || tool.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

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
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from));
}

TEST(StartUp, ShowsTheChosenLanguageAndEndsWithStatusZeroWhenClosed) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir fixtures(MORVANE_APP_FIXTURES);
    const QString program = folder.filePath("morvane");
    ASSERT_TRUE(CopyFile(MORVANE_PROGRAM, program));
    for (const QString name : {"Config.ini", "Deutsch.lang"}) {
        ASSERT_TRUE(CopyFile(fixtures.filePath(name), folder.filePath(name))) << name.toStdString();
    }

    const VirtualXServer server;
    ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start (Debian package xvfb)";
    QProcess calculator;
    calculator.setProcessEnvironment(OnDisplay(server.Display()));
    calculator.start(program, {});
    ASSERT_TRUE(calculator.waitForStarted(kTimeoutMs));

    const QString window = WaitForVisibleWindow(server.Display(), calculator.processId());
    ASSERT_FALSE(window.isEmpty()) << "no window appeared (Debian package xdotool)";
    EXPECT_EQ(RunTool(server.Display(), "xdotool", {"getwindowname", window}), "Speicherrechner");

    ASSERT_TRUE(RequestWindowClose(server.Display().toStdString(), window.toULong()));
    ASSERT_TRUE(calculator.waitForFinished(kTimeoutMs)) << "still running after its window closed";
    EXPECT_EQ(calculator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(calculator.exitCode(), 0);
}

}  // namespace
}  // namespace morvane
