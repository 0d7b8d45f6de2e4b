#include "planning/offer_figures.h"

#include <gtest/gtest.h>

#include <string>

#include "planning/input_error.h"
#include "planning/money.h"
#include "planning/site_document.h"
#include "planning/site_figures.h"
#include "planning/site_reports.h"

namespace morvane {
namespace {

constexpr UInt128 kTB = 1'000'000'000'000;

// One camera measured at 8 Mbit/s writes 10^6 bytes a second: 2.592 TB over 30 days, 0.6048 TB
// over 7.
std::string SiteWith(
    const std::string& recorders, const std::string& keys = {},
    const std::string& groups = R"({"cameras": 1, "bitrate": 8, "recorder": "main"})") {
    return R"({"morvane_site": 1, )" + keys + R"("groups": [)" + groups + R"(], "recorders": [)" +
           recorders + "]}";
}

SiteFigures FiguresOf(const std::string& document) {
    return ComputeSiteFigures(ParseSiteDocument(document, "site.morvane"), UnitBase::Decimal);
}

std::optional<bool> CheckOf(const SiteFigures& figures, std::size_t recorder, SiteCheckKind kind) {
    for (const SiteCheck& check : figures.checks) {
        if (check.recorder == recorder && check.kind == kind) {
            return check.passed;
        }
    }
    return std::nullopt;
}

TEST(OfferFigures, BaysHoldTheDisksAndHotSparesOrNot) {
    const auto fits = [](int bays) {
        return CheckOf(FiguresOf(SiteWith(R"({"name": "main", "disk": "4TB", "disks": 4, "raid": 5,
            "hot_spares": 1, "bays": )" + std::to_string(bays) +
                                          "}")),
                       0, SiteCheckKind::DisksFitBays);
    };
    EXPECT_EQ(fits(4), false);
    EXPECT_EQ(fits(5), true);
    // Without bays there is nothing to check.
    EXPECT_EQ(CheckOf(FiguresOf(SiteWith(R"({"name": "main", "disk": "4TB"})")), 0,
                      SiteCheckKind::DisksFitBays),
              std::nullopt);
}

// RAID 1 keeps one disk's bytes however many mirror it: 2.592 TB over 30 days needs 3TB disks.
TEST(OfferFigures, TheSmallestDiskSizeThatKeepsTheTargetInTheBays) {
    const std::string mirror =
        R"({"name": "main", "disk": "1TB", "disks": 2, "raid": 1, "bays": 2})";
    const Site site = ParseSiteDocument(
        SiteWith(mirror, R"("retention_days": 30, "disk_sizes": ["3TB", "1TB", "2TB", "4TB"], )"),
        "site.morvane");
    const SiteFigures fitting = ComputeSiteFigures(site, UnitBase::Decimal);
    ASSERT_TRUE(fitting.offers[0].diskSizeFitting);
    EXPECT_EQ(fitting.offers[0].diskSizeFitting->diskBytes, 3 * kTB);
    EXPECT_EQ(fitting.offers[0].diskSizeFitting->diskText, "3TB");
    EXPECT_EQ(fitting.offers[0].diskSizeFitting->disks, 2);
    // No array of 1TB disks keeps it: no bays are enough.
    EXPECT_EQ(CheckOf(fitting, 0, SiteCheckKind::BaysKept), false);
    EXPECT_EQ(CheckOf(fitting, 0, SiteCheckKind::DisksFitBays), true);

    const SiteFigures none =
        FiguresOf(SiteWith(mirror, R"("retention_days": 30, "disk_sizes": ["1TB", "2TB"], )"));
    EXPECT_FALSE(none.offers[0].diskSizeFitting);
    std::string text;
    WriteSiteText(site, fitting, UnitBase::Decimal,
                  [&text](std::string_view part) { text += part; });
    EXPECT_NE(text.find("  with 3TB disks, 2 of its 2 bays keep 30 days\n"), std::string::npos)
        << text;
}

// 8 Mbit/s of the main recorder over 7 days is 0.6048 TB, over 30 days 2.592 TB.
TEST(OfferFigures, AFailoverCoversEveryOtherRecorderOrSaysWhyNot) {
    struct Case {
        std::string limit;
        std::string keys;
        bool bandwidth;
        bool storage;
    };
    const Case cases[] = {
        {"10", "", false, false},
        {"5", "", true, false},
        {"10", R"("failover_days": 30, )", false, true},
        {"5", R"("failover_days": 30, )", true, true},
    };
    for (const Case& c : cases) {
        const SiteFigures figures = FiguresOf(SiteWith(
            R"({"name": "main", "disk": "8TB"}, {"name": "spare", "disk": "1TB", "failover": true,
                "max_mbps": )" +
                c.limit + "}",
            c.keys));
        const RecorderOffer& offer = figures.offers[1];
        const bool covers = !c.bandwidth && !c.storage;
        EXPECT_EQ(CheckOf(figures, 1, SiteCheckKind::FailoverCovers), covers) << c.limit << c.keys;
        EXPECT_EQ(figures.checksPassed, covers);
        ASSERT_EQ(offer.failoverShortfalls.size(), covers ? 0U : 1U);
        if (!covers) {
            EXPECT_EQ(offer.failoverShortfalls[0].recorder, 0U);
            EXPECT_EQ(offer.failoverShortfalls[0].bandwidth, c.bandwidth);
            EXPECT_EQ(offer.failoverShortfalls[0].storage, c.storage);
        }
        EXPECT_EQ(figures.recorders[1].cameras, 0U);
    }
}

// Of many recorders it cannot take over, a failover recorder names those most beyond it and
// counts them all.
TEST(OfferFigures, AFailoverNamesTheWorstOfManyShortfallsAndCountsThemAll) {
    std::string recorders;
    std::string groups;
    for (int i = 0; i < 25; ++i) {
        const std::string name = "r" + std::to_string(i);
        recorders += R"({"name": ")" + name + R"(", "disk": "8TB"}, )";
        // r24 streams most; each stream is beyond the spare's 1 Mbit/s.
        groups += std::string(i == 0 ? "" : ", ") + R"({"cameras": 1, "bitrate": )" +
                  std::to_string(2 + i) + R"(, "recorder": ")" + name + R"("})";
    }
    const SiteFigures figures = FiguresOf(
        SiteWith(recorders + R"({"name": "spare", "disk": "8TB", "failover": true, "max_mbps": 1})",
                 {}, groups));
    const RecorderOffer& spare = figures.offers[25];
    EXPECT_EQ(spare.shortOnBandwidth, 25U);
    EXPECT_EQ(spare.shortOnStorage, 0U);
    ASSERT_EQ(spare.failoverShortfalls.size(), kMostShortfallsNamed);
    // The twenty that stream most, r5 to r24, in the site's order.
    EXPECT_EQ(spare.failoverShortfalls.front().recorder, 5U);
    EXPECT_EQ(spare.failoverShortfalls.back().recorder, 24U);
    EXPECT_EQ(CheckOf(figures, 25, SiteCheckKind::FailoverCovers), false);
}

TEST(OfferFigures, RebuildTimeAndRedundancyLeftPerLevel) {
    struct Case {
        std::string array;
        std::optional<std::uint64_t> seconds;
        std::optional<int> left;
    };
    const Case cases[] = {
        {R"("disk": "8TB", "disks": 3, "raid": 1)", 80'000, 1},
        {R"("disk": "8TB", "disks": 2, "raid": 1)", 80'000, 0},
        {R"("disk": "8TB", "disks": 4, "raid": 5)", 80'000, 0},
        {R"("disk": "8TB", "disks": 4, "raid": 6)", 80'000, 1},
        {R"("disk": "8TB", "disks": 4, "raid": 10)", 80'000, 0},
        {R"("disk": "8TB", "disks": 4, "raid": 0)", std::nullopt, std::nullopt},
        {R"("disk": "8TB")", std::nullopt, std::nullopt},
        // 10^12 bytes at 7 MB/s: 142857.14 seconds, rounded up.
        {R"("disk": "1TB", "disks": 3, "raid": 5, "rebuild_mb_per_s": 7)", 142'858, 0},
    };
    for (const Case& c : cases) {
        const RecorderOffer offer =
            FiguresOf(SiteWith(R"({"name": "main", )" + c.array + "}")).offers[0];
        EXPECT_EQ(offer.rebuildSeconds, c.seconds) << c.array;
        EXPECT_EQ(offer.redundancyLeftWhileRebuilding, c.left) << c.array;
    }
}

TEST(OfferFigures, CostsWithAndWithoutPrices) {
    // 4 disks and a spare at 120.50 in a box of 1500; the target needs 2.592 TB, which RAID 5's
    // fewest, 3 disks of 4TB, hold: with the spare 4 bays.
    const std::string priced = R"({"name": "main", "disk": "4TB", "disks": 4, "raid": 5,
        "hot_spares": 1, "price": 1500, "disk_price": 120.50})";
    const std::string groups = R"({"cameras": 1, "bitrate": 8, "recorder": "main"},
        {"cameras": 2, "bitrate": 8, "recorder": "other"})";
    const std::string other =
        R"({"name": "other", "disk": "8TB", "price": "999.99", "disk_price": 0})";
    const SiteFigures figures =
        FiguresOf(SiteWith(priced + "," + other, R"("retention_days": 30, )", groups));
    EXPECT_EQ(figures.offers[0].costCents, UInt128{210'250});
    EXPECT_EQ(figures.recorders[0].target->baysNeeded, 4);
    EXPECT_EQ(figures.offers[0].costNeededCents, UInt128{198'200});
    EXPECT_EQ(figures.offers[1].costCents, UInt128{99'999});
    EXPECT_EQ(figures.offerTotal.costCents, UInt128{310'249});
    EXPECT_EQ(figures.offerTotal.costNeededCents, UInt128{298'199});
    // 2981.99 over 3 cameras is 993.9966..., rounded to 994.00.
    EXPECT_EQ(figures.offerTotal.costPerCameraCents, UInt128{99'400});

    // A missing price leaves the recorder's cost, and the site's, unknown.
    const SiteFigures unpriced = FiguresOf(
        SiteWith(R"({"name": "main", "disk": "4TB", "price": 1500}, )" + other, {}, groups));
    EXPECT_FALSE(unpriced.offers[0].costCents);
    EXPECT_TRUE(unpriced.offers[1].costCents);
    EXPECT_FALSE(unpriced.offerTotal.costCents);
    EXPECT_FALSE(unpriced.offerTotal.costPerCameraCents);
}

TEST(Money, ReadExactlyAndWrittenWithTwoDecimals) {
    EXPECT_EQ(ParseMoney("price", "12345.5"), 1'234'550U);
    EXPECT_EQ(ParseMoney("price", "0"), 0U);
    EXPECT_EQ(ParseMoney("price", "1000000000.00"), kMaxPriceCents);
    for (const char* refused : {"1.234", "-1", "1000000000.01", "1e3", ".5", "5.", "", "1,5"}) {
        EXPECT_THROW(ParseMoney("price", refused), ValueRefusal) << refused;
    }
    EXPECT_EQ(MoneyText(1'234'550), "12345.50");
    EXPECT_EQ(MoneyText(7), "0.07");
    // Half a cent rounds up.
    EXPECT_EQ(MoneyQuotient(1, 2), 1U);
    EXPECT_EQ(MoneyQuotient(100, 3), 33U);
    EXPECT_EQ(MoneyQuotient(200, 3), 67U);
}

}  // namespace
}  // namespace morvane
