/*
 * Tests the PDF storage report by reading back what was written. The tests export or print a site,
 * run pdftotext, pdfinfo or pdfimages on the file and look for words and figures in the output, so
 * those tools must be installed. Expected figures come from running the estimator program on the
 * same site file, or are written out for a fixture. ReportText does the lookups: it finds a table
 * row as one line of text that holds the row's parts in order. The last tests cover printing,
 * paths that cannot be written and disks that fail, and what is left behind.
 */
#include "planner/site_report.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSizeF>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <utility>

#include "failing_file_calls.h"
#include "planner/report_logo.h"
#include "planner/unit_text.h"
#include "planning/site_document.h"
#include "shipped_language_widgets.h"

namespace morvane {
namespace {

// File names are joined to this, and the program's name to MORVANE_PROGRAM_DIR below, without a
// separator, so both macros must end in a slash.
const QString kFixtures = QStringLiteral(MORVANE_PLANNER_FIXTURES);
const QString kEstimate = QStringLiteral(MORVANE_PROGRAM_DIR "morvane-estimate");

// What program writes; it must end with exitCode.
QByteArray Output(const QString& program, const QStringList& arguments, int exitCode = 0) {
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started. The checks here do not stop the test, so
    // the caller still gets whatever output there was.
    EXPECT_TRUE(process.waitForFinished(30'000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), exitCode) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// Computes the figures, exports the report and returns the PDF's text; the file stays at pdf for
// tests that need it. ExportSiteReportPdf gives an empty string on success and the problem's text
// otherwise.
QString Exported(const QString& sitePath, UnitBase units, const QString& pdf) {
    const Site site = ReadSiteDocument(sitePath.toStdString());
    const QString problem = ExportSiteReportPdf(site, ComputeSiteFigures(site, units), units, pdf);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    // The dash sends the text to standard output, and -layout keeps the cells of a row on one
    // line, which ReportText's lookups depend on.
    return QString::fromUtf8(Output(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}));
}

// Runs the estimator on the same file for figures to compare with. Output that is no JSON object
// gives an empty object, which a caller must check for, or loops over its arrays would compare
// nothing and pass.
QJsonObject EstimatorReport(const QString& sitePath, UnitBase units) {
    QStringList arguments = {"--site", sitePath, "--json"};
    if (units == UnitBase::Decimal) {
        arguments << "--si";
    }
    // The fixture's short recorder fails a check, which the estimator's exit code says.
    return QJsonDocument::fromJson(Output(kEstimate, arguments, 1)).object();
}

// The report's text, and the lines of it to look figures up in.
class ReportText {
public:
    // Page breaks end lines too.
    explicit ReportText(QString text)
        : lines_(text.replace(QLatin1Char('\f'), QLatin1Char('\n')).split(QLatin1Char('\n'))) {}

    // Whether a line holds every part, in order.
    bool HasLine(const QStringList& parts) const { return FindLine(parts, 0, lines_.size()) >= 0; }

    // The same, inside the block that follows a line holding heading alone.
    bool HasLineUnder(const QString& heading, const QStringList& parts) const {
        // The whole line must equal the heading, so a recorder's name inside a table row does not
        // match. The first such line is used.
        const qsizetype start = lines_.indexOf(heading);
        if (start < 0) {
            return false;
        }
        // The block runs to the next blank line or the end of the text. A form feed right after a
        // line's end has become a blank line, so a page break there ends the block too.
        qsizetype end = start + 1;
        while (end < lines_.size() && !lines_[end].trimmed().isEmpty()) {
            ++end;
        }
        return FindLine(parts, start + 1, end) >= 0;
    }

private:
    // Gives the first line in [from, to) that holds the parts in order, or -1. Parts are plain
    // substrings with anything allowed between them, so "4" is also found in "14". An empty list
    // of parts matches the first line of the range.
    qsizetype FindLine(const QStringList& parts, qsizetype from, qsizetype to) const {
        for (qsizetype line = from; line < to; ++line) {
            qsizetype at = 0;
            bool all = true;
            for (const QString& part : parts) {
                at = lines_[line].indexOf(part, at);
                if (at < 0) {
                    all = false;
                    break;
                }
                // The next search starts after this match, so one piece of text cannot serve two
                // parts. In "Total 0 0.00", "Total" ends at 5, "0" is found at 6, and "0.00" is
                // then sought from 7 and found at 8.
                at += part.size();
            }
            if (all) {
                return line;
            }
        }
        return -1;
    }

    QStringList lines_;
};

// The estimator's JSON figures as the planner shows them.
QString Rate(const QJsonValue& megabits) {
    // Gives two decimals and a point whatever the language, so 4.5 becomes "4.50"; the German test
    // swaps in the comma itself.
    return QString::number(megabits.toDouble(), 'f', 2);
}

QString Capacity(const QJsonValue& bytes, UnitBase units) {
    // The fixture's sizes stay well inside a double's exact integers.
    return CapacityText(static_cast<std::uint64_t>(bytes.toDouble()), units);
}

QString Storage(const QJsonObject& figure, UnitBase units) {
    QString unit = figure["unit"].toString();
    if (units == UnitBase::Binary) {
        // The estimator's unit comes without the binary "i": "TB" becomes "TiB".
        unit.insert(1, QLatin1Char('i'));
    }
    return figure["value"].toString() + QLatin1Char(' ') + unit;
}

// Whole days and whole hours, with the rest dropped: 100,000 seconds are 1 d, and the 13,600 left
// over are 3 h.
QString Retention(const QJsonValue& seconds) {
    const auto whole = static_cast<std::uint64_t>(seconds.toDouble());
    return QStringLiteral("%1 d %2 h").arg(whole / 86'400).arg(whole % 86'400 / 3'600);
}

// Each group must have one line with its name, recorder, cameras, both rates and its storage. The
// order is that of the table's columns, so moving a column in the report means changing it here.
void ExpectGroups(const ReportText& report, const QJsonObject& json, UnitBase units) {
    for (const QJsonValue& value : json["groups"].toArray()) {
        const QJsonObject group = value.toObject();
        EXPECT_TRUE(report.HasLine(
            {group["name"].toString(), group["recorder"].toString(),
             QString::number(group["cameras"].toInt()), Rate(group["megabits_per_second"]),
             Rate(group["megabits_per_second_total"]), Storage(group, units)}))
            << group["name"].toString().toStdString();
    }
}

// A recorder's figures are looked up in the block headed by its name alone, so one recorder's
// figure cannot pass for another's.
void ExpectRecorders(const ReportText& report, const QJsonObject& json, UnitBase units) {
    for (const QJsonValue& value : json["recorders"].toArray()) {
        const QJsonObject recorder = value.toObject();
        const QString name = recorder["name"].toString();
        const auto has = [&](const QString& label, const QString& figure) {
            EXPECT_TRUE(report.HasLineUnder(name, {label, figure}))
                << name.toStdString() << ": " << label.toStdString() << " " << figure.toStdString();
        };
        has("Cameras", QString::number(recorder["cameras"].toInt()));
        has("Incoming Mbit/s", Rate(recorder["megabits_per_second_total"]) + " of its limit of " +
                                   QString::number(recorder["max_mbps"].toDouble()));
        has("Capacity ", Capacity(recorder["usable_bytes"], units));
        has("Capacity for recordings", Capacity(recorder["recording_bytes"], units));
        has("Retention", Retention(recorder["retention_seconds"]));
        has("Needed for 30 days", Capacity(recorder["needed_bytes"], units));
        const int disksNeeded = recorder["disks_needed"].toInt();
        const int bays = recorder["bays_needed"].toInt();
        // The bays are named only when their number differs from that of the disks: equal counts
        // of 6 give "6", while 6 disks in 7 bays give "6 (7 bays)".
        has("Disks needed", bays == disksNeeded
                                ? QString::number(disksNeeded)
                                : QStringLiteral("%1 (%2 bays)").arg(disksNeeded).arg(bays));
        // The text expected follows the estimator's verdict. A shortfall is the disks needed less
        // those fitted: 6 needed and 4 fitted give "Short by 2 disks".
        if (recorder["target_kept"].toBool()) {
            has("Checks", "✓ Keeps 30 days");
        } else {
            has("Checks",
                QStringLiteral("✗ Short by %1 disks").arg(disksNeeded - recorder["disks"].toInt()));
        }
    }
}

void ExpectTotals(const ReportText& report, const QJsonObject& json, UnitBase units) {
    const QJsonObject total = json["total"].toObject();
    EXPECT_TRUE(report.HasLine({"Total", QString::number(total["cameras"].toInt()),
                                Rate(total["megabits_per_second_total"]), Storage(total, units)}));
    EXPECT_TRUE(report.HasLineUnder(
        "Site totals", {"Capacity for recordings", Capacity(total["recording_bytes"], units)}));
    EXPECT_TRUE(report.HasLineUnder("Site totals", {"Storage for 30 days", Storage(total, units)}));
    // This count is written for the fixture, not taken from the JSON. A fixture with other results
    // needs it changed, and so does the exit code of 1 in EstimatorReport if no check fails any
    // more.
    EXPECT_TRUE(report.HasLineUnder("Site totals", {"Checks", "✗ 1 of 4 checks failed"}));
}

// GoogleTest builds a fresh fixture for each test, so no test sees another's files, and the folder
// is removed with the fixture.
class SiteReportTest : public ::testing::Test {
protected:
    QTemporaryDir folder_;
    const QString site_ = kFixtures + "two_recorders.morvane";

    QString Pdf(const QString& name) const { return folder_.filePath(name); }
};

// The figures a customer is handed are the estimator's for the same file, to the digit.
TEST_F(SiteReportTest, FiguresAreTheEstimators) {
    for (const UnitBase units : {UnitBase::Decimal, UnitBase::Binary}) {
        SCOPED_TRACE(units == UnitBase::Decimal ? "decimal" : "binary");
        const ReportText report(Exported(site_, units, Pdf("report.pdf")));
        const QJsonObject json = EstimatorReport(site_, units);
        ASSERT_FALSE(json.isEmpty());
        ExpectGroups(report, json, units);
        ExpectRecorders(report, json, units);
        ExpectTotals(report, json, units);
        EXPECT_TRUE(report.HasLine({"Storage plan: North campus"}));
        EXPECT_TRUE(report.HasLine({"with Morvane", MORVANE_VERSION}));
        EXPECT_TRUE(report.HasLine(
            {units == UnitBase::Decimal ? "1 kB = 1000 bytes" : "1 KiB = 1024 bytes"}));
    }
}

// A customer who reads German gets the whole report in German: the grades' names, the date and
// the figures' decimal comma.
TEST_F(SiteReportTest, IsInTheLanguageChosen) {
    const testing::ShownLanguage german(MORVANE_PROGRAM_DIR, "German");
    ASSERT_TRUE(german.chosen());
    const QString text = Exported(site_, UnitBase::Decimal, Pdf("bericht.pdf"));
    const ReportText report(text);
    // A group's selection wraps in its column: the grade starts the line after the resolution.
    EXPECT_TRUE(report.HasLine({"Gut, 25 fps"})) << text.toStdString();
    EXPECT_TRUE(report.HasLine({"Ausgezeichnet, 25 fps"}));
    EXPECT_TRUE(report.HasLine({"Mittel, 15 fps"}));
    EXPECT_TRUE(report.HasLine({"Gemessen 4,5 Mbit/s"}));
    // A narrow column breaks a schedule between its words, never between a figure and its "%".
    EXPECT_FALSE(
        QRegularExpression(QStringLiteral("(^|\\s{2})% "), QRegularExpression::MultilineOption)
            .match(text)
            .hasMatch())
        << text.toStdString();
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(report.HasLine({QLocale(QLocale::German).toString(today, QLocale::LongFormat)}));
    for (const QString& english :
         {QStringLiteral("Good"), QStringLiteral("General"), QStringLiteral("Excellent"),
          QLocale(QLocale::English).monthName(today.month())}) {
        EXPECT_FALSE(text.contains(english)) << english.toStdString();
    }
    const QJsonObject json = EstimatorReport(site_, UnitBase::Decimal);
    for (const QJsonValue& value : json["groups"].toArray()) {
        const QJsonObject group = value.toObject();
        // Rate gives a decimal point, so 2.25 has to become 2,25 before it can match the German
        // report.
        const QString rate = Rate(group["megabits_per_second"]).replace('.', ',');
        QString storage = Storage(group, UnitBase::Decimal).replace('.', ',');
        EXPECT_TRUE(report.HasLine({group["name"].toString(), rate, storage}))
            << group["name"].toString().toStdString() << " " << rate.toStdString() << " "
            << storage.toStdString();
    }
}

// With a headroom each recorder gives its worst figures after the typical ones, and the
// assumptions say what the headroom, the scenes and the nights stand for.
TEST_F(SiteReportTest, GivesTheWorstFiguresAndWhatTheyAssume) {
    Site site = ReadSiteDocument(site_.toStdString());
    site.headroomPercent = 20;
    // Exported reads a site from a path, so the changed site is saved to a file of its own and the
    // fixture stays as it is.
    const QString file = folder_.filePath("headroom.morvane");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write(QByteArray::fromStdString(SiteDocumentText(site)));
    // Closing writes out what QFile still buffers; Exported opens the file by name right after.
    saved.close();
    const ReportText report(Exported(file, UnitBase::Decimal, Pdf("report.pdf")));
    // The second figure is the first with a fifth added: about 13.83 TB × 1.2 is about 16.6 TB.
    EXPECT_TRUE(report.HasLine({"Needed for 30 days", "13.83 TB, 16.59 TB with 20 % headroom"}));
    EXPECT_TRUE(report.HasLine({"The worst figures allow 20 % more than the typical ones"}));
    EXPECT_TRUE(report.HasLine({"70, 100 or 150 %"}));
}

TEST_F(SiteReportTest, RepeatsTheTableHeaderOnEveryPage) {
    Site site = ReadSiteDocument(site_.toStdString());
    const std::vector<CameraGroup> four = site.groups;
    site.groups.clear();
    for (int copy = 0; copy < 30; ++copy) {
        for (CameraGroup group : four) {
            // The size before the push gives numbers that run on across the copies, from 1 with no
            // gaps, which the loop at the end relies on.
            group.name = "Camera row " + std::to_string(site.groups.size() + 1);
            site.groups.push_back(group);
        }
    }
    const QString pdf = Pdf("long.pdf");
    ASSERT_TRUE(ExportSiteReportPdf(site, ComputeSiteFigures(site, UnitBase::Decimal),
                                    UnitBase::Decimal, pdf)
                    .isEmpty());
    const QStringList pages =
        QString::fromUtf8(Output("pdftotext", {"-layout", pdf, "-"})).split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so the split leaves an empty last piece: three
    // pieces mean two pages, enough for pages[1] to be a real one.
    ASSERT_GE(pages.size(), 3);
    // The groups continue on the second page, under the header again.
    const ReportText second(pages[1]);
    EXPECT_TRUE(second.HasLine({"Group", "Recorder", "Cameras", "Selection", "Schedule"}));
    EXPECT_TRUE(second.HasLine({"Camera row "}));
    const QString all = pages.join(QString());
    for (std::size_t row = 1; row <= site.groups.size(); ++row) {
        // The space after the number keeps "Camera row 1" from being found in "Camera row 10".
        EXPECT_TRUE(all.contains(QStringLiteral("Camera row %1 ").arg(row))) << row;
    }
    EXPECT_TRUE(ReportText(pages[0]).HasLine({"North campus, page 1 of"}));
}

// Copied or searched, the report's words read as they are written: its text layer holds no
// ligature glyphs, which read back as one character for "ffi" or "fl".
TEST_F(SiteReportTest, ItsTextReadsBackLetterForLetter) {
    Site site = ReadSiteDocument(site_.toStdString());
    // These names hold letters that fonts like to join: ffi in Offices, ffl in Affleck, fj in
    // fjord and fl in floor.
    site.name = "Offices at Affleck fjord";
    site.groups.front().name = "Office floor";
    const QString pdf = Pdf("ligatures.pdf");
    ASSERT_TRUE(ExportSiteReportPdf(site, ComputeSiteFigures(site, UnitBase::Decimal),
                                    UnitBase::Decimal, pdf)
                    .isEmpty());
    QFile file(pdf);
    // The file is searched as raw bytes, one Latin-1 character for each. U+FB00 to U+FB06 are the
    // Unicode characters for joined Latin letters, so a map that names one of them would give the
    // reader a single character.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The fonts' maps from glyphs to text, which copying and searching read.
    EXPECT_FALSE(QString::fromLatin1(file.readAll())
                     .contains(QRegularExpression(QStringLiteral("<FB0[0-6]>"),
                                                  QRegularExpression::CaseInsensitiveOption)));
    const ReportText report(QString::fromUtf8(Output("pdftotext", {"-layout", pdf, "-"})));
    EXPECT_TRUE(report.HasLine({"Storage plan: Offices at Affleck fjord"}));
    EXPECT_TRUE(report.HasLine({"Office floor"}));
}

TEST_F(SiteReportTest, UsesThePageSizeOfTheLocale) {
    EXPECT_EQ(ReportPageSize(QLocale(QLocale::English, QLocale::UnitedStates)).id(),
              QPageSize::Letter);
    EXPECT_EQ(ReportPageSize(QLocale(QLocale::English, QLocale::UnitedKingdom)).id(),
              QPageSize::A4);
    EXPECT_EQ(ReportPageSize(QLocale(QLocale::German, QLocale::Germany)).id(), QPageSize::A4);

    Exported(site_, UnitBase::Decimal, Pdf("page.pdf"));
    const QString info = QString::fromUtf8(Output("pdfinfo", {Pdf("page.pdf")}));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size: *([0-9.]+) x ([0-9.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // The size is asked for, not written down, since it depends on the locale the test runs under.
    const QSizeF expected = ReportPageSize().size(QPageSize::Point);
    // Half a point allows for rounding to whole points: A4 is 595.28 points wide and may be given
    // as 595.
    EXPECT_NEAR(size.captured(1).toDouble(), expected.width(), 0.5);
    EXPECT_NEAR(size.captured(2).toDouble(), expected.height(), 0.5);
}

// Whose report it is and what the boxes cost head and close it, in the language's decimals.
TEST_F(SiteReportTest, CarriesTheHeadingAndTheOffer) {
    const QString offer = kFixtures + "offer.morvane";
    const ReportText report(Exported(offer, UnitBase::Binary, Pdf("offer.pdf")));
    EXPECT_TRUE(report.HasLine({"Customer: ACME Logistics"}));
    EXPECT_TRUE(report.HasLine({"Prepared by: Secure Installs Ltd"}));
    EXPECT_TRUE(report.HasLineUnder("Notes", {"Line one"}));
    EXPECT_TRUE(report.HasLineUnder("Notes", {"Line two"}));
    // 1500 and five disks at 120.50; the target needs the four data disks and the spare too.
    EXPECT_TRUE(
        report.HasLine({"main", "5 × 4TB", "5 of 8", "2102.50 EUR", "5 bays: 2102.50 EUR"}));
    EXPECT_TRUE(report.HasLine({"Total", "5602.50 EUR", "5602.50 EUR"}));
    EXPECT_TRUE(report.HasLine({"spare (failover recorder)"}));
    EXPECT_TRUE(report.HasLine({"✓ Takes over any other recorder for 7 days"}));
    EXPECT_TRUE(
        report.HasLine({"Disk size for the bays", "With 2TB disks, 8 of its 8 bays keep 30 days"}));
    EXPECT_TRUE(
        report.HasLine({"Rebuilding one disk", "11 h 6 min, with no redundancy left meanwhile"}));
    EXPECT_TRUE(report.HasLine({"22 h 13 min; disks that may still fail meanwhile: 1"}));
    // 5602.50 EUR over 12 cameras is 466.875, shown rounded to 466.88.
    EXPECT_TRUE(report.HasLineUnder("Site totals", {"Cost per camera", "466.88 EUR"}));

    const testing::ShownLanguage german(MORVANE_PROGRAM_DIR, "German");
    ASSERT_TRUE(german.chosen());
    const ReportText bericht(Exported(offer, UnitBase::Binary, Pdf("angebot.pdf")));
    EXPECT_TRUE(bericht.HasLine({"Kunde: ACME Logistics"}));
    EXPECT_TRUE(bericht.HasLine({"main", "5 × 4TB", "5 von 8", "2102,50 EUR"}));
}

// The installer's logo heads the report when it is a PNG or JPEG that reads; anything else
// leaves the report without one, and says nothing alarming.
TEST_F(SiteReportTest, ShowsTheInstallersLogoOnlyWhenItReads) {
    // Points the user's settings files at the temporary folder, so the logo path set below does
    // not replace one a person has saved. It must come before the settings are opened, as
    // QSettings objects that already exist keep their old path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    const QString png = folder_.filePath("logo.png");
    ASSERT_TRUE(logo.save(png, "PNG"));
    const QString fake = folder_.filePath("logo-that-is-text.png");
    QFile text(fake);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not an image");
    text.close();
    EXPECT_FALSE(LoadReportLogo(png).isNull());
    EXPECT_TRUE(LoadReportLogo(fake).isNull());
    EXPECT_TRUE(LoadReportLogo(folder_.filePath("missing.png")).isNull());

    // Stores the logo's path, exports the report with it and returns pdfimages' list, which gives
    // each image's width and height. The same PDF is written over each time.
    const auto images = [this](const QString& logoPath) {
        SetReportLogoPath(logoPath);
        const QString pdf = Pdf("logo.pdf");
        Exported(site_, UnitBase::Decimal, pdf);
        // The chart is one image; the logo would be another, the size it was made.
        return QString::fromUtf8(Output("pdfimages", {"-list", pdf}));
    };
    // The logo is known by its size of 120 by 40. The word boundaries ask for exactly those
    // numbers, so 1200 or 400 does not match.
    EXPECT_TRUE(images(png).contains(QRegularExpression(QStringLiteral("\\b120\\s+40\\b"))));
    EXPECT_FALSE(images(fake).contains(QRegularExpression(QStringLiteral("\\b120\\s+40\\b"))));
    SetReportLogoPath({});
    EXPECT_TRUE(ReportLogoPath().isEmpty());
}

TEST_F(SiteReportTest, ExportsASiteWithNothingInIt) {
    Site empty;
    empty.name = "Lab %1 %2";  // a name is never taken for the places of figures
    const QString pdf = Pdf("empty.pdf");
    ASSERT_EQ(ExportSiteReportPdf(empty, ComputeSiteFigures(empty, UnitBase::Decimal),
                                  UnitBase::Decimal, pdf)
                  .toStdString(),
              "");
    const ReportText report(QString::fromUtf8(Output("pdftotext", {"-layout", pdf, "-"})));
    EXPECT_TRUE(report.HasLine({"Storage plan: Lab %1 %2"}));
    EXPECT_TRUE(report.HasLine({"Lab %1 %2, page 1 of 2"}));
    EXPECT_TRUE(report.HasLine({"The site has no recorders yet."}));
    // Even with no groups the table closes with its total: zero cameras and a rate of 0.00.
    EXPECT_TRUE(report.HasLine({"Total", "0", "0.00"}));
}

// Printing keeps the page the person chose in the print dialog.
TEST_F(SiteReportTest, PrintsOnThePrintersPageAndSaysWhenItCannot) {
    const Site site = ReadSiteDocument(site_.toStdString());
    const SiteFigures figures = ComputeSiteFigures(site, UnitBase::Decimal);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Pdf("printed.pdf"));
    // A5 is neither of the sizes ReportPageSize gives in the locale test above, so finding it in
    // the PDF shows that the printer's own page was kept.
    printer.setPageSize(QPageSize(QPageSize::A5));
    EXPECT_EQ(PrintSiteReport(site, figures, UnitBase::Decimal, printer).toStdString(), "");
    EXPECT_TRUE(QString::fromUtf8(Output("pdfinfo", {Pdf("printed.pdf")})).contains("(A5)"));
    EXPECT_TRUE(
        ReportText(QString::fromUtf8(Output("pdftotext", {"-layout", Pdf("printed.pdf"), "-"})))
            .HasLine({"Storage plan: North campus"}));

    printer.setOutputFileName(Pdf("missing/printed.pdf"));
    EXPECT_EQ(PrintSiteReport(site, figures, UnitBase::Decimal, printer).toStdString(),
              "Cannot print the report: the output could not be opened");
}

TEST_F(SiteReportTest, RefusesAPathItCannotWriteAndLeavesNothing) {
    const Site site = ReadSiteDocument(site_.toStdString());
    const SiteFigures figures = ComputeSiteFigures(site, UnitBase::Decimal);
    // An ordinary file used as a folder is a second way for a path to fail, apart from a folder
    // that is missing.
    QFile plain(Pdf("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const QString& path : {Pdf("missing/report.pdf"), Pdf("plain.txt/report.pdf")}) {
        const QString message = ExportSiteReportPdf(site, figures, UnitBase::Decimal, path);
        EXPECT_TRUE(message.startsWith("Cannot write the report to " + path + ": "))
            << message.toStdString();
        EXPECT_FALSE(message.contains(QLatin1Char('\n')));
        // A message longer than its fixed words and the path together must go on after them, so
        // this checks that some reason is given without fixing its wording.
        EXPECT_GT(message.size(),
                  QStringLiteral("Cannot write the report to : ").size() + path.size());
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList({"plain.txt"}));
}

// A full disk or a failing one is named as such, and the report there before stays whole.
TEST_F(SiteReportTest, AFullDiskOrAFailedFlushLeavesTheOldReport) {
    const Site site = ReadSiteDocument(site_.toStdString());
    const SiteFigures figures = ComputeSiteFigures(site, UnitBase::Decimal);
    const QString path = Pdf("report.pdf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old report");
    old.close();
    // One failure comes while the data is written, the other when it is flushed to the disk. Each
    // carries the error number whose text the message must end with.
    const std::pair<testing::FailingFileCalls::Step, int> failures[] = {
        {testing::FailingFileCalls::Step::Write, ENOSPC},
        {testing::FailingFileCalls::Step::Sync, EIO},
    };
    for (const auto& [step, error] : failures) {
        const testing::FailingFileCalls failing(step, error);
        EXPECT_EQ(
            ExportSiteReportPdf(site, figures, UnitBase::Decimal, path),
            "Cannot write the report to " + path + ": " + QString::fromUtf8(std::strerror(error)));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old report");
        old.close();
    }
    // Hidden files are listed too, so a temporary file left behind under a dotted name would show
    // up.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"report.pdf"}));
}

}  // namespace
}  // namespace morvane
