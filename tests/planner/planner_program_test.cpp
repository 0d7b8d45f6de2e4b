// The planner program as a script runs it: no display, no window.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <utility>

namespace morvane {
namespace {

const QString kProgram = QStringLiteral(MORVANE_PROGRAM_DIR "/morvane-planner");
const QString kNorthCampus = QStringLiteral(MORVANE_PLANNER_FIXTURES "/north_campus.morvane");

// The status stays -1 when the program did not start, crashed or ran out of time, so it cannot
// match the 0, 1 or 2 the tests expect.
struct Finished {
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs the planner with no display at all, not even Qt's offscreen one, in folder when one is
// given, and with no more address space than addressSpace bytes when that is given.
Finished RunPlanner(const QStringList& arguments, const QString& folder = {},
                    rlim_t addressSpace = RLIM_INFINITY) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(name));
    }
    // Where the toolkit keeps its run-time files, so it has nothing to say about them.
    const QTemporaryDir runtimeFolder;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setChildProcessModifier([addressSpace] {
        const rlimit limit{addressSpace, addressSpace};
        setrlimit(RLIMIT_AS, &limit);
    });
    process.start(kProgram, arguments);
    Finished run;
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitCode();
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

TEST(PlannerProgram, HelpAndVersionNeedNoDisplay) {
    const Finished help = RunPlanner({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.output.startsWith("Usage: morvane-planner [SITE]\n")) << help.output.data();
    EXPECT_TRUE(help.output.contains("--export-pdf OUT.pdf SITE"));

    const Finished version = RunPlanner({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    // The whole output is compared, so nothing else may be printed along with the version.
    EXPECT_EQ(version.output, QByteArray("morvane-planner " MORVANE_VERSION "\n"));
}

TEST(PlannerProgram, TheWindowWithoutADisplayIsRefusedInOneLine) {
    const Finished run = RunPlanner({kNorthCampus});
    // Status 1 means that a well-formed command could not be carried out; a command line the
    // planner cannot accept ends with 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              "morvane-planner: needs a graphical display and none could be opened; "
              "--export-pdf writes a site's report without one\n");
}

// The toolkit's own options pass; the planner refuses what is left, with or without --export-pdf.
TEST(PlannerProgram, AnUnknownOptionIsRefusedInOneLine) {
    const QString platform = QStringLiteral("-platform");
    const QString offscreen = QStringLiteral("offscreen");
    const QString unknown = QStringLiteral("--landscape");
    // In the first list, -platform offscreen lets the toolkit start without a display and is
    // consumed by it, leaving --landscape for the planner. In the second, the unknown option comes
    // last, after a complete export command, and must still be refused.
    for (const QStringList& arguments :
         {QStringList{platform, offscreen, unknown, kNorthCampus},
          QStringList{QStringLiteral("--export-pdf"), QStringLiteral("out.pdf"), kNorthCampus,
                      unknown}}) {
        const Finished run = RunPlanner(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors,
                  "morvane-planner: unknown option '--landscape'; see morvane-planner --help\n");
    }
}

TEST(PlannerProgram, ExportsTheReportWithoutADisplay) {
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("north.pdf"));
    const Finished run = RunPlanner({QStringLiteral("--export-pdf"), pdf, kNorthCampus});
    EXPECT_EQ(run.status, 0) << run.errors.data();
    QFile report(pdf);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // A PDF begins with these five bytes. The size checked next is that of the whole file,
    // regardless of how much has been read.
    EXPECT_TRUE(report.read(5) == "%PDF-");
    EXPECT_GT(report.size(), 1000);
}

// A site saved in binary units is reported in them, as the window showed it.
TEST(PlannerProgram, TheReportIsInTheUnitsTheSiteNames) {
    const QTemporaryDir folder;
    QFile fixture(kNorthCampus);
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray binary = fixture.readAll().replace(
        "\"retention_days\": 30,", "\"retention_days\": 30, \"units\": \"binary\",");
    const QString site = folder.filePath(QStringLiteral("binary.morvane"));
    QFile written(site);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(binary);
    written.close();
    const QString pdf = folder.filePath(QStringLiteral("binary.pdf"));
    ASSERT_EQ(RunPlanner({QStringLiteral("--export-pdf"), pdf, site}).status, 0);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30'000));
    const QByteArray report = text.readAllStandardOutput();
    EXPECT_TRUE(report.contains("1 KiB = 1024 bytes")) << report.constData();
    EXPECT_TRUE(report.contains(" TiB")) << report.constData();
}

TEST(PlannerProgram, ADashWritesTheReportToStandardOutput) {
    const QTemporaryDir folder;
    const Finished run = RunPlanner(
        {QStringLiteral("--export-pdf"), QStringLiteral("-"), kNorthCampus}, folder.path());
    EXPECT_EQ(run.status, 0) << run.errors.data();
    EXPECT_TRUE(run.output.startsWith("%PDF-"));
    EXPECT_GT(run.output.size(), 1000);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("-"))));
}

// A pipe or a read-only file in the report's place is left as it was, and nothing waits for it.
TEST(PlannerProgram, AReportIsNotWrittenOverAPipeOrAReadOnlyFile) {
    const QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString readOnly = folder.filePath(QStringLiteral("kept.pdf"));
    QFile kept(readOnly);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    ASSERT_TRUE(kept.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const std::pair<QString, QByteArray> cases[] = {
        {pipe, "it is a named pipe, not a file"},
        {readOnly, "it is read-only"},
    };
    for (const auto& [target, reason] : cases) {
        const Finished run = RunPlanner({QStringLiteral("--export-pdf"), target, kNorthCampus});
        EXPECT_EQ(run.status, 1) << target.toStdString();
        EXPECT_EQ(run.errors, "morvane-planner: Cannot write the report to " + target.toUtf8() +
                                  ": " + reason + "\n");
    }
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
}

TEST(PlannerProgram, ARefusedSiteOrAnUnwritableReportEndsWithStatusOne) {
    const QTemporaryDir folder;
    const QString bad = folder.filePath(QStringLiteral("bad.morvane"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"morvane_site\": 1,\n\"retention_days\": 0}\n");
    // Closing writes out the buffered text before the planner, a separate process, reads the file.
    file.close();
    const QString pdf = folder.filePath(QStringLiteral("out.pdf"));

    const Finished refused = RunPlanner({QStringLiteral("--export-pdf"), pdf, bad});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.errors.startsWith("morvane-planner: " + bad.toUtf8() + ":2:19: "))
        << refused.errors.data();
    // Exactly one line break means the refusal is a single line.
    EXPECT_EQ(refused.errors.count('\n'), 1);
    // A site that is refused must not leave a report behind.
    EXPECT_FALSE(QFile::exists(pdf));

    // The folder does not exist, so the report cannot be created there. The spaces in the path
    // need no quoting, because QProcess passes each list entry as one argument without a shell.
    const QString unwritable = folder.filePath(QStringLiteral("no such folder/out.pdf"));
    const Finished failed = RunPlanner({QStringLiteral("--export-pdf"), unwritable, kNorthCampus});
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.errors.startsWith("morvane-planner: ")) << failed.errors.data();
    EXPECT_TRUE(failed.errors.contains(unwritable.toUtf8())) << failed.errors.data();
    EXPECT_EQ(failed.errors.count('\n'), 1);
}

// A group and a recorder with a name of that many characters.
QByteArray SiteWithLongNames(qsizetype characters) {
    const QString name(characters, QLatin1Char('N'));
    const QJsonObject group{{"name", name}, {"cameras", 4}, {"bitrate", 4}, {"recorder", name}};
    const QJsonObject recorder{{"name", name}, {"disk", "8TB"}, {"disks", 4}};
    return QJsonDocument(QJsonObject{{"morvane_site", 1},
                                     {"retention_days", 30},
                                     {"groups", QJsonArray{group}},
                                     {"recorders", QJsonArray{recorder}}})
        .toJson(QJsonDocument::Compact);
}

// The chart and the report show the start of a long name: the whole of a long one would take the
// toolkit gigabytes (ten for a hundred thousand characters) and end the planner. A site's names
// have at most 64 characters, and a document of longer ones is refused in bounded memory too.
TEST(PlannerProgram, ASiteOfVeryLongNamesIsReportedOrRefusedInBoundedMemory) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer reserves more address space than the bound";
#endif
    constexpr rlim_t kMiB = 1024 * 1024;
    const struct {
        qsizetype characters;
        rlim_t addressSpace;  // the site's document and its copies take some of it
        int status;
    } cases[] = {{64, 512 * kMiB, 0}, {100'000, 512 * kMiB, 1}, {20'000'000, 1024 * kMiB, 1}};
    const QTemporaryDir folder;
    for (const auto& [characters, addressSpace, status] : cases) {
        const QString site = folder.filePath(QStringLiteral("long.morvane"));
        QFile file(site);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SiteWithLongNames(characters));
        file.close();
        const QString pdf = folder.filePath(QStringLiteral("long.pdf"));
        QFile::remove(pdf);
        const Finished run =
            RunPlanner({QStringLiteral("--export-pdf"), pdf, site}, {}, addressSpace);
        EXPECT_EQ(run.status, status) << characters << " characters: " << run.errors.data();
        if (status == 0) {
            EXPECT_GT(QFile(pdf).size(), 1000) << characters << " characters";
        } else {
            EXPECT_TRUE(run.errors.contains("a name has at most 64 characters"))
                << run.errors.data();
            EXPECT_EQ(run.errors.count('\n'), 1);
        }
    }
}

}  // namespace
}  // namespace morvane
