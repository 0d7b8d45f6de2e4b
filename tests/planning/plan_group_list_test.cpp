#include "planning/plan_group_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

CameraGroup Group(std::string name, int cameras, int fps, std::optional<std::uint64_t> kbps,
                  int audio) {
    CameraGroup group;
    group.name = std::move(name);
    group.cameras = cameras;
    group.selection = {
        .standard = 1, .codec = 3, .resolution = 31, .quality = 5, .fps = fps, .gap = 10};
    group.schedule = {7, 33};
    group.customKbps = kbps;
    group.audioKbps = audio;
    return group;
}

// Every group comes back as it was given, at the ends of every range, with the plan's duration;
// walking the list, a group keeps nothing of the one before it (a rate, a longer name).
TEST(PlanGroupList, GivesBackEveryGroupWithThePlansDuration) {
    const std::vector<CameraGroup> given = {
        Group("", 1, 0, std::nullopt, 0),
        Group("Entrance, north gate, the long way round (東京)", 100'000, 29, 1'000'000, 1024),
        Group("Yard", 3, 12, 1, 64),
        Group("Dock", 2, 5, std::nullopt, 0),
    };
    PlanGroupList list;
    for (const CameraGroup& group : given) {
        list.Add(group);
    }
    EstimateSelection duration;
    duration.years = 5;
    duration.months = 12;
    duration.days = 31;
    duration.hours = 24;
    duration.minutes = 60;
    list.SetDuration(duration);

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

}  // namespace
}  // namespace morvane
