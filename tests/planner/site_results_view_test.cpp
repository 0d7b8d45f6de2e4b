#include "planner/site_results_view.h"

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include "planner/recorder_results_model.h"
#include "planner/site_session.h"
#include "planning/site_document.h"

namespace morvane {
namespace {

// Collects what a widget is asked to paint.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
    QRegion region;
};

class SiteResultsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.reset(ReadSiteDocument(MORVANE_PLANNER_FIXTURES "two_recorders.morvane"));
        view_ = std::make_unique<SiteResultsView>(&session_);
        // About the share the planner's window gives its results.
        view_->resize(480, 520);
        view_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
        table_ = view_->findChild<QTableView*>("recorderResults");
        totals_ = view_->findChild<QLabel*>("siteTotals");
        chart_ = view_->findChild<QChartView*>("storageChart");
        ASSERT_TRUE(table_ && totals_ && chart_);
    }

    std::string Cell(int row, int column) const {
        return table_->model()->index(row, column).data().toString().toStdString();
    }
    // The chart's bars are labelled along its vertical axis. Call this only while the chart has a
    // vertical category axis, since neither first() nor the cast is checked.
    QStringList ChartRows() const {
        return qobject_cast<QBarCategoryAxis*>(chart_->chart()->axes(Qt::Vertical).first())
            ->categories();
    }

    // Declared before the view, which holds a pointer to it: members are destroyed in reverse
    // order, so the view goes first.
    SiteSession session_;
    std::unique_ptr<SiteResultsView> view_;
    QTableView* table_ = nullptr;
    QLabel* totals_ = nullptr;
    QChartView* chart_ = nullptr;
};

using Column = RecorderResultsModel::Column;

// Whether any pixel of the image is near the colour failed checks are drawn in.
bool HasFailedColour(const QImage& image) {
    const QColor failed = RecorderResultsModel::failedColour();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - failed.red()) < 40 && pixel.green() < 90 &&
                pixel.blue() < 90) {
                return true;
            }
        }
    }
    return false;
}

// nvr-2 is short of disks but within its bandwidth: only its first check is drawn as failed.
TEST_F(SiteResultsViewTest, OnlyAFailedCheckIsDrawnInTheFailedColour) {
    const QModelIndex checks = table_->model()->index(1, RecorderResultsModel::Checks);
    ASSERT_EQ(Cell(1, RecorderResultsModel::Checks),
              "✗ Short by 2 disks\n✓ Within its limit of 100 Mbit/s");
    const QRect cell = table_->visualRect(checks);
    const QImage drawn = table_->viewport()->grab(cell).toImage();
    // The lines meet at half the height; a descender may reach a pixel past it.
    const int half = drawn.height() / 2;
    EXPECT_TRUE(HasFailedColour(drawn.copy(0, 0, drawn.width(), half)));
    EXPECT_FALSE(
        HasFailedColour(drawn.copy(0, half + 2, drawn.width(), drawn.height() - half - 2)));
    const QImage passedRow =
        table_->viewport()->grab(table_->visualRect(table_->model()->index(0, 1))).toImage();
    EXPECT_FALSE(HasFailedColour(passedRow));
}

TEST_F(SiteResultsViewTest, NamesItsPartsForScreenReaders) {
    for (const QWidget* part : std::initializer_list<const QWidget*>{table_, totals_, chart_}) {
        EXPECT_FALSE(part->accessibleName().isEmpty()) << part->objectName().toStdString();
    }
}

// The short recorder says so in words and by a symbol, and stops saying it once it has disks
// enough; every change and the choice of units show at once.
TEST_F(SiteResultsViewTest, ShowsAFailedCheckInWordsAndFollowsEachChange) {
    EXPECT_EQ(Cell(1, Column::Checks), "✗ Short by 2 disks\n✓ Within its limit of 100 Mbit/s");
    EXPECT_EQ(Cell(1, Column::DisksNeeded), "6");
    EXPECT_TRUE(totals_->text().contains("30 cameras, 147.64 Mbit/s"));
    EXPECT_TRUE(totals_->text().contains("✗ 1 of 4 checks failed"));
    EXPECT_TRUE(ChartRows().contains("nvr-2 needs: ✗ short"));

    // Six is the number of disks the row says it needs, so this is the smallest change that turns
    // the failed check into a passed one.
    ASSERT_EQ(session_.setRecorderField(1, RecorderField::Disks, "6").toStdString(), "");
    EXPECT_EQ(Cell(1, Column::Checks), "✓ Keeps 30 days\n✓ Within its limit of 100 Mbit/s");
    EXPECT_EQ(Cell(1, Column::Capacity), "20.00 TB");
    EXPECT_TRUE(totals_->text().contains("✓ All 4 checks passed"));
    EXPECT_TRUE(ChartRows().contains("nvr-2 needs"));

    session_.setUnits(UnitBase::Binary);
    // The same capacity in the other base: 20 × 10^12 bytes divided by 2^40 is about 18.19.
    EXPECT_EQ(Cell(1, Column::Capacity), "18.19 TiB");
    EXPECT_TRUE(chart_->chart()->axes(Qt::Horizontal).first()->titleText().contains("TiB"));

    // One undo takes back the disk count although the units were changed later, so the choice of
    // units is not a step on the undo stack.
    session_.undoStack()->undo();
    EXPECT_EQ(Cell(1, Column::Checks), "✗ Short by 2 disks\n✓ Within its limit of 100 Mbit/s");
}

// Opening another site shows its rows only, on one chart, as the table does.
TEST_F(SiteResultsViewTest, ShowsTheRowsOfASiteOpenedAfterAnother) {
    Site other = session_.site();
    for (Recorder& recorder : other.recorders) {
        recorder.name = "east " + recorder.name;
    }
    // Groups refer to recorders by name, so they are renamed in step; otherwise they would point
    // at recorders the site no longer has.
    for (CameraGroup& group : other.groups) {
        group.recorder = "east " + group.recorder;
    }
    session_.reset(other);
    EXPECT_EQ(Cell(0, Column::Name), "east nvr-1");
    const QStringList rows = ChartRows();
    EXPECT_EQ(rows.filter("east nvr-").size(), 4);
    // Two bars for each of two recorders. Together with the count of the filtered rows, this shows
    // that no label of the earlier site is left.
    EXPECT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows.contains("east nvr-2 needs: ✗ short"));
    // One series and two axes, as for a single site: a view that added to its chart without
    // clearing it would have more after the second reset.
    EXPECT_EQ(chart_->chart()->series().size(), 1);
    EXPECT_EQ(chart_->chart()->axes().size(), 2);
}

TEST_F(SiteResultsViewTest, FollowsTheTargetAndAnEmptySite) {
    // Without a target there is nothing to keep to, so the retention check disappears and the
    // limit check stands alone.
    session_.setRetentionDays(std::nullopt);
    EXPECT_EQ(table_->model()->headerData(Column::Needed, Qt::Horizontal).toString(), "Needed");
    EXPECT_EQ(Cell(1, Column::Checks), "✓ Within its limit of 100 Mbit/s");
    EXPECT_TRUE(chart_->chart()->title().contains("a day"));

    session_.reset(Site{});
    EXPECT_EQ(table_->model()->rowCount(), 0);
    EXPECT_TRUE(totals_->text().contains("0 cameras"));
    // Looks at the series and not at ChartRows, which needs an axis that an empty chart may not
    // have.
    EXPECT_TRUE(chart_->chart()->series().isEmpty());
}

// The heading of what the recorders need names the target as soon as it changes, also when the
// table is scrolled sideways to it: what is painted there is the new text, not the old.
TEST_F(SiteResultsViewTest, RepaintsTheNeededHeadingWhenTheTargetChanges) {
    view_->resize(260, view_->height());
    QHeaderView* header = table_->horizontalHeader();
    table_->scrollTo(table_->model()->index(0, Column::DisksNeeded));
    QCoreApplication::processEvents();
    ASSERT_GT(header->offset(), 0);
    PaintedRegion painted(header->viewport());
    for (const int days : {90, 45}) {
        painted.region = QRegion();
        session_.setRetentionDays(days);
        QCoreApplication::processEvents();
        EXPECT_EQ(table_->model()->headerData(Column::Needed, Qt::Horizontal).toString(),
                  QString("Needed for %1 days").arg(days));
        const QRect shown(header->sectionViewportPosition(Column::Needed), 0,
                          header->sectionSize(Column::Needed), header->height());
        EXPECT_TRUE(painted.region.contains(shown)) << days;
    }
}

}  // namespace
}  // namespace morvane
