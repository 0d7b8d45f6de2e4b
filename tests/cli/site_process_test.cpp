/*
 * Runs the estimator as a separate process on sites, plans and options, and compares its status,
 * output and error text with figures worked out here. The fixture writes the input into its
 * folder, passes the path to RunEstimator and, for most figures, parses the JSON report. Expected
 * storage and retention come from integer helpers in 128 bits or from literals worked out beside
 * them, so the program is not measured by its own arithmetic. Status 0 means that the checks
 * passed, 1 that a report was given but a check failed, 2 that the input was refused, and 3 that
 * the site could not be written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "estimator_process.h"
#include "temp_folder.h"

namespace {

using morvane::testing::ProcessResult;
using morvane::testing::RunEstimator;
using Json = nlohmann::json;

// 64 bits are too few for the search in Retention: its first middle is 2^39 seconds, and 4,564,000
// × 12 × 2^39 is about 3.0 × 10^19, past the 1.8 × 10^19 an unsigned 64-bit number holds.
// __extension__ keeps pedantic builds from complaining about the non-standard type.
__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kDay = 86'400;

// Two recorders, a 30-day target and a measured bit rate with audio. The entrances' 1080P Good
// at 25 fps is the table's 4096 kbit/s of 1024 bits: 512 KB a second.
constexpr char kSiteDocument[] = R"({
  "morvane_site": 1,
  "name": "North campus",
  "retention_days": 30,
  "groups": [
    {"name": "Entrances", "cameras": 8, "resolution": "1080P", "quality": "Good", "fps": 25, "recorder": "nvr-1"},
    {"name": "Warehouse", "cameras": 4, "bitrate": 4.5, "audio": 64, "hours_per_day": 12, "recorder": "nvr-2"}
  ],
  "recorders": [
    {"name": "nvr-1", "disk": "8TB", "disks": 6, "raid": 6, "hot_spares": 1, "reserve": 5, "max_mbps": 200},
    {"name": "nvr-2", "disk": "4TB", "disks": 4, "raid": 5, "max_mbps": 10}
  ]
}
)";

// The entrances: 8 cameras writing 512 KB a second, all day.
Wide EntrancesKilobytes(std::uint64_t seconds) {
    // Wide comes first so that the whole product is computed in 128 bits. The rate is a whole 4096
    // KB a second, so nothing is rounded: a day gives 353,894,400 KB.
    return Wide{8} * 512 * seconds;
}

// The warehouse: 4 cameras streaming 4,564,000 bits a second (the measured 4.5 Mbit/s and 64
// kbit/s of audio), half the day, each rounded up once to a whole kilobyte of 1024 bytes.
Wide WarehouseKilobytes(std::uint64_t seconds) {
    // The 12 recorded hours multiply here and the 24 hours of the day divide in the next line, so
    // a single division does all the rounding.
    const Wide bits = Wide{4'564'000} * seconds * 12;
    const Wide perKilobyteAllDay = Wide{8} * 1024 * 24;
    // Adding the divisor less one rounds up, and this happens per camera before the factor 4. For
    // one day a camera writes 24,067,968.75 KB, rounded to 24,067,969, so four give 96,271,876;
    // rounding the sum instead would give 96,271,875.
    return 4 * ((bits + perKilobyteAllDay - 1) / perKilobyteAllDay);
}

// The last whole second whose kilobytes stay within the capacity's whole kilobytes.
template <typename Kilobytes>
std::uint64_t Retention(Kilobytes kilobytes, Wide capacityBytes) {
    // The search keeps two bounds: the kilobytes of `within` seconds fit, those of `beyond`
    // seconds do not. Zero seconds write nothing, so the lower bound holds from the start; the
    // upper one needs a capacity that fills in under 2^40 seconds. The kilobytes must never fall
    // as seconds grow.
    std::uint64_t within = 0;
    std::uint64_t beyond = 1ull << 40;
    while (beyond - within > 1) {
        // The conditional below yields the bound itself, not its value, so the assignment moves
        // whichever one the middle replaces. The capacity is cut down to whole kilobytes first, so
        // a last partial kilobyte counts for nothing.
        const std::uint64_t middle = within + (beyond - within) / 2;
        (kilobytes(middle) <= capacityBytes / 1024 ? within : beyond) = middle;
    }
    // The bounds are now one second apart. For nvr-1, 30.4 TB are 29,687,500,000 KB, which at 4096
    // KB a second last 7,247,924.8 seconds, so 7,247,924 is returned.
    return within;
}

// A null or a string makes get throw, which fails the test instead of comparing some default
// number.
std::uint64_t AsUnsigned(const Json& value) {
    return value.get<std::uint64_t>();
}

// Bytes in the JSON report, which may pass 64 bits, compared as their digits.
std::string Digits(Wide value) {
    // Neither streams nor the JSON library take a 128-bit integer, so the text is built by hand.
    // The remainder gives the last digit first, hence the insertion at the front.
    std::string digits;
    // The body runs before the test, so zero gives "0" and not an empty string.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// GoogleTest makes a new fixture object for each test, so a test can't rely on files that another
// one wrote.
class Sites : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& content) const {
        return folder_.Write(name, content);
    }

    // The caller names the status it expects, because a report with a failed check is still
    // complete JSON and worth reading. EXPECT is used since ASSERT can't stand in a function that
    // returns a value; output that is no JSON then makes parse throw, which fails the test too.
    Json Report(const std::vector<std::string>& arguments, int status) const {
        std::vector<std::string> all = arguments;
        all.push_back("--json");
        const ProcessResult result = RunEstimator(all);
        EXPECT_EQ(result.status, status) << result.err;
        return Json::parse(result.out);
    }

    // Tests append file names straight to its Path(), so they count on that path ending in a
    // separator.
    morvane::testing::TempFolder folder_;
};

TEST_F(Sites, TwoRecordersGiveRetentionDisksNeededAndChecksAsWorkedOut) {
    // Status 1 is expected although nvr-1 keeps all its checks: nvr-2 passes its bandwidth limit,
    // and one failed check is enough.
    const Json report = Report({"--site", Write("north.morvane", kSiteDocument)}, 1);
    const Json& first = report["recorders"][0];
    const Json& second = report["recorders"][1];

    // nvr-1: RAID 6 of 6 disks of 8 TB keeps 4 disks' worth; 5 % is kept free.
    const Wide usable = Wide{4} * 8'000'000'000'000;
    // Multiplying before dividing keeps the percentage exact in integers: 32 TB × 95 / 100 is 30.4
    // TB.
    const Wide recording = usable * 95 / 100;
    // 4096 KB × 2,592,000 seconds × 1024 is 10,871,635,968,000 bytes, well inside the 30.4 TB, so
    // the target is kept.
    const Wide needed = EntrancesKilobytes(30 * kDay) * 1024;
    EXPECT_EQ(first["usable_bytes"].dump(), Digits(usable));
    EXPECT_EQ(first["recording_bytes"].dump(), Digits(recording));
    EXPECT_EQ(AsUnsigned(first["retention_seconds"]), Retention(EntrancesKilobytes, recording));
    EXPECT_EQ(first["needed_bytes"].dump(), Digits(needed));
    EXPECT_EQ(first["target_kept"], true);
    // The fewest disks whose two fewer data disks, less the reserve, hold what is needed.
    int disks = 4;
    // The search starts at 4 disks, the fewest used for RAID 6. Two data disks less 5 % hold 15.2
    // TB, more than the 10.87 TB needed, so with this site the loop ends at once and 4 is
    // expected. Raising the cameras or the days would make it count on.
    while (Wide(disks - 2) * 8'000'000'000'000 * 95 / 100 < needed) {
        ++disks;
    }
    EXPECT_EQ(first["disks_needed"], disks);
    // The hot spare takes a bay but adds no capacity, so 4 disks need 5 bays.
    EXPECT_EQ(first["bays_needed"], disks + 1);
    EXPECT_EQ(first["bandwidth_kept"], true);

    // nvr-2: RAID 5 of 4 disks of 4 TB keeps 3; 4 cameras of 4.564 Mbit/s pass its 10 Mbit/s.
    const Wide secondUsable = Wide{3} * 4'000'000'000'000;
    // No reserve is given for nvr-2, so the search below gets the full 12 TB.
    EXPECT_EQ(second["usable_bytes"].dump(), Digits(secondUsable));
    EXPECT_EQ(AsUnsigned(second["retention_seconds"]), Retention(WarehouseKilobytes, secondUsable));
    EXPECT_EQ(second["needed_bytes"].dump(), Digits(WarehouseKilobytes(30 * kDay) * 1024));
    // 4 × 4.564 is 18.256, reported with two decimals. The 12 hours a day halve the storage but
    // not the bandwidth, which counts the streams while they run.
    EXPECT_EQ(second["megabits_per_second_total"].dump(), "18.26");
    EXPECT_EQ(second["bandwidth_kept"], false);

    EXPECT_EQ(report["checks_passed"], false);
    EXPECT_EQ(report["total"]["kilobytes"].dump(),
              Digits(EntrancesKilobytes(30 * kDay) + WarehouseKilobytes(30 * kDay)));
}

// One camera at 8 Mbit/s writes 10^6 bytes a second: 2.592 TB in 30 days. Its recorder's 4TB
// disks in RAID 5 need three (8 TB), which with the spare fill 4 of its 3 bays; 6TB disks would
// need the level's fewest too. The failover recorder's 1 TB holds 0.6048 TB of 7 days.
TEST_F(Sites, AnOfferGivesBaysFittingFailoverRebuildAndCosts) {
    const std::string site = R"({"morvane_site": 1, "retention_days": 30, "currency": "EUR",
      "disk_sizes": ["1TB", "2TB"], "customer": "ACME",
      "groups": [{"cameras": 1, "bitrate": 8, "recorder": "main"}],
      "recorders": [
        {"name": "main", "disk": "4TB", "disks": 3, "raid": 5, "hot_spares": 1, "bays": 3,
         "price": 1000, "disk_price": 99.99},
        {"name": "spare", "disk": "1TB", "failover": true, "max_mbps": 10}]})";
    const std::string path = Write("offer.morvane", site);
    // The retention is kept, but 4 disks in 3 bays fail two checks, hence status 1.
    const Json report = Report({"--site", path}, 1);
    const Json& main = report["recorders"][0];
    EXPECT_EQ(main["bays"], 3);
    // A 4 TB disk in 40,000 seconds is 100 MB a second. The site names no rebuild rate, so this
    // pins the one the estimator takes by itself.
    EXPECT_EQ(main["rebuild_seconds"], 40'000);
    // RAID 5 survives the loss of one disk, so during a rebuild no further one may fail.
    EXPECT_EQ(main["redundancy_left_while_rebuilding"], 0);
    // 1000 + 4 × 99.99: the spare is paid for like the three others. The amount is a string, so
    // its decimals are compared exactly.
    EXPECT_EQ(main["cost"], "1399.96");
    // The design that keeps the target also has three disks and the spare, so it costs the same.
    EXPECT_EQ(main["cost_needed"], "1399.96");
    // Two 2TB disks of RAID 5 are below its fewest; three hold 4 TB but take 4 bays with the
    // spare: no size fits.
    EXPECT_TRUE(main["disk_size_fitting"].is_null());
    const Json& spare = report["recorders"][1];
    EXPECT_EQ(spare["failover"], true);
    // An empty list means that no recorder is left without cover: main's 8 Mbit/s stay under the
    // spare's 10, and its 7 days fit the 1 TB.
    EXPECT_EQ(spare["failover_not_covered"], Json::array());
    // The spare has no prices, so its cost is null. The total is null as well instead of a sum
    // that leaves a recorder out.
    EXPECT_TRUE(spare["cost"].is_null());
    EXPECT_TRUE(report["total"]["cost"].is_null());
    EXPECT_EQ(report["customer"], "ACME");
    // Array comparison depends on order, so this fixes the order of the checks as well as their
    // results. Main sets no max_mbps and therefore has no bandwidth entry.
    const Json expectedChecks = Json::parse(R"([
        {"recorder": "main", "check": "retention_kept", "passed": true},
        {"recorder": "main", "check": "disks_fit_bays", "passed": false},
        {"recorder": "main", "check": "bays_kept", "passed": false},
        {"recorder": "spare", "check": "retention_kept", "passed": true},
        {"recorder": "spare", "check": "bandwidth_within_limit", "passed": true},
        {"recorder": "spare", "check": "failover_covers", "passed": true}])");
    EXPECT_EQ(report["checks"], expectedChecks);

    const ProcessResult text = RunEstimator({"--site", path});
    EXPECT_EQ(text.status, 1);
    // Each text is looked for on its own, so their order in the report is not tested. The leading
    // spaces and the line end are part of what must match.
    for (const char* line : {"customer: ACME\n", "  bays: 4 of 3 (too few bays for its disks)\n",
                             "  no disk size of the site keeps 30 days in its 3 bays\n",
                             "  cost: 1399.96 EUR; the design that keeps the target: 1399.96 EUR\n",
                             "recorder spare (failover): 0 cameras",
                             "  failover: takes over any other recorder for 7 days\n"}) {
        EXPECT_NE(text.out.find(line), std::string::npos) << line << "\n" << text.out;
    }
}

// A site's report shows the units the planner saved it in; --si still asks for decimal ones.
TEST_F(Sites, TheReportFollowsTheUnitsTheSiteNames) {
    // The units are passed with their JSON quotes, since the text goes into the document as it
    // stands.
    const auto withUnits = [this](const std::string& units) {
        std::string document = kSiteDocument;
        const std::string target = "\"retention_days\": 30,";
        // The insertion point is counted from where the target text is found, so that text must
        // stay in kSiteDocument letter for letter.
        document.insert(document.find(target) + target.size(), "\n  \"units\": " + units + ",");
        return Write("units.morvane", document);
    };
    const auto text = [](const std::vector<std::string>& arguments) {
        const ProcessResult result = RunEstimator(arguments);
        EXPECT_EQ(result.status, 1) << result.err;
        return result.out;
    };
    const std::string plain = Write("north.morvane", kSiteDocument);
    const std::string binary = text({"--site", plain});
    const std::string decimal = text({"--site", plain, "--si"});
    // If both forms were equal, the three comparisons below would pass whatever the units did.
    ASSERT_NE(binary, decimal);
    EXPECT_EQ(text({"--site", withUnits("\"decimal\"")}), decimal);
    EXPECT_EQ(text({"--site", withUnits("\"binary\"")}), binary);
    // The option wins over the units saved in the site.
    EXPECT_EQ(text({"--site", withUnits("\"binary\""), "--si"}), decimal);
}

TEST_F(Sites, DisksNeededStopAtTheExactBoundary) {
    // One 1080P camera for 1 day writes 44,236,800 KB: 45,298,483,200 bytes, which RAID 5 of 3
    // disks of half that size holds exactly. A byte less on each disk needs a fourth disk.
    const std::string exact = "22649241600B";
    // Two data disks now hold 45,298,483,198 bytes, two fewer than the day needs.
    const std::string shortByOne = "22649241599B";
    // A target the 3 disks do not keep fails its check: status 1.
    const auto disksNeeded = [this](const std::string& disk, int status) {
        const std::string site =
            R"({"morvane_site": 1, "retention_days": 1, "groups": [{"cameras": 1, "resolution": "1080P", "quality": "Good", "fps": 25}], "recorders": [{"name": "r", "disk": ")" +
            disk + R"(", "disks": 3, "raid": 5}]})";
        // The lambda returns by value, so the recorder is copied out before the temporary report
        // it belongs to is destroyed.
        return Report({"--site", Write("boundary.morvane", site)}, status)["recorders"][0];
    };
    EXPECT_EQ(disksNeeded(exact, 0)["disks_needed"], 3);
    EXPECT_EQ(disksNeeded(exact, 0)["retention_seconds"], kDay);
    EXPECT_EQ(disksNeeded(shortByOne, 1)["disks_needed"], 4);
    // The two missing bytes leave 44,236,799 whole kilobytes. At 512 KB a second that is just
    // short of 86,400 seconds, so the last whole second is one less.
    EXPECT_EQ(disksNeeded(shortByOne, 1)["retention_seconds"], kDay - 1);
}

TEST_F(Sites, CsvGivesTheJsonFiguresOneLineEach) {
    const std::string site = Write("north.morvane", kSiteDocument);
    const Json report = Report({"--site", site}, 1);
    const ProcessResult csv = RunEstimator({"--site", site, "--csv"});
    ASSERT_EQ(csv.status, 1) << csv.err;
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(csv.out);
    // The split is at plain commas, without regard to quotes, so names in the site must not
    // contain any. An empty cell at the end of a line is not added, which leaves such a row
    // shorter than the header.
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string>& row = rows.emplace_back();
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) {
            row.push_back(cell);
        }
    }
    // ASSERT, because the lines below index up to rows[5].
    ASSERT_EQ(rows.size(), 6u);  // the header, two groups, two recorders, the total
    const std::vector<std::string>& header = rows[0];
    // Cells are found by column name, so a new column doesn't break the test. A column the header
    // lacks gives an index past the row, and like a dropped last cell it reads as an empty string.
    const auto cell = [&header](const std::vector<std::string>& row, const std::string& column) {
        const auto found = std::ranges::find(header, column);
        const auto index = static_cast<std::size_t>(found - header.begin());
        return index < row.size() ? row[index] : std::string();
    };
    EXPECT_EQ(header[0], "kind");
    EXPECT_EQ(cell(rows[1], "kind"), "group");
    EXPECT_EQ(cell(rows[2], "bitrate"), "4.5");
    // dump() gives the number as JSON writes it, so both forms must agree digit for digit.
    EXPECT_EQ(cell(rows[2], "kilobytes"), report["groups"][1]["kilobytes"].dump());
    EXPECT_EQ(cell(rows[3], "kind"), "recorder");
    EXPECT_EQ(cell(rows[3], "disks_needed"), report["recorders"][0]["disks_needed"].dump());
    EXPECT_EQ(cell(rows[4], "bandwidth_kept"), "false");
    EXPECT_EQ(cell(rows[5], "kind"), "total");
    EXPECT_EQ(cell(rows[5], "kilobytes"), report["total"]["kilobytes"].dump());
}

// The whole site's figure over its target, as JSON and CSV give it, is the one its table shows.
TEST_F(Sites, TheTotalOverTheTargetIsTheTablesInEveryForm) {
    const std::string site = Write("two.morvane", R"({"morvane_site": 1, "groups": [
        {"cameras": 2, "resolution": 3, "quality": 1, "fps": 10},
        {"name": "measured", "cameras": 1, "bitrate": "0.5"}]})");
    for (const std::string days : {"1", "30"}) {
        const ProcessResult table = RunEstimator({"--site", site, "--retention-days", days});
        ASSERT_EQ(table.status, 0) << table.err;
        // The line break in the search ties the match to the start of a line. The text runs to the
        // end of the output, so the check below also requires the total to be the last line.
        const std::string totalLine = table.out.substr(table.out.find("\ntotal"));
        const Json total = Report({"--site", site, "--retention-days", days}, 0)["total"];
        // The value is a string in the JSON, already rounded for display, and can be compared with
        // the table without formatting it again.
        const std::string value = total["value"].get<std::string>();
        const std::string unit = total["unit"].get<std::string>();
        EXPECT_TRUE(totalLine.ends_with(" " + value + " " + unit + "\n")) << totalLine;
        const ProcessResult csv = RunEstimator({"--site", site, "--retention-days", days, "--csv"});
        const std::string csvTotal = csv.out.substr(csv.out.find("\ntotal,"));
        // The commas around the cells make them match whole: value, unit and 1024 must stand side
        // by side in this order.
        EXPECT_NE(csvTotal.find("," + value + "," + unit + ",1024,"), std::string::npos)
            << csvTotal;
    }
}

TEST_F(Sites, ListGivesTheRangesOfSites) {
    const std::string list = RunEstimator({"--list"}).out;
    EXPECT_NE(list.find("Audio in kbit/s (--audio): 0 to 1024\n"), std::string::npos);
    EXPECT_NE(list.find("Target retention in days (--retention-days): 1 to 3650\n"),
              std::string::npos);
    EXPECT_NE(list.find("A site's offer: bays 1 to 1000, rebuild_mb_per_s 1 to 10000, price and "
                        "disk_price 0 to 1000000000 with up to two decimals, failover_days 1 to "
                        "365\n"),
              std::string::npos);
    // The same limits are read as numbers here, so the text list and the JSON list can't drift
    // apart unnoticed.
    const Json json = Json::parse(RunEstimator({"--list", "--json"}).out);
    EXPECT_EQ(json["reserve"]["max"], 50);
    EXPECT_EQ(json["bitrate"]["max"], 1000);
    EXPECT_EQ(json["bays"]["max"], 1000);
    EXPECT_EQ(json["failover_days"]["max"], 365);
}

TEST_F(Sites, RetentionDaysAskWhatALongerTargetNeeds) {
    const std::string site = Write("north.morvane", kSiteDocument);
    // The option replaces the 30 days in the site. Nvr-1 now needs 21.74 TB and still keeps its
    // target; status 1 comes from nvr-2, whose bandwidth limit doesn't depend on the days.
    const Json sixty = Report({"--site", site, "--retention-days", "60"}, 1);
    EXPECT_EQ(sixty["retention_days"], 60);
    EXPECT_EQ(sixty["recorders"][0]["needed_bytes"].dump(),
              Digits(EntrancesKilobytes(60 * kDay) * 1024));
}

TEST_F(Sites, AWrittenSiteReportsWhatItsCommandLineDid) {
    const std::string plan = Write("site.csv",
                                   "name,cameras,resolution,quality,fps,codec,motion\n"
                                   "Entrances,8,1080P,Good,25,H264,100\n"
                                   "Car park,12,4K,General,15,H265+,40\n");
    const std::string site = folder_.Path() + "site.morvane";
    const std::vector<std::string> disks = {"--disk", "8TB", "--disks", "6", "--raid", "6"};
    // --days becomes the retention target of the written site, and the disk options become its one
    // recorder.
    std::vector<std::string> write = {"--plan", plan, "--days", "30", "--write-site", site};
    write.insert(write.end(), disks.begin(), disks.end());
    const ProcessResult written = RunEstimator(write);
    ASSERT_EQ(written.status, 0) << written.err;
    // A site saved to a file prints nothing, which keeps standard output free for the "-" form
    // tested below.
    EXPECT_EQ(written.out, "");

    std::vector<std::string> retention = {"--plan", plan};
    retention.insert(retention.end(), disks.begin(), disks.end());
    // Two runs of the plan are needed for comparison: with disks it tells the retention, with days
    // the storage. The site's report gives both at once.
    const Json planned = Report(retention, 0);
    const Json storage = Report({"--plan", plan, "--days", "30"}, 0);
    const Json reported = Report({"--site", site}, 0);
    EXPECT_EQ(reported["retention_days"], 30);
    EXPECT_EQ(reported["total"]["kilobytes"], storage["total"]["kilobytes"]);
    EXPECT_EQ(reported["recorders"][0]["usable_bytes"], planned["disk"]["usable_bytes"]);
    EXPECT_EQ(reported["recorders"][0]["retention_seconds"], planned["disk"]["retention_seconds"]);

    // To standard output, the same document.
    std::vector<std::string> toOutput = write;
    // Only the path changes to "-"; the other arguments stay the same, so the two documents must
    // be equal byte for byte.
    std::ranges::replace(toOutput, site, std::string("-"));
    std::ifstream file(site);
    std::stringstream saved;
    saved << file.rdbuf();
    EXPECT_EQ(RunEstimator(toOutput).out, saved.str());
}

TEST_F(Sites, PlansAndOptionsTakeAMeasuredRateAndAudio) {
    // 4.5 Mbit/s for a day: 388,800,000,000 bits, 47,460,937.5 KB, rounded up once.
    const Json option = Report({"--bitrate", "4.5", "--days", "1"}, 0);
    EXPECT_EQ(AsUnsigned(option["kilobytes"]), 47'460'938u);
    EXPECT_EQ(option["megabits_per_second"], 4.5);
    // A measured rate takes the place of the table's, so there is no table figure to report.
    EXPECT_TRUE(option["kilobits_per_second"].is_null());
    EXPECT_EQ(option["selection"]["bitrate"], 4.5);

    // Two cameras with 64 kbit/s of audio on 12 hours a day, beside a group of the table's.
    const std::string plan = Write("measured.csv",
                                   "name;cameras;bitrate;audio;hours_per_day\n"
                                   "Yard;2;4.5;64;12\n"
                                   "Gate;1;;;\n");
    const Json report = Report({"--plan", plan, "--days", "30"}, 0);
    // WarehouseKilobytes rounds per camera and then multiplies by 4, so half of it is exactly two
    // cameras of the same rate, audio and hours.
    EXPECT_EQ(report["groups"][0]["kilobytes"].dump(), Digits(WarehouseKilobytes(30 * kDay) / 2));
    // Empty cells count as not given: Gate has no measured rate, and its audio is 0.
    EXPECT_EQ(report["groups"][1]["selection"]["bitrate"], nullptr);
    EXPECT_EQ(report["groups"][1]["selection"]["audio"], 0);
}

TEST_F(Sites, ASavedSiteKeepsThePermissionsAndTheLinkOfTheFileItReplaces) {
    const std::string site = Write("kept.morvane", "old");
    ASSERT_EQ(::chmod(site.c_str(), 0640), 0);
    const std::string link = folder_.Path() + "link.morvane";
    ASSERT_EQ(::symlink(site.c_str(), link.c_str()), 0);
    // The save goes through the link, so the estimator has to replace the file behind it and not
    // the link itself.
    ASSERT_EQ(RunEstimator({"--cameras", "2", "--write-site", link}).status, 0);
    struct stat status {};
    // lstat looks at the link, while stat below follows it to the file. Both are needed to see
    // that the link survived and that its target kept its mode.
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(::stat(site.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    // The "old" text is no site, so a report proves that the new content arrived. The unnamed
    // group gets the name "group 1".
    EXPECT_EQ(Report({"--site", site}, 0)["groups"][0]["name"], "group 1");
}

// What is no plain file of its own is left as it was, in one line with status 3.
TEST_F(Sites, ASiteIsNotSavedOverAPipeALinkedOrAReadOnlyFile) {
    const std::string pipe = folder_.Path() + "pipe.morvane";
    // Opening a pipe for writing waits until someone reads it, and nobody does here, so the
    // estimator must recognise it before opening it or the test would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string linked = Write("linked.morvane", "old");
    // The second name raises the file's link count to the 2 that the message quotes.
    ASSERT_EQ(::link(linked.c_str(), (folder_.Path() + "other.morvane").c_str()), 0);
    const std::string readOnly = Write("read-only.morvane", "old");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {pipe, "it is a named pipe, not a file"},
        {linked,
         "it has 2 names (hard links), which replacing it would split apart; save it under "
         "another name"},
        {readOnly, "it is read-only; --force replaces it"},
    };
    for (const auto& target : cases) {
        const ProcessResult result = RunEstimator({"--cameras", "2", "--write-site", target.path});
        EXPECT_EQ(result.status, 3) << target.path;
        // The whole error text is compared, so a second line or a missing line end fails as well.
        EXPECT_EQ(result.err, "morvane-estimate: cannot write the site file '" + target.path +
                                  "': " + target.reason + "\n");
    }
    // Only the two plain files are read back. Reading the pipe would block, so its type is checked
    // below instead.
    for (const std::string& file : {linked, readOnly}) {
        std::ifstream kept(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old") << file;
    }
    struct stat status {};
    ASSERT_EQ(::stat(pipe.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(Sites, ForceReplacesAReadOnlySiteWhichStaysReadOnly) {
    const std::string site = Write("read-only.morvane", "old");
    ASSERT_EQ(::chmod(site.c_str(), 0444), 0);
    // The same file without --force is refused in the test above; the option lifts the refusal but
    // must not loosen the mode.
    ASSERT_EQ(RunEstimator({"--cameras", "2", "--write-site", site, "--force"}).status, 0);
    EXPECT_EQ(Report({"--site", site}, 0)["groups"][0]["cameras"], 2);
    struct stat status {};
    ASSERT_EQ(::stat(site.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0444u);
}

TEST_F(Sites, APlanNamingRecordersIsSavedOnTheOneRecorderOfItsDisks) {
    const std::string plan = Write("named.csv", "name,cameras,bitrate,recorder\nA,2,3,rec1\n");
    const std::string site = folder_.Path() + "named.morvane";
    // The plan calls its recorder rec1, but the disk options describe a single recorder, and a
    // group must name one that the site has. The saved group therefore points to "recorder".
    ASSERT_EQ(RunEstimator({"--plan", plan, "--days", "30", "--disk", "8TB", "--write-site", site})
                  .status,
              0);
    // Two cameras at 3 Mbit/s write 1.944 TB in 30 days, which the 8 TB disk holds, so the status
    // is 0.
    const Json report = Report({"--site", site}, 0);
    EXPECT_EQ(report["groups"][0]["recorder"], "recorder");
    EXPECT_EQ(report["recorders"][0]["cameras"], 2);
}

TEST_F(Sites, WrongCombinationsAndFilesAreRefusedInOneLine) {
    const std::string site = Write("north.morvane", kSiteDocument);
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    // Refused options and documents give 2, a failed write 3. In the bad site, 1:44 is line and
    // column counted from 1: the 44th character is the 0 given for the cameras. Files are written
    // while this table is built, before the first case runs.
    const Case cases[] = {
        {{"--site", site, "--fps", "25"},
         2,
         "morvane-estimate: --fps: not with --site, whose groups and recorders give their own\n"},
        {{"--site", site, "--days", "3"},
         2,
         "morvane-estimate: --days: not with --site; give the retention it must keep with "
         "--retention-days N\n"},
        {{"--retention-days", "30"},
         2,
         "morvane-estimate: --retention-days: needs --site FILE, the site that must keep it, or "
         "--write-site FILE\n"},
        {{"--site", site, "--retention-days", "3651"},
         2,
         "morvane-estimate: --retention-days: '3651' is not accepted; expected a whole number "
         "from 1 to 3650\n"},
        {{"--site", Write("bad.morvane",
                          "{\"morvane_site\": 1, \"groups\": [{\"cameras\": 0, "
                          "\"bitrate\": 2}]}")},
         2,
         "morvane-estimate: " + folder_.Path() +
             "bad.morvane:1:44: groups[0].cameras: '0' is not accepted; expected a whole number "
             "from 1 to 100000\n"},
        {{"--cameras", "2", "--write-site", folder_.Path() + "missing/site.morvane"},
         3,
         "morvane-estimate: cannot write the site file '" + folder_.Path() +
             "missing/site.morvane': No such file or directory\n"},
        {{"--cameras", "2", "--force"},
         2,
         "morvane-estimate: --force: needs --write-site FILE, the file it lets replace\n"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunEstimator(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments.back();
        EXPECT_EQ(result.err, c.message);
        // Refused input must leave standard output empty, so nothing reading it takes an error for
        // a report.
        EXPECT_EQ(result.out, "");
    }
}

// A site as the estimator saves it: a main stream kept 14 days with nights at twice the day, its
// sub stream on a recorder of its own, a busy scene kept 60 days, and 20 % headroom.
constexpr char kSizedSite[] = R"site({
  "morvane_site": 1,
  "name": "Quay",
  "retention_days": 30,
  "headroom": 20,
  "groups": [
    {"name":"Main","cameras":4,"standard":"PAL","gap":2,"hours_per_day":24,"motion":100,"bitrate":1,"recorder":"north","night_hours":8,"night_factor":200,"keep_days":14},
    {"name":"Sub","cameras":4,"standard":"PAL","gap":2,"hours_per_day":24,"motion":100,"bitrate":0.5,"recorder":"south","stream_of":"Main"},
    {"name":"Yard","cameras":2,"standard":"PAL","codec":"H264+","resolution":"1080P(1920x1080)","quality":"Good","fps":25,"gap":2,"hours_per_day":24,"motion":100,"recorder":"north","scene":"high","keep_days":60}
  ],
  "recorders": [
    {"name":"north","disk":"4TB","disks":3,"raid":5,"hot_spares":0,"reserve":0,"max_mbps":20},
    {"name":"south","disk":"2TB","disks":1,"hot_spares":0,"reserve":0}
  ]
}
)site";

TEST_F(Sites, StreamsOwnRetentionAndHeadroomReportTypicalAndWorstAndSaveBackAsTheyWere) {
    const std::string site = Write("quay.morvane", kSizedSite);
    // The saved text must equal kSizedSite byte for byte, so that constant has to keep the
    // estimator's own spacing, member order and last line break. Its raw string has a delimiter of
    // its own because the resolution contains a closing bracket followed by a quote, which would
    // end a plain one.
    EXPECT_EQ(RunEstimator({"--site", site, "--write-site", "-"}).out, kSizedSite);

    const Json report = Report({"--site", site}, 0);
    EXPECT_EQ(report["headroom"], 20);
    const Json& south = report["recorders"][1];
    // The sub stream's 4 cameras are the main stream's: none of south's own, 4 streams.
    EXPECT_EQ(south["cameras"], 0);
    EXPECT_EQ(south["streams"], 4);
    // Main's 4 cameras and Yard's 2. Streams count the sub stream too: 4 + 4 + 2.
    EXPECT_EQ(report["total"]["cameras"], 6);
    EXPECT_EQ(report["total"]["streams"], 10);
    // 4 × 0.5 Mbit/s for 30 days: 4 × 158,203,125 KB; 120 % of it.
    EXPECT_EQ(south["needed_bytes"].dump(), "648000000000");
    EXPECT_EQ(south["needed_bytes_worst"].dump(), "777600000000");
    // 4 × 0.5 Mbit/s is 2, and 20 % more is 2.4.
    EXPECT_EQ(south["megabits_per_second_worst"].dump(), "2.4");
    // 1,953,125,000 KB hold 8,000,000 seconds of it; 100/120 of them 6,666,666.
    EXPECT_EQ(AsUnsigned(south["retention_seconds"]), 8'000'000u);
    // Headroom shortens the worst retention by division: 8,000,000 × 100 / 120, cut down to the
    // whole second.
    EXPECT_EQ(AsUnsigned(south["retention_seconds_worst"]), 6'666'666u);
    // Main's nights write 4/3 of its day: 14,062,500 KB a day, for its own 14 days.
    EXPECT_EQ(AsUnsigned(report["groups"][0]["kilobytes_per_camera"]), 14'062'500u * 14);
    // The rate is the night's, 200 % of 1 Mbit/s, not the day's average of 1.33, which only the
    // storage uses.
    EXPECT_EQ(report["groups"][0]["megabits_per_second"].dump(), "2.0");

    // --headroom replaces the site's own: without it the worst figures are the typical ones.
    const Json none = Report({"--site", site, "--headroom", "0"}, 0);
    EXPECT_EQ(none["headroom"], 0);
    EXPECT_EQ(none["recorders"][1]["needed_bytes_worst"], none["recorders"][1]["needed_bytes"]);
    const ProcessResult text = RunEstimator({"--site", site});
    EXPECT_NE(text.out.find("recorder south: 0 cameras (4 streams), 2.00 Mbit/s, 2.40 Mbit/s "
                            "with 20 % headroom\n"),
              std::string::npos)
        << text.out;
    // The table counts in units of 1024: 648,000,000,000 bytes divided by 1024 three times are
    // 603.50.
    EXPECT_NE(text.out.find("target 30 days: needs 603.50 GB, 724.20 GB with 20 % headroom, kept"),
              std::string::npos)
        << text.out;
}

TEST_F(Sites, APlansFurtherStreamsAndItsHeadroomGoIntoTheSiteItWrites) {
    const std::string plan = Write("streams.csv",
                                   "name,cameras,bitrate,stream_of,keep_days\n"
                                   "Main,4,1,,14\n"
                                   "Sub,4,0.5,Main,\n");
    const ProcessResult written = RunEstimator(
        {"--plan", plan, "--days", "30", "--headroom", "20", "--disk", "2TB", "--write-site", "-"});
    ASSERT_EQ(written.status, 0) << written.err;
    // The document printed to standard output is saved and read back, so it must be a valid site
    // by itself. Its 1,223,437,500 KB fit the 2 TB disk even with 20 % more, hence status 0.
    const Json report = Report({"--site", Write("written.morvane", written.out)}, 0);
    EXPECT_EQ(report["headroom"], 20);
    // Sub names Main in stream_of, so its 4 cameras are the same ones and only the streams double.
    EXPECT_EQ(report["total"]["cameras"], 4);
    EXPECT_EQ(report["total"]["streams"], 8);
    // Main for its own 14 days, Sub for the plan's 30: 4 × 147,656,250 + 4 × 158,203,125 KB.
    EXPECT_EQ(report["total"]["kilobytes"].dump(), "1223437500");

    const ProcessResult unknown = RunEstimator(
        {"--plan", Write("unknown.csv", "name,cameras,stream_of\nSub,2,Main\n"), "--days", "1"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown.csv:2:7: stream_of: 'Main' is the name of no group"),
              std::string::npos)
        << unknown.err;
    // The plan itself is the valid one from above; only the missing site makes --headroom fail.
    const ProcessResult alone = RunEstimator({"--plan", plan, "--headroom", "20"});
    EXPECT_EQ(alone.status, 2);
    EXPECT_NE(alone.err.find("--headroom: needs --site FILE"), std::string::npos) << alone.err;
}

}  // namespace
