/*
 * Fills a PlanGroupList with camera groups and checks that what is read back equals what went in.
 * Both tests build their groups with one helper, then compare whole CameraGroup values, so a
 * difference in a compared field fails them. The first reads through Unpacked, front and
 * iteration, the second by index.
 */
#include "planning/plan_group_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

// The frame rate follows from the camera count, so groups differ there too: 100'000 % 30 gives 10,
// 3 gives 3.
CameraGroup Group(std::string name, int cameras, std::optional<std::uint64_t> kbps,
                  std::string recorder, std::string streamOf) {
    CameraGroup group;
    group.name = std::move(name);
    group.cameras = cameras;
    group.selection = {
        .standard = 1, .codec = 3, .resolution = 31, .quality = 5, .fps = cameras % 30, .gap = 10};
    group.schedule = {7, 33};
    group.customKbps = kbps;
    group.recorder = std::move(recorder);
    group.streamOf = std::move(streamOf);
    return group;
}

// Every group comes back as it was given, with the plan's duration in place of its own; walking
// the list, a group keeps nothing of the one before it (a rate, a longer text).
TEST(PlanGroupList, GivesBackEveryGroupWithThePlansDuration) {
    // Order matters: Dock, with no rate, follows Yard, which has one, and short or empty texts
    // follow long ones.
    std::vector<CameraGroup> given = {
        Group("", 1, std::nullopt, "", ""),
        Group("Entrance, north gate, the long way round (東京)", 100'000, 1'000'000, "north 東京",
              ""),
        Group("Yard", 3, 1, "", "Entrance, north gate, the long way round (東京)"),
        Group("Dock", 2, std::nullopt, "n", "Y"),
    };
    given[1].audioKbps = 1024;
    given[1].scene = Scene::High;
    given[1].nightHours = 7;
    given[1].nightFactorPercent = 400;
    given[1].keepDays = 3650;
    // Differs from the plan's 5 years, so a group's own duration surviving would show.
    given[2].selection.years = 9;
    PlanGroupList list;
    for (const CameraGroup& group : given) {
        list.Add(group);
    }
    // Set after the groups are added, so it must reach those already in the list.
    list.SetDuration({.years = 5, .months = 12, .days = 31, .hours = 24, .minutes = 60});

    std::vector<CameraGroup> expected = given;
    for (CameraGroup& group : expected) {
        group.selection.years = 5;
        group.selection.months = 12;
        group.selection.days = 31;
        group.selection.hours = 24;
        group.selection.minutes = 60;
    }
    ASSERT_EQ(list.size(), expected.size());
    EXPECT_EQ(list.Unpacked(), expected);
    EXPECT_EQ(list.front(), expected.front());
    std::vector<CameraGroup> iterated;
    for (const CameraGroup& group : list) {
        iterated.push_back(group);
    }
    EXPECT_EQ(iterated, expected);
}

TEST(PlanGroupList, KeepsTheNameGivenInPlaceOfTheGroupsOwn) {
    PlanGroupList list;
    list.Add(Group("Gate", 4, std::nullopt, "north", "Yard"), "group 7");
    // No duration was set on this list, so the helper's untouched one is expected.
    CameraGroup expected = Group("group 7", 4, std::nullopt, "north", "Yard");
    EXPECT_EQ(list[0], expected);
}

}  // namespace
}  // namespace morvane
