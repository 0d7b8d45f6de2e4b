/*
 * Feeds a model that shows computed recorder figures as table text and compares its cells, headers
 * and one extra role with literal strings. A test alters the fixture's site first and then calls
 * Show, because the model is given a site, figures and units together and the tests expect nothing
 * of it until that call. Cell and Header read through the ordinary Qt model interface, so they see
 * what a view would see. A model tester watches the same model during each test.
 */
#include "planner/recorder_results_model.h"

#include <gtest/gtest.h>

#include "model_check.h"
#include "planning/site_document.h"

namespace morvane {
namespace {

using Column = RecorderResultsModel::Column;

std::string Cell(const RecorderResultsModel& model, int row, int column) {
    return model.index(row, column).data().toString().toStdString();
}

std::string Header(const RecorderResultsModel& model, int column) {
    return model.headerData(column, Qt::Horizontal).toString().toStdString();
}

class RecorderResultsModelTest : public ::testing::Test {
protected:
    // One units value goes both to the computation and to the model, so the disk counts and the
    // text come from the same base.
    void Show(UnitBase units) { model_.setResults(site_, ComputeSiteFigures(site_, units), units); }

    Site site_ = ReadSiteDocument(MORVANE_PLANNER_FIXTURES "two_recorders.morvane");
    RecorderResultsModel model_;
    // Declared after model_, so it is built later and destroyed first. In Fatal mode a broken
    // model rule ends the whole test program instead of failing one expectation.
    QAbstractItemModelTester tester_{&model_,
                                     QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(RecorderResultsModelTest, ShowsEachRecordersFiguresAndChecksInWords) {
    Show(UnitBase::Decimal);
    ASSERT_EQ(model_.rowCount(), 2);
    const std::vector<std::string> nvr1 = {"nvr-1",
                                           "✓ Keeps 30 days\n✓ Within its limit of 200 Mbit/s",
                                           "12",
                                           "51.81",
                                           "32.00 TB (30.40 TB for recordings)",
                                           "65 d 22 h",
                                           "13.83 TB",
                                           "4 (5 bays)"};
    // The expected list is indexed by column number, so it needs one entry per column, in column
    // order.
    for (int column = 0; column < RecorderResultsModel::kColumnCount; ++column) {
        EXPECT_EQ(Cell(model_, 0, column), nvr1[static_cast<std::size_t>(column)]);
    }
    EXPECT_EQ(Cell(model_, 1, Column::Capacity), "12.00 TB");
    EXPECT_EQ(Cell(model_, 1, Column::Checks),
              "✗ Short by 2 disks\n✓ Within its limit of 100 Mbit/s");
    EXPECT_EQ(Header(model_, Column::Needed), "Needed for 30 days");
    // Colour only adds to the words, check by check: a passed one beside a failed one is no
    // failure.
    const auto passed = [this](int row) {
        return model_.index(row, Column::Checks)
            .data(RecorderResultsModel::CheckPassedRole)
            .toList();
    };
    // One bool per line of the Checks text, in the same order: row 1 has a failed disk line and
    // then a passed bandwidth line.
    EXPECT_EQ(passed(0), QVariantList({true, true}));
    EXPECT_EQ(passed(1), QVariantList({false, true}));
}

// A failover recorder says so beside its name, and its checks say what it cannot take over.
TEST_F(RecorderResultsModelTest, MarksAFailoverRecorderAndSaysWhatItCannotTakeOver) {
    site_ = ReadSiteDocument(MORVANE_PLANNER_FIXTURES "offer.morvane");
    site_.recorders[2].maxKbps = 20'000;  // the others take in 32 Mbit/s each
    site_.recorders[2].bays = 3;
    Show(UnitBase::Binary);
    ASSERT_EQ(model_.rowCount(), 3);
    EXPECT_EQ(Cell(model_, 2, Column::Name), "spare (failover recorder)");
    EXPECT_EQ(Cell(model_, 2, Column::Checks),
              "✓ Records nothing: no camera group records on it\n✓ Within its limit of 20 "
              "Mbit/s\n✗ Its 4 disks do not fit its 3 bays\n✓ The target needs 3 of its 3 "
              "bays\n✗ Cannot take over: bandwidth main, second; storage -");
    EXPECT_EQ(Cell(model_, 0, Column::Checks),
              "✓ Keeps 30 days\n✓ Its 5 disks fit its 8 bays\n✓ The target needs 5 of its 8 bays");
}

TEST_F(RecorderResultsModelTest, HeadroomShowsTheWorstBesideTheTypical) {
    site_.headroomPercent = 20;
    Show(UnitBase::Decimal);
    // nvr-1's 13.83 TB of need and 51.81 Mbit/s, and 120 % of them.
    EXPECT_EQ(Cell(model_, 0, Column::Needed), "13.83 TB, 16.59 TB with 20 % headroom");
    EXPECT_EQ(Cell(model_, 0, Column::Incoming), "51.81, 62.17 with 20 % headroom");
    // More data shortens retention, so headroom divides here: 65 d 22 h is 1582 h, and 1582 / 1.2
    // is about 1318 h, or 54 d 22 h.
    EXPECT_EQ(Cell(model_, 0, Column::Retention), "65 d 22 h, 54 d 22 h with 20 % headroom");
}

TEST_F(RecorderResultsModelTest, FollowsTheTargetAndTheUnits) {
    Show(UnitBase::Decimal);
    // Without a target there is nothing to need, so the header loses its days, two cells go blank
    // and the retention check disappears, leaving the bandwidth line alone.
    site_.retentionDays.reset();
    site_.recorders[1].maxKbps = 90'000;
    Show(UnitBase::Binary);
    EXPECT_EQ(Header(model_, Column::Needed), "Needed");
    EXPECT_EQ(Cell(model_, 1, Column::Needed), "");
    EXPECT_EQ(Cell(model_, 1, Column::DisksNeeded), "");
    // The same 12.00 TB in binary units: 12 × 10^12 / 2^40 is about 10.91.
    EXPECT_EQ(Cell(model_, 1, Column::Capacity), "10.91 TiB");
    EXPECT_EQ(Cell(model_, 1, Column::Checks), "✗ Over its limit of 90 Mbit/s");

    site_.recorders.clear();
    site_.groups.resize(1);
    Show(UnitBase::Binary);
    EXPECT_EQ(model_.rowCount(), 0);
}

TEST_F(RecorderResultsModelTest, SaysWhenNoArrayOfTheDisksKeepsTheTarget) {
    // A thousand disks of 1 GB hold 1 TB at most, far below the 12.00 TB that already falls short,
    // so the search for a large enough array ends at its limit.
    site_.recorders[1].array.diskBytes = 1'000'000'000;
    site_.recorders[1].diskText = "1GB";
    Show(UnitBase::Decimal);
    EXPECT_EQ(Cell(model_, 1, Column::DisksNeeded), "More than 1000");
    EXPECT_EQ(Cell(model_, 1, Column::Checks),
              "✗ Short: no array of up to 1000 such disks keeps it\n"
              "✓ Within its limit of 100 Mbit/s");
}

// A recorder that no group records on keeps no days of anything: it says so.
TEST_F(RecorderResultsModelTest, SaysARecorderWithoutGroupsRecordsNothing) {
    site_.recorders.push_back(site_.recorders[1]);
    site_.recorders.back().name = "spare";
    Show(UnitBase::Decimal);
    ASSERT_EQ(model_.rowCount(), 3);
    EXPECT_EQ(Cell(model_, 2, Column::Checks),
              "✓ Records nothing: no camera group records on it\n"
              "✓ Within its limit of 100 Mbit/s");
    // rfind from position 0 can match at the start alone, which makes this a prefix test.
    EXPECT_EQ(Cell(model_, 0, Column::Checks).rfind("✓ Keeps 30 days", 0), 0u);
}

}  // namespace
}  // namespace morvane
