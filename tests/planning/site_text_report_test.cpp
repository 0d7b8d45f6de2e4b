#include <gtest/gtest.h>

#include <string>

#include "planning/site_figures.h"
#include "planning/site_reports.h"

namespace morvane {
namespace {

CameraGroup MeasuredGroup(std::string name, std::string recorder, int cameras, int kbps) {
    CameraGroup group;
    group.name = std::move(name);
    group.recorder = std::move(recorder);
    group.cameras = cameras;
    group.customKbps = kbps;
    return group;
}

Recorder RecorderOfOneDisk(std::string name) {
    Recorder recorder;
    recorder.name = std::move(name);
    recorder.array = {8'000'000'000'000, 1, RaidLevel::None};
    return recorder;
}

// The group table, up to the blank line before the recorders.
std::string GroupTable(const Site& site) {
    std::string text;
    WriteSiteText(site, ComputeSiteFigures(site, UnitBase::Binary), UnitBase::Binary,
                  [&text](std::string_view piece) { text += piece; });
    return text.substr(0, text.find("\n\n") + 1);
}

// Each column is as wide as its widest cell, whichever row holds it: the most cameras and the
// most Mbit/s are in one group, the fastest camera in another; a name of wide characters counts
// its columns, not its bytes; a long name is cut; a recorder no group records on widens nothing;
// a group on no recorder leaves its cell empty.
TEST(SiteText, GroupTableFitsTheWidestCellOfEachColumn) {
    std::string wide;
    for (int i = 0; i < 9; ++i) {
        wide += "北门";  // 18 characters, 36 columns
    }
    Site site;
    site.groups = {
        MeasuredGroup(wide, "north", 10'000'000, 1'000),
        MeasuredGroup(std::string(30, 'n'), "north", 2, 98'000),
        MeasuredGroup("yard", "", 1, 500),
    };
    site.recorders = {RecorderOfOneDisk("north"),
                      RecorderOfOneDisk("a recorder that no group records on")};
    EXPECT_EQ(
        GroupTable(site),
        "group                                 recorder   cameras  Mbit/s each       Mbit/s\n"
        "北门北门北门北门北门北门北门北门北门  north     10000000         1.00  10000000.00\n"
        "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnn        north            2        98.00       196.00\n"
        "yard                                                   1         0.50         0.50\n"
        "total                                           10000003               10000196.50\n");
    site.groups[1].name = std::string(45, 'n');
    EXPECT_EQ(
        GroupTable(site),
        "group                                     recorder   cameras  Mbit/s each       Mbit/s\n"
        "北门北门北门北门北门北门北门北门北门      north     10000000         1.00  10000000.00\n"
        "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn...  north            2        98.00       196.00\n"
        "yard                                                       1         0.50         0.50\n"
        "total                                               10000003               10000196.50\n");
}

}  // namespace
}  // namespace morvane
