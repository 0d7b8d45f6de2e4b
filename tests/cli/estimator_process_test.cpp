/*
 * Runs the estimator as a process and compares its exit status, standard output and standard error
 * with figures and texts written out here. A test hands its arguments to RunEstimator, gets a
 * ProcessResult back, and then reads the first line of the report or parses the whole of it as
 * JSON. Tests over several inputs keep them in a local table and attach the argument or message at
 * hand to the check, so that a failure shows which row broke. No state passes from one test to
 * another, so they can run in any order. The statuses expected are 0 for a report, 2 for refused
 * arguments and 3 for output that could not be written.
 */
#include "estimator_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "planning/group_fields.h"

namespace {

using morvane::testing::FirstLine;
using morvane::testing::Output;
using morvane::testing::ProcessResult;
using morvane::testing::RunEstimator;

// With no arguments the recording time is zero, so the figure is zero as well, and it is printed
// without decimals. The same zero under --si reads "0.00 kB", which
// DecimalUnitsCountBytesByThousands expects.
TEST(Estimator, DefaultsAreTheDialogsFirstEntries) {
    const ProcessResult result = RunEstimator({});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(FirstLine(result.out), "0 KB\n");
    EXPECT_EQ(result.err, "");
}

// Letter case, row numbers, full labels and short names must all lead to one selection. The figure
// is 421 KB a second over 30 days of 86400 seconds: 1091232000 KB, or 1.016 TB of 1024^3 KB,
// printed as 1.02.
TEST(Estimator, SelectionsByNumberLabelOrNameGiveTheSameFigure) {
    const std::vector<std::vector<std::string>> spellings = {
        {"--codec", "H265", "--resolution", "24", "--quality", "Good"},
        {"--codec", "h265", "--resolution", "4K(3840*2160)", "--quality", "3"},
        {"--codec", "H265", "--resolution", "4k(3840*2160)", "--quality", "good"},
        {"--codec", "H265", "--resolution", "4K", "--quality", "GOOD"},
    };
    // Taken by value because the shared options are appended to it; the table itself is const.
    for (std::vector<std::string> arguments : spellings) {
        arguments.insert(arguments.end(), {"--fps", "15", "--gap", "4", "--months", "1"});
        const ProcessResult result = RunEstimator(arguments);
        // Index 3 holds the resolution, which is spelled differently in every row and so tells the
        // rows apart.
        EXPECT_EQ(result.status, 0) << arguments[3];
        EXPECT_EQ(FirstLine(result.out), "1.02 TB\n") << arguments[3];
    }
}

// A single camera goes through the calculator's single-precision step, so these lines are its
// rounded results and not always the exact ones. The 281.99 GB case is one where the exact total
// would round to 282.00.
TEST(Estimator, FiguresMatchTheDialog) {
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    // The first row is 96 KB a second for 60 seconds: 5760 KB, or 5.625 MB, rounded half up to
    // 5.63. The H265+ row is two thirds of the 1091232000 KB that H265 needs for the same
    // selection: 727488000 KB, or 693.79 GB. The long NTSC row sets every duration option to its
    // highest value, and counts a year as 365 days and a month as 30.
    const Case cases[] = {
        {{"--quality", "Worse", "--fps", "25", "--minutes", "1"}, "5.63 MB\n"},
        {{"--fps", "6", "--gap", "4", "--months", "6", "--hours", "3"}, "281.99 GB\n"},
        {{"--codec", "H265+", "--resolution", "4K", "--quality", "Good", "--fps", "15", "--gap",
          "4", "--months", "1"},
         "693.79 GB\n"},
        {{"--standard", "NTSC", "--resolution", "D1(704x480)", "--fps", "30", "--hours", "1"},
         "225.00 MB\n"},
        {{"--standard", "ntsc",  "--resolution", "24",      "--quality", "Excellent", "--fps",
          "30",         "--gap", "12",           "--years", "5",         "--months",  "12",
          "--days",     "31",    "--hours",      "24",      "--minutes", "60"},
         "296.85 TB\n"},
        // 720 and 960 are names, not rows: rows stop at 31.
        {{"--resolution", "720", "--fps", "25", "--hours", "1"}, "450.00 MB\n"},
        // Cameras multiply the total of one: 2 × 1020 KB.
        {{"--quality", "Worse", "--minutes", "1", "--cameras", "2"}, "1.99 MB\n"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunEstimator(c.arguments);
        EXPECT_EQ(result.status, 0) << c.line;
        EXPECT_EQ(FirstLine(result.out), c.line);
    }
}

// Several cameras: the exact total, not the calculator's single-precision step.
TEST(Estimator, TotalsOfManyCamerasAreExact) {
    // The longest duration with the most cameras that the options accept. One camera keeps 1664 KB
    // a second for 191552400 seconds, which is 318743193600 KB, and the total is 100000 times
    // that.
    const std::vector<std::string> largest = {
        "--standard", "NTSC", "--resolution", "24", "--quality", "Excellent", "--fps",  "30",
        "--gap",      "12",   "--years",      "5",  "--months",  "12",        "--days", "31",
        "--hours",    "24",   "--minutes",    "60", "--cameras", "100000"};
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    // In the second case 2545 cameras keep 1664 KB a second for 86400 seconds: 365893632000 KB,
    // just under the point where the second decimal would round up. A single-precision total
    // cannot hold that distance, so this row fails if the exact path is lost.
    const Case cases[] = {
        // 29685273.17 TB exactly, past 1024 TB; single precision made it 29685274.00 TB.
        {largest, "28989.52 PB\n"},
        // 340.76499... TB: single precision rounds it up to 340.77.
        {{"--resolution", "4K", "--quality", "Excellent", "--fps", "25", "--days", "1", "--cameras",
          "2545"},
         "340.76 TB\n"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunEstimator(c.arguments);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(FirstLine(result.out), c.line);
    }

    std::vector<std::string> largestJson = largest;
    largestJson.push_back("--json");
    // The report is searched as text and not parsed: 32639303024640000000 is above the largest
    // unsigned 64-bit integer, 18446744073709551615, and the JSON library would read it as a
    // floating-point number and lose digits.
    const ProcessResult json = RunEstimator(largestJson);
    // The bytes pass 64 bits and stay exact.
    EXPECT_NE(json.out.find("\"kilobytes\":31874319360000000,\"bytes\":32639303024640000000,"),
              std::string::npos)
        << json.out;
}

// The option changes the units of the printed figure, not the amount stored. One minute at the
// defaults is 660 KB of 1024 bytes, so 675840 bytes, printed as 675.84 kB.
TEST(Estimator, DecimalUnitsCountBytesByThousands) {
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    // The last row is 16 cameras at 256 KB a second for 30 days: 10616832000 KB, times 1024 gives
    // 10871635968000 bytes, or 10.87 TB of 10^12 bytes.
    const Case cases[] = {
        {{"--si"}, "0.00 kB\n"},
        {{"--si", "--minutes", "1"}, "675.84 kB\n"},  // 660 KB
        {{"--si", "--resolution", "1080P", "--quality", "Excellent", "--fps", "25", "--days", "1"},
         "90.60 GB\n"},  // 84.38 GB in binary units
        {{"--si", "--resolution", "4K", "--fps", "25", "--months", "1", "--cameras", "16"},
         "10.87 TB\n"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunEstimator(c.arguments);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(FirstLine(result.out), c.line);
    }
}

// The report has to name the entries it settled on in their listed spelling, so "4k" comes back as
// the full label with its row number and "good" as "Good". A script can then tell how its loose
// input was understood.
TEST(Estimator, JsonReportsTheFigureAndTheSelectionUnderstood) {
    const ProcessResult result =
        RunEstimator({"--json", "--codec", "H265+", "--resolution", "4k", "--quality", "good",
                      "--fps", "15", "--gap", "4", "--months", "1", "--cameras", "3"});
    // Stops here on a failure, since parsing an empty report would throw and hide the message on
    // standard error.
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(result.out);
    // A text and not a number, so that its two decimals survive. 3 × 727488000 KB is 2182464000
    // KB, or 2.03 TB of 1024^3 KB.
    EXPECT_EQ(report["value"], "2.03");
    EXPECT_EQ(report["unit"], "TB");
    EXPECT_EQ(report["unit_base"], 1024);
    EXPECT_EQ(report["cameras"], 3);
    // 2182464000 still fits an unsigned 32-bit product. The byte figures below do not, which is
    // why their factors are 64 bits wide.
    EXPECT_EQ(report["kilobytes"], 3u * 727'488'000u);
    EXPECT_EQ(report["bytes"], 3ull * 727'488'000 * 1024);
    EXPECT_EQ(report["kilobytes_per_camera"], 727'488'000u);
    EXPECT_EQ(report["bytes_per_camera"], 727'488'000ull * 1024);
    // These two are the rate before the two-thirds reduction of H265+, while the Mbit/s fields
    // further down are after it.
    EXPECT_EQ(report["kilobits_per_second"], 3370);
    EXPECT_EQ(report["kilobits_per_second_total"], 3 * 3370);
    // The stream: 3370 kbit/s of 1024 bits, two thirds of it for H265+, in Mbit/s of 10^6 bits.
    EXPECT_EQ(report["megabits_per_second"], 2.30);
    // Worked from the exact rate and rounded once: 3 × 3370 × 1024 × 2 / 3 is 6901760 bits a
    // second, so 6.90.
    EXPECT_EQ(report["megabits_per_second_total"], 6.90);
    const nlohmann::json& selection = report["selection"];
    EXPECT_EQ(selection["standard"], "PAL");
    EXPECT_EQ(selection["codec"], "H265+");
    EXPECT_EQ(selection["resolution"], "4K(3840*2160)");
    EXPECT_EQ(selection["resolution_row"], 24);
    EXPECT_EQ(selection["quality"], "Good");
    EXPECT_EQ(selection["fps"], 15);
    EXPECT_EQ(selection["gap"], 4);
    EXPECT_EQ(selection["months"], 1);

    // The same selection in decimal units: 2182464000 KB × 1024 is 2234843136000 bytes, so 2.23
    // TB. Only the value and its unit base may change against the first report.
    const ProcessResult si =
        RunEstimator({"--json", "--si", "--codec", "H265+", "--resolution", "4k", "--quality",
                      "good", "--fps", "15", "--gap", "4", "--months", "1", "--cameras", "3"});
    const nlohmann::json decimal = nlohmann::json::parse(si.out);
    EXPECT_EQ(decimal["value"], "2.23");
    EXPECT_EQ(decimal["unit"], "TB");
    EXPECT_EQ(decimal["unit_base"], 1000);
    EXPECT_EQ(decimal["kilobytes"], report["kilobytes"]);  // kilobytes stay 1024 bytes
    EXPECT_EQ(decimal["megabits_per_second"], report["megabits_per_second"]);
}

// A refusal must leave standard output empty, so that a script reading a figure never gets half a
// report, and must say in one line which option was wrong and what it takes.
TEST(Estimator, BadArgumentsAreRefusedWithOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> named;  // what the message must mention
    };
    // The limits that depend on the standard are tried from both sides: 26 fps is too many for
    // PAL, the default, and 31 for NTSC, and a label of one standard is refused under the other.
    // Values in quotes, such as "'0'", must be echoed as the user typed them; a bare 0 could match
    // part of a range.
    const Case cases[] = {
        {{"--frobnicate"}, {"--frobnicate"}},
        {{"--fps"}, {"--fps"}},
        {{"stray"}, {"stray"}},
        {{"--standard", "SECAM"}, {"--standard", "SECAM", "PAL", "NTSC"}},
        {{"--codec", "H266"}, {"--codec", "H266", "H265+"}},
        {{"--fps", "26"}, {"--fps", "26", "1 to 25"}},
        {{"--standard", "NTSC", "--fps", "31"}, {"--fps", "31", "1 to 30"}},
        {{"--fps", "0"}, {"--fps", "'0'"}},
        {{"--fps", "ten"}, {"--fps", "ten"}},
        {{"--fps", "5x"}, {"--fps", "5x"}},
        {{"--gap", "1"}, {"--gap", "2 to 12"}},
        {{"--gap", "13"}, {"--gap", "13"}},
        {{"--years", "6"}, {"--years", "0 to 5"}},
        {{"--months", "13"}, {"--months", "0 to 12"}},
        {{"--days", "32"}, {"--days", "0 to 31"}},
        {{"--hours", "25"}, {"--hours", "0 to 24"}},
        {{"--minutes", "61"}, {"--minutes", "0 to 60"}},
        {{"--minutes", "-1"}, {"--minutes", "-1"}},
        {{"--hours", "99999999999999999999"}, {"--hours", "99999999999999999999"}},
        {{"--cameras", "0"}, {"--cameras", "1 to 100000"}},
        {{"--cameras", "100001"}, {"--cameras", "100001"}},
        {{"--quality", "Best"}, {"--quality", "Best", "Excellent"}},
        {{"--quality", "6"}, {"--quality", "'6'"}},
        {{"--resolution", "32"}, {"--resolution", "32"}},
        {{"--resolution", "8K"}, {"--resolution", "8K"}},
        {{"--standard", "NTSC", "--resolution", "D1(704x576)"}, {"--resolution", "D1(704x576)"}},
        {{"--resolution", "CIF(352x240)"}, {"--resolution", "CIF(352x240)"}},
        // Missing values, a value for a switch, and where the library used to answer.
        {{"--cameras"}, {"--cameras", "1-100000"}},
        {{"--standard", "NTSC", "--resolution"}, {"--resolution", "0-31"}},
        {{"--json=yes"}, {"--json", "no value", "'yes'"}},
        {{"--fps="}, {"--fps", "''", "1 to 25"}},
        {{"--", "5"}, {"'--'", "--help"}},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunEstimator(c.arguments);
        SCOPED_TRACE(c.arguments.back());
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // The position checks below subtract one from the size, which would wrap around for an
        // empty message.
        ASSERT_FALSE(result.err.empty());
        // The first line end is also the last byte, so the message is exactly one complete line.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        // rfind from position 0 can match only at the start, so this tests for a prefix without
        // searching the rest.
        EXPECT_EQ(result.err.rfind("morvane-estimate: ", 0), 0u) << result.err;
        // One pointer to more help at most.
        EXPECT_EQ(result.err.find("see --", result.err.find("see --") + 1), std::string::npos)
            << result.err;
        for (const std::string& word : c.named) {
            EXPECT_NE(result.err.find(word), std::string::npos) << result.err;
        }
    }
}

// "Best" is refused when it stands alone, yet here the later "Worse" replaces it and the run
// succeeds: a value that is overridden is not held against the user. Both ways of giving a value
// are mixed, and a switch given twice is harmless.
TEST(Estimator, RepeatedOptionsTakeTheLastValue) {
    const ProcessResult result =
        RunEstimator({"--fps", "3", "--quality", "Best", "--minutes=1", "--fps=25", "--quality",
                      "Worse", "--json", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(result.out);
    // 96 KB a second at 25 fps for one minute is 5760 KB, or 5.63 MB. With the earlier 3 fps the
    // figure would differ.
    EXPECT_EQ(report["value"], "5.63");
    EXPECT_EQ(report["selection"]["fps"], 25);
}

// A refused value is repeated on a terminal, so line ends, escape sequences and broken bytes must
// come out as visible escapes, and a very long value must be cut.
TEST(Estimator, RefusedValuesAreEchoedAsOneHarmlessLine) {
    struct Case {
        std::vector<std::string> arguments;
        std::string echoed;
    };
    // The codec literal is split in two because a hexadecimal escape takes every hex digit after
    // it, and "\x9b31" would be read as one escape. C2 9B is well-formed UTF-8, but it encodes a
    // control character, so it is escaped byte by byte; the è in the next row is printable and
    // stays. The 100000 digits are cut to 40 and "...".
    const Case cases[] = {
        {{"--fps", "2\n\x1b[2J\rok"}, "'2\\n\\x1b[2J\\rok'"},
        {{"--codec",
          "H265\xc2\x9b"
          "31m\xff"},
         "'H265\\xc2\\x9b31m\\xff'"},
        {{"--quality", "Tr\xc3\xa8s bien"}, "'Tr\xc3\xa8s bien'"},  // valid UTF-8 stays
        {{"--\x1b]0;title\x07"}, "'--\\x1b]0;title\\x07'"},
        {{"--days", std::string(100'000, '7')}, "'" + std::string(40, '7') + "...'"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunEstimator(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(c.echoed), std::string::npos) << result.err;
        EXPECT_LT(result.err.size(), 200u);
        // The closing line end is left out of the search, so reaching end() - 1 means that no
        // control character was found. The bytes are taken as unsigned, since UTF-8 bytes would be
        // negative as plain char and count as below 0x20.
        const auto control = std::ranges::find_if(result.err.begin(), result.err.end() - 1,
                                                  [](unsigned char byte) { return byte < 0x20; });
        EXPECT_EQ(control, result.err.end() - 1) << result.err;
    }
}

// Both a full device and a closed output must be noticed, for the help text as well as for a
// report. Otherwise a script would take status 0 for a report that was never written.
TEST(Estimator, OutputThatCannotBeWrittenFailsWithStatusThree) {
    for (const Output output : {Output::Full, Output::Closed}) {
        // The first entry spells out its type, because the element type of the list cannot be
        // deduced from nested braces alone.
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"--days", "1"}, {"--help"}}) {
            const ProcessResult result = RunEstimator(arguments, output);
            EXPECT_EQ(result.status, 3) << arguments[0];
            EXPECT_NE(result.err.find("cannot write the output"), std::string::npos) << result.err;
            EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        }
    }
}

// Holds the help, version and list texts to what users and scripts rely on. The help is checked by
// phrases, so its wording may change around them, while the version line must match in full.
TEST(Estimator, HelpVersionAndList) {
    const ProcessResult help = RunEstimator({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* text : {"--standard",
                             "--codec",
                             "--resolution",
                             "--quality",
                             "--fps",
                             "--gap",
                             "--cameras",
                             "--hours-per-day",
                             "--motion",
                             "--plan",
                             "--disk",
                             "--disks",
                             "--raid",
                             "--csv",
                             "--si",
                             "--json",
                             "--list",
                             "--version",
                             "the last one counts",
                             "1 MB = 1024 KB",
                             "1 kB = 1000 bytes",
                             "K x H x P / 2400",
                             "TB is 10^12 bytes",
                             "15 kbit/s stores 47 % less",
                             "at most 1000000",
                             "commas, semicolons or tabs",
                             "cuts it to 40 columns",
                             "null in JSON",
                             "4 out of memory",
                             "Exit status",
                             "--site",
                             "--retention-days",
                             "--write-site",
                             "\"morvane_site\": 1",
                             "hot_spares",
                             "the disks needed",
                             "a site's check fails"}) {
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    }
    // A plan's columns are every row of the group field table, the last after "and".
    std::string columns;
    for (const morvane::GroupFieldDefinition& definition : morvane::GroupFieldDefinitions()) {
        // The last row is recognised by its address, so " and " goes before it and commas between
        // the others: three columns a, b and c give "a, b and c".
        const bool last = &definition == &morvane::GroupFieldDefinitions().back();
        columns.append(columns.empty() ? "" : last ? " and " : ", ").append(definition.column);
    }
    std::string flowing = help.out;
    // The help is wrapped to the terminal's width, so a sentence may break at any space. With line
    // ends turned into spaces it can be searched whole.
    std::replace(flowing.begin(), flowing.end(), '\n', ' ');
    EXPECT_NE(flowing.find("tabs, from " + columns + ", or a JSON array"), std::string::npos);
    // The help fits a terminal of 80 columns.
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
    }

    const ProcessResult version = RunEstimator({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "morvane-estimate 1.0.0.4\n");

    const ProcessResult list = RunEstimator({"--list"});
    EXPECT_EQ(list.status, 0);
    for (const char* entry : {"NTSC", "H265+", "D1(704x576)", "D1(704x480)", "960H(928x480)",
                              "4K_N(1920*2160)", "Excellent", "2 to 12", "0 to 60", "0 to 24"}) {
        EXPECT_NE(list.out.find(entry), std::string::npos) << entry;
    }
    // Completion scripts read these lines as they are.
    for (const char* line :
         {"\nCodecs (--codec):\n  H264\n", "\n  PAL   1 to 25\n",
          "\n   24  4K(3840*2160)     4K(3840*2160)\n", "\n  5  Excellent\n",
          "\nCameras (--cameras): 1 to 100000\n", "\nRAID levels (--raid): 0 1 5 6 10\n"}) {
        EXPECT_NE(list.out.find(line), std::string::npos) << line;
    }
}

// The keys are the option names with underscores for hyphens, as in hours_per_day, so a script can
// go from a list to its option without a table of its own.
TEST(Estimator, ListAsJsonNamesEachListAfterItsOption) {
    const ProcessResult result = RunEstimator({"--list", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json lists = nlohmann::json::parse(result.out);
    EXPECT_EQ(lists["standard"][1]["name"], "NTSC");
    EXPECT_EQ(lists["standard"][1]["fps"]["max"], 30);
    EXPECT_EQ(lists["codec"][3]["name"], "H265+");
    EXPECT_EQ(lists["codec"][3]["two_thirds"], true);
    EXPECT_EQ(lists["codec"][1]["two_thirds"], false);
    // Rows run from 0 to 31, and the index in this array is the number that --resolution takes.
    // The size is asserted first because row 10 is read next.
    ASSERT_EQ(lists["resolution"].size(), 32u);
    EXPECT_EQ(lists["resolution"][10]["PAL"], "960H(928x576)");
    EXPECT_EQ(lists["resolution"][10]["NTSC"], "960H(928x480)");
    EXPECT_EQ(lists["quality"],
              nlohmann::json({"Worst", "Worse", "General", "Good", "Better", "Excellent"}));
    EXPECT_EQ(lists["gap"], nlohmann::json({{"min", 2}, {"max", 12}}));
    EXPECT_EQ(lists["minutes"]["max"], 60);
    EXPECT_EQ(lists["cameras"]["max"], 100000);
    EXPECT_EQ(lists["hours_per_day"], nlohmann::json({{"min", 1}, {"max", 24}}));
    EXPECT_EQ(lists["motion"]["max"], 100);
    EXPECT_EQ(lists["disks"]["max"], 1000);
    // The levels are texts and not numbers, unlike the limits above, and a reader comparing them
    // with integers would find no match.
    EXPECT_EQ(lists["raid"], nlohmann::json({"0", "1", "5", "6", "10"}));
}

}  // namespace
