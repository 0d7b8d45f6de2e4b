#include "planner/storage_chart.h"

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QTextDocument>
#include <QValueAxis>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "planning/site_document.h"

namespace morvane {
namespace {

const std::string kFixtures = MORVANE_PLANNER_FIXTURES;

struct Drawn {
    std::unique_ptr<QChart> chart;
    QHorizontalStackedBarSeries* series = nullptr;

    // The rows from the top down, as a person reads them.
    QStringList categories() const {
        QStringList rows =
            qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).first())->categories();
        std::ranges::reverse(rows);
        return rows;
    }
    int qtRow(int row) const { return static_cast<int>(categories().size()) - 1 - row; }
    QString valueAxisTitle() const { return chart->axes(Qt::Horizontal).first()->titleText(); }
    QStringList setLabels() const {
        QStringList labels;
        for (const QBarSet* set : series->barSets()) {
            labels << set->label();
        }
        return labels;
    }
    double at(const QBarSet* set, int row) const { return set->at(qtRow(row)); }
    // The length of a whole bar: every set stacked on that row.
    double rowTotal(int row) const {
        double total = 0;
        for (const QBarSet* set : series->barSets()) {
            total += at(set, row);
        }
        return total;
    }
};

Drawn Draw(const Site& site, UnitBase units) {
    Drawn drawn;
    drawn.chart.reset(CreateStorageChart(site, ComputeSiteFigures(site, units), units));
    const auto series = drawn.chart->series();
    if (!series.isEmpty()) {
        drawn.series = qobject_cast<QHorizontalStackedBarSeries*>(series.first());
    }
    return drawn;
}

Site TwoRecorders() {
    return ReadSiteDocument(kFixtures + "two_recorders.morvane");
}

// nvr-1 keeps 30 days on 30.40 TB for recordings; nvr-2 needs 17.26 TB of its 12 TB.
TEST(StorageChart, ShowsEachRecordersCapacityBesideWhatItsGroupsNeed) {
    const Drawn drawn = Draw(TwoRecorders(), UnitBase::Decimal);
    ASSERT_NE(drawn.series, nullptr);
    EXPECT_EQ(drawn.categories(), QStringList({"nvr-1 capacity", "nvr-1 needs", "nvr-2 capacity",
                                               "nvr-2 needs: ✗ short"}));
    EXPECT_EQ(drawn.setLabels(), QStringList({"Recording capacity", "Entrances", "Warehouse",
                                              "Car park", "Loading bay"}));
    EXPECT_EQ(drawn.valueAxisTitle(), "Storage (TB)");
    EXPECT_NEAR(drawn.rowTotal(0), 30.40, 1e-9);
    EXPECT_NEAR(drawn.rowTotal(1), 13.829107970048, 1e-9);
    EXPECT_NEAR(drawn.rowTotal(2), 12.00, 1e-9);
    EXPECT_NEAR(drawn.rowTotal(3), 17.2555370496, 1e-9);
    // Each group sits on its own recorder's row only.
    const QBarSet* entrances = drawn.series->barSets().at(1);
    EXPECT_GT(drawn.at(entrances, 1), 0);
    EXPECT_EQ(drawn.at(entrances, 3), 0);
    // The short recorder's capacity stands out on screen as well as in words.
    const QBarSet* capacity = drawn.series->barSets().at(0);
    EXPECT_FALSE(capacity->isBarSelected(drawn.qtRow(0)));
    EXPECT_TRUE(capacity->isBarSelected(drawn.qtRow(2)));
}

// The headroom lengthens each need bar by its share, in a band of its own after the groups.
TEST(StorageChart, ExtendsTheNeedBarsByTheirHeadroom) {
    Site site = TwoRecorders();
    site.headroomPercent = 20;
    const Drawn drawn = Draw(site, UnitBase::Decimal);
    ASSERT_NE(drawn.series, nullptr);
    EXPECT_EQ(drawn.setLabels().last(), "20 % headroom");
    const QBarSet* headroom = drawn.series->barSets().last();
    EXPECT_NEAR(drawn.at(headroom, 1), 13.829107970048 * 0.2, 1e-9);
    EXPECT_NEAR(drawn.rowTotal(1), 13.829107970048 * 1.2, 1e-9);
    EXPECT_NEAR(drawn.rowTotal(3), 17.2555370496 * 1.2, 1e-9);
    EXPECT_EQ(drawn.at(headroom, 0), 0);  // a capacity has none
}

TEST(StorageChart, CountsInBinaryUnitsWhenChosen) {
    const Drawn drawn = Draw(TwoRecorders(), UnitBase::Binary);
    EXPECT_EQ(drawn.valueAxisTitle(), "Storage (TiB)");
    EXPECT_NEAR(drawn.rowTotal(2), 12e12 / (1ull << 40), 1e-9);
}

TEST(StorageChart, SumsTheSmallerGroupsOfALargeSite) {
    Site site = TwoRecorders();
    const std::vector<CameraGroup> four = site.groups;
    for (int copy = 1; copy < 5; ++copy) {
        for (CameraGroup group : four) {
            group.name += ' ';
            group.name += std::to_string(copy);
            group.cameras += copy;  // unequal sizes, so that the largest are plain
            site.groups.push_back(group);
        }
    }
    const Drawn whole = Draw(TwoRecorders(), UnitBase::Decimal);
    const Drawn drawn = Draw(site, UnitBase::Decimal);
    const QStringList labels = drawn.setLabels();
    ASSERT_EQ(labels.size(), 9);
    EXPECT_EQ(labels.front(), "Recording capacity");
    EXPECT_EQ(labels.at(1), "Entrances 4");  // the largest group comes first
    EXPECT_EQ(labels.back(), "13 other groups");
    // Nothing is lost in the sum: the rows are as long as the groups' needs together.
    const SiteFigures figures = ComputeSiteFigures(site, UnitBase::Decimal);
    EXPECT_NEAR(drawn.rowTotal(1),
                static_cast<double>(figures.recorders[0].target->neededBytes) / 1e12, 1e-9);
    EXPECT_NEAR(drawn.rowTotal(3),
                static_cast<double>(figures.recorders[1].target->neededBytes) / 1e12, 1e-9);
    EXPECT_GT(drawn.rowTotal(3), whole.rowTotal(3));
}

// Up to eight groups each keep a segment of their own: each in a colour of its own, none black,
// none the colour of the capacity, of a short recorder or of the summed groups.
TEST(StorageChart, EightGroupsEachHaveAColourOfTheirOwn) {
    Site site = TwoRecorders();
    const std::vector<CameraGroup> four = site.groups;
    for (CameraGroup group : four) {
        group.name += " 2";
        site.groups.push_back(group);
    }
    ASSERT_EQ(site.groups.size(), 8);
    const Drawn drawn = Draw(site, UnitBase::Decimal);
    const QList<QBarSet*> sets = drawn.series->barSets();
    ASSERT_EQ(sets.size(), 9);
    std::set<QRgb> colours = {sets.front()->color().rgb(), sets.front()->selectedColor().rgb(),
                              QColor(Qt::black).rgb(), qRgb(0xbd, 0xbd, 0xbd)};
    for (QBarSet* set : sets.mid(1)) {
        EXPECT_TRUE(colours.insert(set->color().rgb()).second)
            << set->label().toStdString() << " is drawn in " << set->color().name().toStdString();
    }
}

TEST(StorageChart, WithoutATargetShowsWhatTheGroupsWriteADay) {
    Site site = TwoRecorders();
    site.retentionDays.reset();
    const Drawn drawn = Draw(site, UnitBase::Decimal);
    EXPECT_TRUE(drawn.chart->title().contains("a day"));
    // Thirty days of the target above, one day here; nothing is short without a target.
    EXPECT_NEAR(drawn.rowTotal(3) * 30, 17.2555370496, 1e-5);
    EXPECT_EQ(drawn.valueAxisTitle(), "Storage (TB)");
    EXPECT_EQ(drawn.categories().at(3), "nvr-2 needs");
}

// Labels are rich text to the chart: a name must show as written, and never load anything.
TEST(StorageChart, ShowsNamesAsWrittenNotAsMarkup) {
    Site site = TwoRecorders();
    const std::string name = "<img src=\"file:///etc/hostname\"> & <b>co</b>";
    site.recorders[0].name = name;
    site.groups[0].name = name;
    site.groups[0].recorder = site.groups[1].recorder = name;
    const Drawn drawn = Draw(site, UnitBase::Decimal);
    const auto shown = [](const QString& label) {
        QTextDocument document;
        document.setHtml(label);
        return document.toPlainText().toStdString();
    };
    EXPECT_EQ(shown(drawn.categories().at(0)), name + " capacity");
    EXPECT_EQ(shown(drawn.setLabels().at(1)), name);
}

// Only the start of a long name fits beside its bar: the chart cuts it before the toolkit, which
// would measure the name again for each character it drops.
TEST(StorageChart, ShowsTheStartOfALongName) {
    Site site = TwoRecorders();
    const std::string name(64, 'N');
    site.groups[0].name = name;
    const Drawn drawn = Draw(site, UnitBase::Decimal);
    const QString shown = QString(47, QLatin1Char('N')) + QChar(0x2026);
    EXPECT_EQ(drawn.setLabels().at(1), shown);
}

// What a person sees of a chart: title, legend, rows, axis and each bar set's name, colours,
// lengths and marks.
std::vector<std::string> Look(QChart& chart) {
    std::vector<std::string> look = {chart.title().toStdString(),
                                     chart.legend()->isVisible() ? "legend" : "no legend"};
    for (QAbstractAxis* axis : chart.axes()) {
        look.push_back(axis->titleText().toStdString());
        if (auto* rows = qobject_cast<QBarCategoryAxis*>(axis)) {
            look.push_back(rows->categories().join(u'|').toStdString());
        }
        if (auto* values = qobject_cast<QValueAxis*>(axis)) {
            look.push_back(std::to_string(values->min()) + " to " + std::to_string(values->max()));
        }
    }
    for (QAbstractSeries* series : chart.series()) {
        for (QBarSet* set : qobject_cast<QAbstractBarSeries*>(series)->barSets()) {
            std::string line = set->label().toStdString() + " " +
                               set->color().name().toStdString() + " " +
                               set->selectedColor().name().toStdString();
            for (int row = 0; row < set->count(); ++row) {
                line.append(" ").append(std::to_string(set->at(row)));
                line += set->isBarSelected(row) ? "*" : "";
            }
            look.push_back(line);
        }
    }
    return look;
}

// A chart shown another site, with other rows and groups or none, looks as a new chart of that
// site does, and keeps nothing of the site before.
TEST(StorageChart, AChartShownAnotherSiteLooksAsANewOne) {
    const Site two = TwoRecorders();
    Site renamed = two;
    renamed.groups[0].name = "Renamed";
    const Site campus = ReadSiteDocument(kFixtures + "north_campus.morvane");
    const struct {
        Site before;
        Site after;
    } cases[] = {{two, renamed}, {two, campus}, {two, Site{}}, {Site{}, two}, {campus, two}};
    for (const auto& [before, after] : cases) {
        Drawn drawn = Draw(before, UnitBase::Decimal);
        ShowStorageChart(*drawn.chart, after, ComputeSiteFigures(after, UnitBase::Decimal),
                         UnitBase::Decimal);
        EXPECT_EQ(Look(*drawn.chart), Look(*Draw(after, UnitBase::Decimal).chart))
            << before.recorders.size() << " recorders to " << after.recorders.size();
    }
}

TEST(StorageChart, SaysSoWhenThereAreNoRecorders) {
    Site site = TwoRecorders();
    site.recorders.clear();
    const Drawn drawn = Draw(site, UnitBase::Decimal);
    EXPECT_TRUE(drawn.chart->series().isEmpty());
    EXPECT_EQ(drawn.chart->title(), "No recorders yet: add one to see where the storage goes");
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// A chart moved to new figures shows what a chart made for them shows: the same bars, the same
// marks and the same axis.
TEST(StorageChart, AnUpdatedChartShowsWhatANewOneWould) {
    const Site before = TwoRecorders();
    Drawn drawn = Draw(before, UnitBase::Decimal);
    Site after = before;
    after.groups[1].cameras -= 1;  // nothing turns short or sufficient
    ASSERT_TRUE(UpdateStorageChart(
        *drawn.chart, after, ComputeSiteFigures(after, UnitBase::Decimal), UnitBase::Decimal));
    const Drawn made = Draw(after, UnitBase::Decimal);
    ASSERT_EQ(drawn.setLabels(), made.setLabels());
    for (qsizetype set = 0; set < made.series->count(); ++set) {
        const QBarSet* updated = drawn.series->barSets()[set];
        const QBarSet* fresh = made.series->barSets()[set];
        for (int row = 0; row < fresh->count(); ++row) {
            EXPECT_DOUBLE_EQ(updated->at(row), fresh->at(row)) << set << " " << row;
        }
        EXPECT_EQ(updated->selectedBars(), fresh->selectedBars());
    }
    const auto* updatedAxis = qobject_cast<QValueAxis*>(drawn.chart->axes(Qt::Horizontal).first());
    const auto* freshAxis = qobject_cast<QValueAxis*>(made.chart->axes(Qt::Horizontal).first());
    EXPECT_EQ(updatedAxis->max(), freshAxis->max());
}

TEST(StorageChart, AChartWhoseRowsOrGroupsChangeIsNotUpdated) {
    const Site before = TwoRecorders();
    Drawn drawn = Draw(before, UnitBase::Decimal);
    Site renamed = before;
    renamed.groups[0].name = "Renamed";
    Site moreRecorders = before;
    moreRecorders.recorders.push_back(moreRecorders.recorders.front());
    moreRecorders.recorders.back().name = "third";
    for (const Site& after : {renamed, moreRecorders}) {
        EXPECT_FALSE(UpdateStorageChart(
            *drawn.chart, after, ComputeSiteFigures(after, UnitBase::Decimal), UnitBase::Decimal));
    }
    EXPECT_FALSE(UpdateStorageChart(
        *drawn.chart, before, ComputeSiteFigures(before, UnitBase::Binary), UnitBase::Binary));
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// Twenty recorders of one group each, the fifteenth with the fewest disks: the chart shows the
// twelve nearest to short, in the site's order, that one among them, and says so.
TEST(StorageChart, ShowsTheRecordersNearestToShortOfALargeSite) {
    const Site two = TwoRecorders();
    Site site = two;
    site.groups.clear();
    site.recorders.clear();
    for (int i = 0; i < 20; ++i) {
        Recorder recorder = two.recorders[0];
        recorder.name = "nvr-" + std::to_string(i + 1);
        recorder.array.disks = i == 14 ? 4 : 8 + i;  // RAID 6 of 8 to 27 disks, one of 4
        CameraGroup group = two.groups[0];
        group.recorder = recorder.name;
        site.recorders.push_back(recorder);
        site.groups.push_back(group);
    }
    const Drawn drawn = Draw(site, UnitBase::Decimal);
    const QStringList rows = drawn.categories();
    ASSERT_EQ(rows.size(), 24);
    EXPECT_EQ(rows.front(), "nvr-1 capacity");
    EXPECT_TRUE(rows.contains("nvr-15 capacity"));
    EXPECT_FALSE(rows.contains("nvr-20 capacity"));  // the most disks: the farthest from short
    EXPECT_EQ(rows.indexOf("nvr-15 capacity"), 2 * 12 - 2);  // the last of the site's order
    EXPECT_TRUE(drawn.chart->title().endsWith("The 12 recorders nearest to short, of 20"))
        << drawn.chart->title().toStdString();
}

}  // namespace
}  // namespace morvane
