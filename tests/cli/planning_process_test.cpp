/*
 * Runs the estimator on recording schedules, disks and plans of camera groups, and compares its
 * reports with totals worked out here. The fixture writes a plan into a temporary folder,
 * RunEstimator gets its path, and the text, CSV or JSON that comes back is checked against Group
 * and Total or against written-out lines. Group repeats the storage arithmetic in 128-bit
 * integers, apart from the program's own code, so a mistake there does not cancel out. Besides 0
 * for success, the statuses checked are 1 for a disk that is too small, 2 for refused input and 4
 * for running out of memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "estimator_process.h"
#include "temp_folder.h"

namespace {

using morvane::testing::FirstLine;
using morvane::testing::Output;
using morvane::testing::ProcessResult;
using morvane::testing::RunEstimator;
using morvane::testing::RunEstimatorWithin;
using Json = nlohmann::json;

// Wide enough for a rate times seconds, hours, percent and bytes without wrapping. __extension__
// keeps the compiler from objecting to the non-standard type in pedantic builds.
__extension__ typedef unsigned __int128 Wide;

// AddressSanitizer's shadow memory needs more address space than any limit below leaves.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// A camera group as the tests work it out, apart from the code: kilobytes a second from the
// reference rate (kbit/s / 8, rounded down), two thirds of the total for "+" codecs, scaled by
// hours a day and motion and rounded up to a whole kilobyte for each camera.
struct Group {
    // One camera's rate is kept apart from the number of cameras, because rounding is done for one
    // camera and only then multiplied. Hours run to 24 a day and motion to 100 percent.
    std::uint64_t cameras;
    std::uint64_t kilobytesPerSecond;
    bool twoThirds;
    std::uint64_t hours;
    std::uint64_t motion;

    // The order of the steps decides the result: two thirds first, rounded down, then the
    // schedule, rounded up. The divisor 2400 is 24 hours times 100 percent, and adding 2399 makes
    // the division round up. For 1024 KB a second over 60 seconds with a "+" codec, one hour a day
    // and 1 % motion: 61440 becomes 40960, and (40960 + 2399) / 2400 gives 18 KB.
    Wide Kilobytes(std::uint64_t seconds) const {
        Wide recorded = Wide{kilobytesPerSecond} * seconds;
        if (twoThirds) {
            recorded = recorded * 2 / 3;
        }
        const Wide scaled = recorded * hours * motion;
        return cameras * ((scaled + 2399) / 2400);
    }
};

// Adds up figures that are already rounded for each camera, so the total is the sum of the group
// lines and not a separately rounded product.
Wide Total(const std::vector<Group>& groups, std::uint64_t seconds) {
    Wide total = 0;
    for (const Group& group : groups) {
        total += group.Kilobytes(seconds);
    }
    return total;
}

// Throws on null or text, so a figure missing from the report fails the test instead of counting
// as zero.
std::uint64_t Number(const Json& value) {
    return value.get<std::uint64_t>();
}

// The sample site: entrances all day, the car park on motion, offices in office hours.
// 1080P Good at 25 fps is 4096 kbit/s; 4K General at 15 fps in H265 is 39 × 3993 / 59 = 2639;
// 720 General at 12 fps is 33 × 2048 / 59 = 1145.
constexpr char kSiteCsv[] =
    "name,cameras,resolution,quality,fps,codec,hours_per_day,motion\n"
    "Entrances,8,1080P,Good,25,H264,24,100\n"
    "\"Car park, north\",12,4K,General,15,H265+,24,40\n"
    "Offices,20,720,General,12,,12,25\n";
// The rates are the kbit/s above divided by 8 and rounded down: 4096 gives 512, 2639 gives 329 and
// 1145 gives 143. The codec cell of Offices is empty and falls back to H264, so only the H265+
// group takes two thirds. This table and kSiteCsv must be changed together.
const std::vector<Group> kSite = {
    {8, 512, false, 24, 100},
    {12, 329, true, 24, 40},
    {20, 143, false, 12, 25},
};

class Planning : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& content) const {
        return folder_.Write(name, content);
    }

    // The test framework builds a new fixture object for each test, so a test does not share this
    // member with the others.
    morvane::testing::TempFolder folder_;
};

// The hours and motion options must scale the storage exactly as Group does, and the report must
// give both back in its selection.
TEST_F(Planning, ScheduleScalesTheCalculatorsFigure) {
    struct Case {
        std::vector<std::string> arguments;
        Group group;
        std::uint64_t seconds;
    };
    const std::vector<std::string> fullHd = {"--resolution", "1080P", "--quality",
                                             "Excellent",    "--fps", "25"};
    // Puts the common selection in front of a case's own options. The argument is a copy, so
    // neither list is changed for the next case.
    const auto with = [&fullHd](std::vector<std::string> more) {
        more.insert(more.begin(), fullHd.begin(), fullHd.end());
        return more;
    };
    // The last case needs the rounding: 96 KB a second for 420 seconds is 40320 KB, times 23 hours
    // and 99 percent over 2400 is 38253.6, so 38254 KB a camera and 114762 KB for the three. The
    // third case also shows that motion may be written with a percent sign.
    const Case cases[] = {
        {with({"--days", "1"}), {1, 1024, false, 24, 100}, 86'400},
        {with({"--days", "1", "--hours-per-day", "12", "--motion", "30"}),
         {1, 1024, false, 12, 30},
         86'400},
        {with({"--days", "7", "--cameras", "16", "--hours-per-day", "10", "--motion", "33%"}),
         {16, 1024, false, 10, 33},
         7 * 86'400},
        {with({"--codec", "H264+", "--minutes", "1", "--hours-per-day", "1", "--motion", "1"}),
         {1, 1024, true, 1, 1},
         60},
        {{"--quality", "Worse", "--fps", "25", "--minutes", "7", "--cameras", "3",
          "--hours-per-day", "23", "--motion", "99"},
         {3, 96, false, 23, 99},
         420},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("--json");
        const ProcessResult result = RunEstimator(arguments);
        ASSERT_EQ(result.status, 0) << result.err;
        const Json report = Json::parse(result.out);
        EXPECT_EQ(Number(report["kilobytes"]), c.group.Kilobytes(c.seconds)) << result.out;
        // Holds only if the rounding comes before the multiplication by the cameras; rounding the
        // total instead would break it for some cases.
        EXPECT_EQ(Number(report["kilobytes_per_camera"]) * c.group.cameras,
                  Number(report["kilobytes"]));
        EXPECT_EQ(report["selection"]["hours_per_day"], c.group.hours);
        EXPECT_EQ(report["selection"]["motion"], c.group.motion);
    }
}

// A schedule that changes nothing must not push the figure onto the exact path. The selection is
// 19 KB a second for 15562800 seconds: 295693200 KB, barely above 281.995 GB, where single
// precision and exact arithmetic round to different sides.
TEST_F(Planning, AllDayAtFullMotionIsTheCalculatorsOwnFigure) {
    // 281.99 GB is the calculator's single-precision figure; the exact one would be 282.00 GB.
    const std::vector<std::string> selection = {"--fps",    "6", "--gap",   "4",
                                                "--months", "6", "--hours", "3"};
    std::vector<std::string> scheduled = selection;
    scheduled.insert(scheduled.end(), {"--hours-per-day", "24", "--motion", "100"});
    EXPECT_EQ(FirstLine(RunEstimator(selection).out), "281.99 GB\n");
    EXPECT_EQ(FirstLine(RunEstimator(scheduled).out), "281.99 GB\n");

    // The same selection as a plan of one group, which must show the calculator's figure in its
    // own line and in the total. A group without a name is called by its number.
    const std::string plan = Write("one.csv", "cameras,fps,gap\n1,6,4\n");
    const ProcessResult planned = RunEstimator({"--plan", plan, "--months", "6", "--hours", "3"});
    EXPECT_EQ(planned.out,
              "group    cameras  Mbit/s each  Mbit/s    storage\n"
              "group 1        1         0.16    0.16  281.99 GB\n"
              "total          1                 0.16  281.99 GB\n");
}

// The comparison with the disk has to be made in whole bytes: a single byte decides between status
// 0 and status 1.
TEST_F(Planning, ADiskThatHoldsExactlyTheTotalFits) {
    const std::vector<std::string> selection = {
        "--resolution", "4K", "--fps", "25", "--days", "30", "--cameras", "4", "--motion", "60"};
    std::vector<std::string> asJson = selection;
    asJson.push_back("--json");
    // Takes the need from the program's own report, so the disk below can be made exactly as
    // large, one byte smaller and twice as large.
    const std::uint64_t bytes = Number(Json::parse(RunEstimator(asJson).out)["bytes"]);

    struct Case {
        std::uint64_t diskBytes;
        int status;
        std::string used;
    };
    // One byte short is so little over 100 % that ordinary rounding would print 100.00 next to
    // "does not fit".
    const Case cases[] = {
        {bytes, 0, "used: 100.00 %, fits\n"},
        {bytes - 1, 1, "used: 100.01 %, does not fit\n"},  // rounded up, never 100.00
        {bytes * 2, 0, "used: 50.00 %, fits\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = selection;
        // The size is given with the unit B, so no rounding of a larger unit comes between the
        // figure and the limit.
        arguments.insert(arguments.end(), {"--disk", std::to_string(c.diskBytes) + "B"});
        const ProcessResult result = RunEstimator(arguments);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_NE(result.out.find(c.used), std::string::npos) << result.out;

        arguments.push_back("--json");
        const Json disk = Json::parse(RunEstimator(arguments).out)["disk"];
        // The JSON field and the exit status must tell the same story, since a script may use
        // either of them.
        EXPECT_EQ(disk["fits"], c.status == 0);
        EXPECT_EQ(Number(disk["usable_bytes"]), c.diskBytes);
    }
}

// Covers how a size is read, how many disks of an array hold data, and how the capacity is
// printed. RAID 6 gives up two disks, RAID 5 one, RAID 10 half of them, and RAID 1 keeps the
// capacity of a single disk.
TEST_F(Planning, DiskSizesAndArrays) {
    struct Case {
        std::vector<std::string> disk;
        Wide usableBytes;
        std::string described;
    };
    // A fraction of a byte is dropped: 7.3 TiB is 8026434882764.8 bytes and counts as
    // 8026434882764. The unit is chosen before rounding, so one byte less than 1 TiB prints as
    // 1024.00 GB and not as 1.00 TB. In the 26719GB row, 133.595 is an exact half and must go up
    // to 133.60. The row with leading zeros has more digits than a 64-bit number, yet its value is
    // just 1000 PB.
    const Case cases[] = {
        {{"--disk", "8TB"}, Wide{8'000'000'000'000}, "7.28 TB usable: 1 disk of 8TB"},
        {{"--disk", "7.3TiB"}, Wide{8'026'434'882'764}, "7.30 TB usable: 1 disk of 7.3TiB"},
        {{"--disk", "500 gb", "--disks", "3"}, Wide{1'500'000'000'000}, "3 disks of 500 gb"},
        {{"--disk", "8TB", "--disks", "6", "--raid", "6"},
         Wide{32'000'000'000'000},
         "29.10 TB usable: RAID 6 of 6 disks of 8TB"},
        {{"--disk", "4TiB", "--disks", "8", "--raid", "10"}, Wide{4} << 42, "RAID 10 of 8 disks"},
        {{"--disk", "2TB", "--disks", "5", "--raid", "5"}, Wide{8'000'000'000'000}, "RAID 5"},
        {{"--disk", "2TB", "--disks", "3", "--raid", "1"}, Wide{2'000'000'000'000}, "RAID 1"},
        {{"--disk", "1.5PB", "--disks", "2", "--raid", "0"},
         Wide{3'000'000'000'000'000},
         "2.66 PB usable"},
        // Capacities from their exact bytes, half up, in the largest unit they fill.
        {{"--disk", "1MB"}, Wide{1'000'000}, "976.56 KB usable: 1 disk of 1MB"},
        {{"--disk", "1TB", "--si"}, Wide{1'000'000'000'000}, "1.00 TB usable: 1 disk of 1TB"},
        {{"--disk", "999999999999B", "--si"}, Wide{999'999'999'999}, "1000.00 GB usable"},
        {{"--disk", "1TiB"}, Wide{1} << 40, "1.00 TB usable"},
        {{"--disk", "1099511627775B"}, (Wide{1} << 40) - 1, "1024.00 GB usable"},
        {{"--disk", "26719GB", "--disks", "5", "--si"},
         Wide{133'595'000'000'000},
         "133.60 TB usable: 5 disks of 26719GB"},
        // The largest disk, however it is written.
        {{"--disk", "1000000000000000000B", "--si"},
         Wide{1'000'000'000'000'000'000},
         "1000.00 PB usable"},
        {{"--disk", "0000000000000000000000000000000000000000001000PB"},
         Wide{1'000'000'000'000'000'000},
         "888.18 PB usable"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--days", "1"};
        arguments.insert(arguments.end(), c.disk.begin(), c.disk.end());
        const ProcessResult text = RunEstimator(arguments);
        EXPECT_NE(text.out.find(c.described), std::string::npos) << text.out;
        arguments.push_back("--json");
        const Json disk = Json::parse(RunEstimator(arguments).out)["disk"];
        // Compared as text, so a value written as a floating-point number would not pass. The cast
        // is needed because std::to_string takes no 128-bit integers, and the largest case, 10^18,
        // fits 64 bits.
        EXPECT_EQ(disk["usable_bytes"].dump(),
                  std::to_string(static_cast<std::uint64_t>(c.usableBytes)));
    }
}

// Sizes, counts, levels and schedules out of range, and options that need or exclude each other,
// must be refused in one line that names the option and what it accepts.
TEST_F(Planning, WrongDisksAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> named;
    };
    // The limit is 1000 PB, or 10^18 bytes: one byte more is refused, and so is a number of 60
    // digits, which must not wrap into an acceptable size. An array is checked against its number
    // of disks, so RAID 6 without --disks or with three of them fails, as does RAID 10 with an odd
    // number.
    const Case cases[] = {
        {{"--disk", "8"}, {"--disk", "'8'", "8TB, 7.3TiB or 500GB"}},
        {{"--disk", "8XB"}, {"--disk", "TiB"}},
        {{"--disk", "0TB"}, {"--disk", "'0TB'"}},
        {{"--disk", "1001PB"}, {"--disk", "1000PB"}},
        {{"--disk", "1000000000000000001B"}, {"--disk", "1000PB"}},
        {{"--disk", std::string(60, '9') + "PiB"}, {"--disk", "1000PB"}},
        {{"--disk", "-1TB"}, {"--disk", "'-1TB'"}},
        {{"--disk", ".5TB"}, {"--disk"}},
        {{"--disk", "8TB", "--disks", "0"}, {"--disks", "1 to 1000"}},
        {{"--disk", "8TB", "--raid", "6"}, {"--raid", "--disks N"}},
        {{"--disk", "8TB", "--disks", "4", "--raid", "4"}, {"--raid", "0, 1, 5, 6, 10"}},
        {{"--disk", "8TB", "--disks", "3", "--raid", "6"}, {"--disks", "RAID 6", "at least 4"}},
        {{"--disk", "8TB", "--disks", "5", "--raid", "10"}, {"RAID 10", "even"}},
        {{"--disks", "4"}, {"--disks", "needs --disk"}},
        {{"--raid", "5"}, {"--raid", "needs --disk"}},
        {{"--hours-per-day", "0"}, {"--hours-per-day", "1 to 24"}},
        {{"--hours-per-day", "25"}, {"--hours-per-day", "'25'"}},
        {{"--motion", "0"}, {"--motion", "1 to 100"}},
        {{"--motion", "101%"}, {"--motion", "'101%'"}},
        {{"--motion", "50%%"}, {"--motion"}},
        {{"--csv", "--json"}, {"--csv", "--json"}},
        {{"--list", "--csv"}, {"--csv", "--list"}},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunEstimator(c.arguments);
        SCOPED_TRACE(c.arguments.back());
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // The first line end is the last byte, so the refusal is one complete line.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        for (const std::string& word : c.named) {
            EXPECT_NE(result.err.find(word), std::string::npos) << result.err;
        }
    }
}

// Names a spreadsheet would run are marked as texts in CSV reports only: JSON and site documents
// keep them exactly.
TEST_F(Planning, CsvReportsMarkNamesASpreadsheetWouldRun) {
    // Three names that begin with =, + and -, the second in quotes. The bitrate column gives the
    // stream directly instead of deriving it from resolution and quality.
    const std::string plan =
        Write("formulas.csv", "name,cameras,bitrate\n=1+2,2,4\n\"+cmd|x\",1,4\n-2,1,4\n");
    const ProcessResult csv = RunEstimator({"--plan", plan, "--days", "1", "--csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The name gets an apostrophe in front. The figure follows from 4 Mbit/s of 10^6 bits: 500000
    // bytes a second for 86400 seconds is 42187500 KB, so 84375000 KB for two cameras, or 80.47
    // GB.
    EXPECT_NE(csv.out.find("\n'=1+2,80.47,GB,1024,2,84375000,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("\n'+cmd|x,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("\n'-2,"), std::string::npos) << csv.out;

    const ProcessResult json = RunEstimator({"--plan", plan, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(Json::parse(json.out)["groups"][0]["name"], "=1+2");

    // The name is added straight to Path(), which therefore has to end with a separator.
    const std::string site = folder_.Path() + "formulas.morvane";
    // Goes through a site document and back: the mark must be added when the CSV report is written
    // and must not be stored in the document, or the JSON report below would show it.
    ASSERT_EQ(RunEstimator({"--plan", plan, "--write-site", site}).status, 0);
    const ProcessResult siteCsv = RunEstimator({"--site", site, "--csv"});
    ASSERT_EQ(siteCsv.status, 0) << siteCsv.err;
    // In a site's CSV report the line starts with its kind, so the name is the second field and
    // still needs the mark.
    EXPECT_NE(siteCsv.out.find("\ngroup,'+cmd|x,"), std::string::npos) << siteCsv.out;
    const ProcessResult siteJson = RunEstimator({"--site", site, "--json"});
    EXPECT_NE(siteJson.out.find("\"name\":\"+cmd|x\""), std::string::npos) << siteJson.out;
}

// One plan in JSON, CSV and text, which must agree on the groups and the total. The JSON figures
// are checked against Group, the CSV total against Total, and the text table to the last space.
TEST_F(Planning, SitePlanGroupsAndTotalInEveryFormat) {
    const std::string plan = Write("site.csv", kSiteCsv);
    const std::uint64_t month = 30 * 86'400;

    const ProcessResult json = RunEstimator({"--plan", plan, "--days", "30", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const Json report = Json::parse(json.out);
    // Asserted because the loop below reads one reported group for each entry of kSite.
    ASSERT_EQ(report["groups"].size(), kSite.size());
    for (std::size_t i = 0; i < kSite.size(); ++i) {
        EXPECT_EQ(Number(report["groups"][i]["kilobytes"]), kSite[i].Kilobytes(month)) << i;
    }
    EXPECT_EQ(report["groups"][1]["name"], "Car park, north");
    EXPECT_EQ(report["groups"][2]["selection"]["codec"], "H264");  // left empty: the default
    EXPECT_EQ(Number(report["total"]["kilobytes"]), Total(kSite, month));
    EXPECT_EQ(report["total"]["cameras"], 40);
    // 8 × 4096 + 20 × 1145 kbit/s, and two thirds of 12 × 2639, in bits of 1024 per kilobit.
    EXPECT_EQ(report["total"]["megabits_per_second_total"], 78.62);

    const ProcessResult csv = RunEstimator({"--plan", plan, "--days", "30", "--csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The columns are a format that scripts read, so the header must begin the output with these
    // names in this order.
    EXPECT_EQ(csv.out.rfind("name,value,unit,unit_base,cameras,kilobytes,", 0), 0u) << csv.out;
    // The name has a comma in it and must be quoted, or its line would have one field too many.
    EXPECT_NE(csv.out.find("\n\"Car park, north\","), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("\ntotal,13.29,TB,1024,40," +
                           std::to_string(static_cast<std::uint64_t>(Total(kSite, month))) + ","),
              std::string::npos)
        << csv.out;

    const ProcessResult text = RunEstimator({"--plan", plan, "--days", "30"});
    ASSERT_EQ(text.status, 0) << text.err;
    // The Mbit/s columns show the stream while it records, not thinned by hours or motion: Offices
    // is 1145 × 1024 bits, or 1.17, and 20 times the unrounded rate is 23.45. Storage does take
    // the schedule: 143 KB a second for 30 days at 12 of 24 hours and 25 % is 46332000 KB a
    // camera, so 883.71 GB for 20.
    EXPECT_EQ(text.out,
              "group            cameras  Mbit/s each  Mbit/s    storage\n"
              "Entrances              8         4.19   33.55    9.89 TB\n"
              "Car park, north       12         1.80   21.62    2.54 TB\n"
              "Offices               20         1.17   23.45  883.71 GB\n"
              "total                 40                78.62   13.29 TB\n");
}

TEST_F(Planning, WideCharactersLineUpInTheTable) {
    // 北门 and 东门 take two columns a character: four, one less than "group".
    // Each camera streams 95 kbit/s, 0.10 Mbit/s of 10^6 bits, and keeps 11 KB a second:
    // 950400 KB a day, 928.125 MB for one camera and 1.81 GB for both.
    const std::string plan = Write("wide.csv", "name,cameras\n北门,1\n东门,1\n");
    const ProcessResult result = RunEstimator({"--plan", plan, "--days", "1"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out,
              "group  cameras  Mbit/s each  Mbit/s    storage\n"
              "北门         1         0.10    0.10  928.13 MB\n"
              "东门         1         0.10    0.10  928.13 MB\n"
              "total        2                 0.19    1.81 GB\n");
}

// With a disk but no duration, the program works backwards to the longest time that fits. The test
// does not repeat that search; it checks the answer and the second after it with Total.
TEST_F(Planning, RetentionOfTheSiteOnRaid6IsRightToTheSecond) {
    const std::string plan = Write("site.csv", kSiteCsv);
    const std::vector<std::string> array = {"--plan",  plan, "--disk", "8TB",
                                            "--disks", "6",  "--raid", "6"};
    std::vector<std::string> asJson = array;
    asJson.push_back("--json");
    const ProcessResult result = RunEstimator(asJson);
    ASSERT_EQ(result.status, 0) << result.err;
    const Json report = Json::parse(result.out);
    // Without a duration there is no storage figure, only the retention.
    for (const Json& figure : {report["groups"][0], report["total"]}) {
        // The fields stay in the report as null, so a reader can tell "not asked for" from a
        // figure of zero.
        for (const char* key : {"value", "unit", "kilobytes", "bytes"}) {
            EXPECT_TRUE(figure[key].is_null()) << key << ": " << figure;
        }
    }
    for (const char* key : {"kilobytes_per_camera", "bytes_per_camera"}) {
        EXPECT_TRUE(report["groups"][0][key].is_null()) << key;
    }
    const Json& disk = report["disk"];
    // Six disks in RAID 6 leave the space of four.
    const Wide usable = Wide{4} * 8'000'000'000'000;
    ASSERT_EQ(disk["usable_bytes"].dump(), "32000000000000");
    const std::uint64_t seconds = Number(disk["retention_seconds"]);
    // Total never falls as the seconds grow, so these two checks together allow only the last
    // second that still fits.
    EXPECT_LE(Total(kSite, seconds) * 1024, usable);
    EXPECT_GT(Total(kSite, seconds + 1) * 1024, usable);

    const ProcessResult text = RunEstimator(array);
    // Days and full hours are rounded down and the rest shows only in the seconds. The site keeps
    // about 5506 KB a second, so 32 × 10^12 bytes last 65 days and 16 hours.
    const std::string days = std::to_string(seconds / 86'400) + " days " +
                             std::to_string(seconds % 86'400 / 3'600) + " hours (" +
                             std::to_string(seconds) + " seconds)";
    EXPECT_NE(text.out.find("\nretention: " + days + "\n"), std::string::npos) << text.out;

    std::vector<std::string> asCsv = array;
    asCsv.push_back("--csv");
    const ProcessResult csv = RunEstimator(asCsv);
    // Values that are null in JSON are empty fields in CSV. The separators stay, so the unit base
    // and the cameras keep their columns.
    EXPECT_NE(csv.out.find("\nEntrances,,,1024,8,,,,,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("\ntotal,,,1024,40,,,"), std::string::npos) << csv.out;
}

// A plan is only another way to give the options, so a group must get the same report from every
// file format as from the command line.
TEST_F(Planning, APlanOfOneGroupEqualsTheSameOptions) {
    const std::vector<std::string> options = {
        "--standard",      "NTSC", "--codec",  "H265+", "--resolution", "4K", "--quality", "Good",
        "--fps",           "15",   "--gap",    "4",     "--cameras",    "3",  "--days",    "9",
        "--hours-per-day", "18",   "--motion", "45",    "--json"};
    const Json direct = Json::parse(RunEstimator(options).out);

    const std::string csv =
        Write("one.csv",
              "standard,codec,resolution,quality,fps,gap,cameras,hours_per_day,motion\n"
              "NTSC,H265+,4K,Good,15,4,3,18,45\n");
    // As spreadsheets save it in countries that write a decimal comma, and as a tab-separated
    // file.
    const std::string semicolons =
        Write("one-semicolons.csv",
              "standard;codec;resolution;quality;fps;gap;cameras;hours_per_day;motion\r\n"
              "NTSC;H265+;4K;Good;15;4;3;18;45%\r\n;;;;;;;;\r\n");
    // This file gives the resolution by its full label and the quality by its number, so different
    // spellings must also end in an equal selection.
    const std::string tabs =
        Write("one.tsv",
              "standard\tcodec\tresolution\tquality\tfps\tgap\tcameras\thours_per_day\tmotion\n"
              "NTSC\tH265+\t4K(3840*2160)\t3\t15\t4\t3\t18\t45\n");
    const std::string json = Write("one.json",
                                   R"([{"standard": "NTSC", "codec": "H265+", "resolution": "4K",
                                        "quality": "Good", "fps": 15, "gap": 4, "cameras": 3,
                                        "hours_per_day": 18, "motion": "45%"}])");
    // The file with semicolons ends its lines with CR LF and closes with a row of separators only.
    // That row has as many fields as the header and counts as blank, not as a second group.
    for (const std::string& plan : {csv, semicolons, tabs, json}) {
        const ProcessResult result = RunEstimator({"--plan", plan, "--days", "9", "--json"});
        ASSERT_EQ(result.status, 0) << result.err;
        Json report = Json::parse(result.out);
        Json group = report["groups"][0];
        EXPECT_EQ(group["name"], "group 1");
        // The report of plain options has no name, so it is removed before the two objects are
        // compared as a whole.
        group.erase("name");
        EXPECT_EQ(group, direct) << plan;
        EXPECT_EQ(report["total"]["kilobytes"], direct["kilobytes"]);
        EXPECT_EQ(report["total"]["value"], direct["value"]);
    }
}

// The message must lead to the very place in the file: path, line and column, both counted from 1,
// then the field and what it accepts.
TEST_F(Planning, ABadPlanLineIsRefusedWithItsLineAndColumn) {
    struct Case {
        std::string name;
        std::string content;
        std::string where;     // after the file name
        std::string accepted;  // part of what the message says is accepted
        // Extra command-line options; the default lets the other cases leave it out.
        std::vector<std::string> options = {};
    };
    // In "Yard,2,31" the wrong value starts at column 8, and the message points there. In ntsc.csv
    // the empty cell takes 30 from --fps, which PAL does not allow, so the option is named and the
    // position is the start of the line. The row ",,," has four fields under a header of two, so
    // it is refused at the first extra one. The last content is given its length because it holds
    // zero bytes, at which a plain literal would end.
    const Case cases[] = {
        {"headless.csv", "Gate,8,PAL\n", ":1:1: ", "header"},
        {"unknown.csv", "name,cameras,lens\nGate,8,wide\n", ":1:14: ", "cameras"},
        {"fps.csv", "name,cameras,fps\nGate,8,25\nYard,2,31\n", ":3:8: fps: '31'", "1 to 25"},
        {"ntsc.csv",
         "cameras,standard,fps\n4,NTSC,30\n4,PAL,\n",
         ":3:1: --fps: '30'",
         "1 to 25 for PAL",
         {"--fps", "30"}},
        {"cameras.csv", "name,cameras\nGate,0\n", ":2:6: cameras: '0'", "1 to 100000"},
        {"motion.json", "[{\"cameras\": 2},\n {\"cameras\": 2, \"motion\": 0}]", ":2:27: motion",
         "1 to 100"},
        {"empty.csv", "", ":1:1: ", "header"},
        {"mac.csv", "name,cameras\rGate,8\rYard,2\r", ":1:13: ", "line ends are CR only"},
        {"commas.csv", "name,cameras\nGate,8\n,,,\n", ":3:3: ", "has 4 fields"},
        {"garbage.csv",
         std::string("\x7f"
                     "ELF\x02\x01\x00\x00",
                     8),
         ":1:", "UTF-8"},
    };
    for (const Case& c : cases) {
        const std::string path = Write(c.name, c.content);
        std::vector<std::string> arguments = {"--plan", path, "--days", "1"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ProcessResult result = RunEstimator(arguments);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // The path comes before the position, in a form that editors can jump to.
        EXPECT_EQ(result.err.rfind("morvane-estimate: " + path + c.where, 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.accepted), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
    // A file that does not exist is refused like a wrong one, with its name in the message.
    const ProcessResult missing = RunEstimator({"--plan", folder_.Path() + "none.csv"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("none.csv"), std::string::npos) << missing.err;
    // Each group brings its own number of cameras, so the option is refused next to a plan.
    const ProcessResult cameras =
        RunEstimator({"--plan", Write("a.csv", kSiteCsv), "--cameras", "2"});
    EXPECT_EQ(cameras.status, 2);
    EXPECT_NE(cameras.err.find("--cameras"), std::string::npos) << cameras.err;
}

// A plan of this size must be reported without leaving out a line.
TEST_F(Planning, AHundredThousandGroupsAreReportedWhole) {
    std::string csv = "name,cameras,resolution,fps,motion\n";
    for (int line = 0; line < 100'000; ++line) {
        // The remainders keep every value in its range, with 1 to 7 cameras, rows 0 to 31, 1 to 25
        // fps and 1 to 100 % motion, while neighbouring lines differ.
        csv += "Camera " + std::to_string(line) + "," + std::to_string(1 + line % 7) + "," +
               std::to_string(line % 32) + "," + std::to_string(1 + line % 25) + "," +
               std::to_string(1 + line % 100) + "\n";
    }
    const std::string plan = Write("large.csv", csv);
    const ProcessResult result =
        RunEstimator({"--plan", plan, "--disk", "8TB", "--disks", "12", "--raid", "6", "--csv"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(std::ranges::count(result.out, '\n'), 100'002);  // header, groups, total
    EXPECT_NE(result.out.find("\nCamera 99999,"), std::string::npos);
    EXPECT_NE(result.out.find("\ntotal,"), std::string::npos);
}

// A plan named "-" is read from standard input. Its report must be the same byte for byte, and a
// refusal says "standard input" where the path would stand.
TEST_F(Planning, APlanOnStandardInputReadsAsFromAFile) {
    const ProcessResult fromFile =
        RunEstimator({"--plan", Write("site.csv", kSiteCsv), "--days", "30"});
    const ProcessResult fromInput =
        RunEstimator({"--plan", "-", "--days", "30"}, Output::File, kSiteCsv);
    EXPECT_EQ(fromInput.status, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromFile.out);

    const ProcessResult refused =
        RunEstimator({"--plan", "-"}, Output::File, "name,cameras\nGate,0\n");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err.rfind("morvane-estimate: standard input:2:6: cameras: '0'", 0), 0u)
        << refused.err;
}

// A name may hold quotes and commas, which each format writes in its own way, but not characters
// that act on a terminal. Those are refused when the plan is read, so no report has to deal with
// them.
TEST_F(Planning, GroupNamesKeepTheirTextButCannotSteerATerminal) {
    const std::string name = "Gate \"A\", north";
    const std::string plan =
        Write("names.json", R"([{"name": "Gate \"A\", north", "cameras": 2}])");

    const ProcessResult text = RunEstimator({"--plan", plan, "--days", "1"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("\n" + name + "  "), std::string::npos) << text.out;
    const ProcessResult json = RunEstimator({"--plan", plan, "--days", "1", "--json"});
    EXPECT_EQ(Json::parse(json.out)["groups"][0]["name"], name);
    const ProcessResult csv = RunEstimator({"--plan", plan, "--days", "1", "--csv"});
    // CSV puts the whole name in quotes and doubles the quotes inside it.
    EXPECT_NE(csv.out.find("\n\"Gate \"\"A\"\", north\",1."), std::string::npos) << csv.out;

    // No format may carry a control character or a direction override to the terminal.
    struct Case {
        std::string name;
        std::string content;
        std::string refusal;  // after the file name
    };
    // The column is that of the character itself, not of the field: after [{"name": and the
    // opening quote, the escape starts at column 12, and in the second case at 13, after the
    // letter a. The last name is one character over the limit of 64 and is echoed cut to 40.
    const Case cases[] = {
        {"escape.json", R"([{"name": "\u001b[2JGate", "cameras": 2}])",
         ":1:12: name: the control character U+001B is not accepted"},
        {"nul.json", R"([{"name": "a\u0000b", "cameras": 2}])",
         ":1:13: name: the control character U+0000"},
        {"override.csv", "name,cameras\n\"\xE2\x80\xAEgate\",2\n",
         ":2:2: name: the bidirectional formatting character U+202E"},
        {"long.csv", "name,cameras\n" + std::string(65, 'W') + ",2\n",
         ":2:1: name: 'WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW...' is not accepted; a name has at "
         "most 64 characters"},
    };
    for (const Case& c : cases) {
        const std::string refused = Write(c.name, c.content);
        // --si stands for the text table here. The refusal must be the same whatever the format,
        // as it comes before any output.
        for (const char* format : {"--si", "--csv", "--json"}) {
            const ProcessResult result = RunEstimator({"--plan", refused, "--days", "1", format});
            SCOPED_TRACE(c.name + " " + format);
            EXPECT_EQ(result.status, 2);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err.rfind("morvane-estimate: " + refused + c.refusal, 0), 0u)
                << result.err;
        }
    }
}

TEST_F(Planning, RetentionPastItsLimitIsSaid) {
    // Row 3 at 1 fps and an interval of 12 streams 4 kbit/s: under a kilobyte a second is kept.
    const std::vector<std::string> arguments = {"--resolution", "3",      "--gap",
                                                "12",           "--disk", "1TB"};
    // No duration is given, so there is no storage figure and the retention is the first line.
    EXPECT_EQ(FirstLine(RunEstimator(arguments).out), "retention: more than 100000 years\n");
    std::vector<std::string> asJson = arguments;
    asJson.push_back("--json");
    // The limit is said in words in the text; in JSON no number of seconds would be true, so the
    // field is null.
    EXPECT_TRUE(Json::parse(RunEstimator(asJson).out)["disk"]["retention_seconds"].is_null());
}

// One very long name must not make every row as wide as itself, and memory must stay within a
// limit when thousands of rows follow it.
TEST_F(Planning, MemoryAndOutputStayBoundedByThePlan) {
    // A run-time check, so that the rest of the test is still compiled in every build.
    if (kAddressSanitizer) {
        GTEST_SKIP() << "an address-space limit leaves no room for the sanitizer";
    }
    constexpr std::size_t kGroups = 3'000;
    const std::string wide(64, 'W');  // as long as a name may be
    std::string csv = "name,cameras\n";
    csv.append(wide).append(",1\n");
    for (std::size_t i = 0; i < kGroups; ++i) {
        csv.append("g").append(std::to_string(i)).append(",1\n");
    }
    const std::string plan = Write("wide.csv", csv);
    constexpr std::size_t kLimit = std::size_t{256} << 20;

    // The table cuts the name to 40 columns, 37 letters and "...", and pads no row past them.
    const ProcessResult text = RunEstimatorWithin(kLimit, {"--plan", plan, "--days", "1"});
    ASSERT_EQ(text.status, 0) << text.err;
    // The third line over the count is the row of the long name, written before the loop.
    EXPECT_EQ(std::ranges::count(text.out, '\n'), kGroups + 3);  // header, groups, total
    // "group" and 35 spaces fill the 40 columns of the cut name, and two more spaces separate it
    // from the next heading.
    EXPECT_EQ(text.out.rfind("group" + std::string(35, ' ') + "  cameras  ", 0), 0u)
        << FirstLine(text.out);
    const std::string cutRow = std::string(37, 'W').append("...  ");
    EXPECT_NE(text.out.find(cutRow), std::string::npos);
    // Fails if the short names were padded to the widest one in full and the report grew with it.
    EXPECT_LT(text.out.size(), (kGroups + 3) * 100);

    // CSV and JSON keep the name whole.
    for (const char* format : {"--csv", "--json"}) {
        const ProcessResult report =
            RunEstimatorWithin(kLimit, {"--plan", plan, "--days", "1", format});
        ASSERT_EQ(report.status, 0) << report.err;
        EXPECT_NE(report.out.find(wide), std::string::npos) << format;
    }

    // Running out of memory anyway is one line and its own status, not an abort.
    std::string hugeCsv = "name,cameras\n";
    // A name of 40 MiB cannot be held in an address space of 32 MiB, so memory runs out while the
    // plan is read, whatever the machine has.
    hugeCsv.append(std::size_t{40} << 20, 'H').append(",1\n");
    const std::string huge = Write("huge.csv", hugeCsv);
    const ProcessResult starved =
        RunEstimatorWithin(std::size_t{32} << 20, {"--plan", huge, "--days", "1"});
    // The shortage has to be caught and turned into a status and a message, with nothing on
    // standard output that could pass for a report.
    EXPECT_EQ(starved.status, 4);
    EXPECT_EQ(starved.out, "");
    EXPECT_EQ(starved.err.rfind("morvane-estimate: out of memory", 0), 0u) << starved.err;
    EXPECT_EQ(starved.err.find('\n'), starved.err.size() - 1) << starved.err;
}

}  // namespace
