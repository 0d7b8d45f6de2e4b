#include "planning/plan_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planning/input_error.h"

namespace morvane {
namespace {

// The defaults the estimator's options give, blamed on the options.
GroupTexts Options(std::initializer_list<std::pair<GroupField, std::string_view>> given) {
    GroupTexts texts;
    for (const auto& [field, text] : given) {
        texts[IndexOf(field)] = FieldText{text, DefinitionOf(field).option};
    }
    return texts;
}

std::string RefusalOf(std::string_view plan, const GroupTexts& defaults) {
    try {
        ParsePlanGroups(plan, "plan.csv", defaults);
    } catch (const PlacedError& error) {
        return error.what();
    }
    return "accepted";
}

// A default is parsed once, but each group that takes it gets its value, and a group with a cell
// of its own gets the cell's.
TEST(PlanGroupDefaults, EveryGroupThatLeavesACellOutTakesTheOption) {
    const GroupTexts defaults = Options({{GroupField::Resolution, "1080p"},
                                         {GroupField::Quality, "good"},
                                         {GroupField::Fps, "25"},
                                         {GroupField::Audio, "64"}});
    const std::vector<CameraGroup> groups = ParsePlanGroups(
        "cameras,standard,resolution,fps\n1,PAL,,\n2,NTSC,D1,30\n3,NTSC,,\n4,PAL,4,\n", "plan.csv",
        defaults);
    ASSERT_EQ(groups.size(), 4u);
    const int expectedResolution[] = {14, 0, 14, 4};
    const int expectedFps[] = {24, 29, 24, 24};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].cameras, static_cast<int>(i + 1));
        EXPECT_EQ(groups[i].selection.resolution, expectedResolution[i]) << i;
        EXPECT_EQ(groups[i].selection.quality, 3) << i;
        EXPECT_EQ(groups[i].selection.fps, expectedFps[i]) << i;
        EXPECT_EQ(groups[i].audioKbps, 64) << i;
        EXPECT_EQ(groups[i].name, "group " + std::to_string(i + 1));
    }
}

struct DefaultRefusalCase {
    std::string_view plan;
    GroupTexts defaults;
    std::string_view message;
};

class PlanGroupDefaultRefusal : public ::testing::TestWithParam<DefaultRefusalCase> {};

TEST_P(PlanGroupDefaultRefusal, IsBlamedOnItsOptionAtTheFirstLineThatTakesIt) {
    EXPECT_EQ(RefusalOf(GetParam().plan, GetParam().defaults), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanGroupDefaultRefusal,
    ::testing::Values(
        // Accepted for NTSC, so the first groups pass; refused at the first PAL group.
        DefaultRefusalCase{"cameras,standard\n1,NTSC\n2,NTSC\n3,PAL\n",
                           Options({{GroupField::Fps, "30"}}),
                           "plan.csv:4:1: --fps: '30' is not accepted; expected a whole number "
                           "from 1 to 25 for PAL"},
        // Groups with a cell of their own pass; the empty cell takes the option.
        DefaultRefusalCase{"cameras,gap\n1,3\n2,4\n3,\n", Options({{GroupField::Gap, "13"}}),
                           "plan.csv:4:1: --gap: '13' is not accepted; expected a whole number "
                           "from 2 to 12"},
        // A refused default comes after a refused cell of a field read before it.
        DefaultRefusalCase{"cameras,resolution\n1,nope\n", Options({{GroupField::Fps, "99"}}),
                           "plan.csv:2:3: resolution: 'nope' is not accepted; expected a row 0 "
                           "to 31, a PAL label such as 1080P(1920x1080), or a name such as "
                           "1080P (see --list)"},
        // ...and before a refused cell of a field read after it.
        DefaultRefusalCase{"cameras,motion\n1,0\n", Options({{GroupField::Quality, "Best"}}),
                           "plan.csv:2:1: --quality: 'Best' is not accepted; expected one of "
                           "Worst, Worse, General, Good, Better, Excellent or 0 to 5"},
        // A resolution is kept by standard as well: a label of the other format is refused so.
        DefaultRefusalCase{"cameras,standard\n1,PAL\n1,NTSC\n",
                           Options({{GroupField::Resolution, "D1(704x576)"}}),
                           "plan.csv:3:1: --resolution: 'D1(704x576)' is not accepted; that "
                           "label belongs to the other video format, not to NTSC (see "
                           "--list)"}));

struct ValueCase {
    std::string_view cells;  // standard,codec,resolution,quality
    EstimateSelection expected;
};

EstimateSelection Selection(int standard, int codec, int resolution, int quality) {
    EstimateSelection selection;
    selection.standard = standard;
    selection.codec = codec;
    selection.resolution = resolution;
    selection.quality = quality;
    return selection;
}

// List values match in any case, by label or by position, the first match winning.
TEST(PlanGroupValues, ListValuesAreFoundInAnyCase) {
    const ValueCase cases[] = {
        {"pal,h264,0,worst", Selection(0, 0, 0, 0)},
        {"Ntsc,h265+,d1(704X480),EXCELLENT", Selection(1, 3, 0, 5)},
        {"PAL,H264+,1080p,GoOd", Selection(0, 2, 14, 3)},
        {"ntsc,H265,720,1", Selection(1, 1, 11, 1)},  // 720 is a name, not row 720
        {"PAL,h264,720n,general", Selection(0, 0, 25, 2)},
        {"PAL,H264,31,5", Selection(0, 0, 31, 5)},
        {"PAL,H264,-0,00", Selection(0, 0, 0, 0)},
        {"PAL,H264,4k_n(1920*2160),better", Selection(0, 0, 31, 4)},
    };
    for (const ValueCase& c : cases) {
        const std::string plan =
            "cameras,standard,codec,resolution,quality\n1," + std::string(c.cells) + "\n";
        const CameraGroup group = ParsePlanGroups(plan, "plan.csv", {}).front();
        EXPECT_EQ(group.selection.standard, c.expected.standard) << c.cells;
        EXPECT_EQ(group.selection.codec, c.expected.codec) << c.cells;
        EXPECT_EQ(group.selection.resolution, c.expected.resolution) << c.cells;
        EXPECT_EQ(group.selection.quality, c.expected.quality) << c.cells;
    }
}

TEST(PlanGroupValues, NearMissesAreRefused) {
    const std::string_view refused[] = {
        "palx,H264,0,0",          "PAL,H26,0,0",           "PAL,H264,32,0",
        "PAL,H264,+1,0",          "PAL,H264,1080,0",       "PAL,H264,0,6",
        "PAL,H264,0,Wors",        "PAL,H264,0,-1",         "PAL,H264,99999999999,0",
        "PAL,H264,D1(704x480),0", "PAL,H264,0,2147483648",
    };
    for (const std::string_view cells : refused) {
        const std::string plan =
            "cameras,standard,codec,resolution,quality\n1," + std::string(cells) + "\n";
        EXPECT_NE(RefusalOf(plan, {}).find("is not accepted"), std::string::npos) << cells;
    }
}

// Numbers read as written, in the short forms and the long ones: leading zeros, a motion's "%",
// and the ends of each range.
TEST(PlanGroupValues, NumbersAreReadInEveryFormTheyTake) {
    struct NumberCase {
        std::string_view cells;  // cameras,standard,fps,gap,hours_per_day,motion,audio
        int cameras, fps, gap, hours, motion, audio;
    };
    const NumberCase cases[] = {
        {"1,PAL,25,12,24,100,1024", 1, 24, 10, 24, 100, 1024},
        {"100000,NTSC,30,2,1,1%,0", 100000, 29, 0, 1, 1, 0},
        {"000000007,PAL,0025,002,0024,030%,0000000064", 7, 24, 0, 24, 30, 64},
        {"1,PAL,1,2,1,1,-0", 1, 0, 0, 1, 1, 0},
    };
    for (const NumberCase& c : cases) {
        const std::string plan =
            "cameras,standard,fps,gap,hours_per_day,motion,audio\n" + std::string(c.cells) + "\n";
        const CameraGroup group = ParsePlanGroups(plan, "plan.csv", {}).front();
        EXPECT_EQ(group.cameras, c.cameras) << c.cells;
        EXPECT_EQ(group.selection.fps, c.fps) << c.cells;
        EXPECT_EQ(group.selection.gap, c.gap) << c.cells;
        EXPECT_EQ(group.schedule.hoursPerDay, c.hours) << c.cells;
        EXPECT_EQ(group.schedule.motionPercent, c.motion) << c.cells;
        EXPECT_EQ(group.audioKbps, c.audio) << c.cells;
    }
}

TEST(PlanGroupValues, NumbersJustOutsideTheirRangeAreRefusedWithIt) {
    const std::pair<std::string_view, std::string_view> refused[] = {
        {"100001,PAL,1,2,1,1,0",
         "'100001' is not accepted; expected a whole number from 1 to 100000"},
        {"0,PAL,1,2,1,1,0", "'0' is not accepted; expected a whole number from 1 to 100000"},
        {"-1,PAL,1,2,1,1,0", "'-1' is not accepted; expected a whole number from 1 to 100000"},
        {"1,PAL,26,2,1,1,0", "'26' is not accepted; expected a whole number from 1 to 25 for PAL"},
        {"1,NTSC,31,2,1,1,0",
         "'31' is not accepted; expected a whole number from 1 to 30 for NTSC"},
        {"1,PAL,1,13,1,1,0", "'13' is not accepted; expected a whole number from 2 to 12"},
        {"1,PAL,1,2,25,1,0", "'25' is not accepted; expected a whole number from 1 to 24"},
        {"1,PAL,1,2,1,101%,0", "'101%' is not accepted; expected a whole percentage from 1 to 100"},
        {"1,PAL,1,2,1,%,0", "'%' is not accepted; expected a whole percentage from 1 to 100"},
        {"1,PAL,1,2,1,1,1025", "'1025' is not accepted; expected a whole number from 0 to 1024"},
    };
    for (const auto& [cells, message] : refused) {
        const std::string plan =
            "cameras,standard,fps,gap,hours_per_day,motion,audio\n" + std::string(cells) + "\n";
        EXPECT_NE(RefusalOf(plan, {}).find(message), std::string::npos) << cells;
    }
}

// Fields of every length up to past two words, each line's last one ending the text in the last
// line: every field ends at its own delimiter or line end, never at one of a later line.
TEST(PlanGroupLines, FieldsOfEveryLengthEndWhereTheyEnd) {
    for (const std::string_view lineEnd : {"\n", "\r\n"}) {
        std::string plan = "name;cameras;recorder\n";
        std::vector<std::string> names;
        for (std::size_t length = 1; length <= 20; ++length) {
            names.push_back(std::string(length, static_cast<char>('a' + length % 26)));
            plan += names.back() + ";" + std::to_string(length) + ";r" + names.back() +
                    (length < 20 ? std::string(lineEnd) : "");
        }
        const std::vector<CameraGroup> groups = ParsePlanGroups(plan, "plan.csv", {});
        ASSERT_EQ(groups.size(), names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(groups[i].name, names[i]);
            EXPECT_EQ(groups[i].cameras, static_cast<int>(i + 1));
            EXPECT_EQ(groups[i].recorder, "r" + names[i]);
        }
    }
    // A line short of fields ends before the next line's delimiters.
    EXPECT_EQ(RefusalOf("name;cameras;recorder\na;1\nb;2;c\n", {}),
              "plan.csv:2:4: this line has 2 fields but the header names 3 columns");
}

}  // namespace
}  // namespace morvane
