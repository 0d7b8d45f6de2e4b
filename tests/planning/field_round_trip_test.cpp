// Every row of the field tables, one at a time: a value set in that field alone is written by the
// site writer and read back by the site reader, the plan readers and the plan list unchanged. A
// field that one of them forgets comes back with its default and fails here.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "planning/group_editing.h"
#include "planning/group_fields.h"
#include "planning/plan_group_list.h"
#include "planning/plan_groups.h"
#include "planning/recorder_fields.h"
#include "planning/site_document.h"

namespace morvane {
namespace {

// The group every field is changed from: no field at its default but the bitrate, which would
// take the place of the table's fields.
CameraGroup BaseGroup() {
    CameraGroup group;
    group.name = "Gate";
    group.cameras = 3;
    group.selection = {
        .standard = 1, .codec = 1, .resolution = 5, .quality = 2, .fps = 9, .gap = 3};
    group.schedule = {12, 40};
    group.audioKbps = 16;
    group.recorder = "north";
    return group;
}

// A value for each field unlike the base group's, as a person would type it.
const std::map<std::string, std::string, std::less<>> kGroupValues = {
    {"name", "Quay, east 東京"},
    {"cameras", "100000"},
    {"standard", "PAL"},
    {"codec", "H265+"},
    {"resolution", "31"},
    {"quality", "Excellent"},
    {"fps", "1"},
    {"gap", "12"},
    {"hours_per_day", "1"},
    {"motion", "100"},
    {"bitrate", "1000"},
    {"audio", "1024"},
    {"recorder", "south"},
    {"scene", "high"},
    {"night_hours", "12"},
    {"night_factor", "400"},
    {"keep_days", "3650"},
    {"stream_of", "Yard 東京"},
};

Recorder BaseRecorder() {
    Recorder recorder;
    recorder.name = "north";
    recorder = WithRecorderField(recorder, RecorderField::Disk, "8TB");
    recorder = WithRecorderField(recorder, RecorderField::Disks, "6");
    recorder = WithRecorderField(recorder, RecorderField::Raid, "6");
    recorder = WithRecorderField(recorder, RecorderField::HotSpares, "1");
    recorder = WithRecorderField(recorder, RecorderField::Reserve, "5");
    recorder = WithRecorderField(recorder, RecorderField::MaxMbps, "200");
    return recorder;
}

const std::map<std::string, std::string, std::less<>> kRecorderValues = {
    {"name", "south 東京"},  {"disk", "7.3TiB"},
    {"disks", "1000"},       {"raid", "10"},
    {"hot_spares", "100"},   {"reserve", "50"},
    {"max_mbps", "0.001"},   {"bays", "1000"},
    {"failover", "true"},    {"rebuild_mb_per_s", "10000"},
    {"price", "1000000000"}, {"disk_price", "0.01"},
};

// The site a group and a recorder make, with the recorder named as the group names it, and the
// group it streams for, if it names one.
Site SiteOf(const CameraGroup& group, Recorder recorder) {
    recorder.name = group.recorder;
    Site site;
    site.name = "Round trip";
    site.groups = {group};
    if (!group.streamOf.empty()) {
        CameraGroup streamed = BaseGroup();
        streamed.name = group.streamOf;
        site.groups.insert(site.groups.begin(), streamed);
    }
    site.recorders = {recorder};
    return site;
}

// The group as a site document gives it back: a measured rate leaves out the fields it takes the
// place of, which come back at their defaults.
CameraGroup AsWritten(CameraGroup group) {
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        if (!CountsForGroup(group, definition.field)) {
            group = WithGroupField(group, definition.field, definition.defaultValue);
        }
    }
    return group;
}

// The groups as a CSV plan of every column, a line each, cells as the site writer writes them.
std::string CsvPlanOf(const std::vector<CameraGroup>& groups) {
    std::string header;
    std::string lines;
    for (const CameraGroup& group : groups) {
        std::string line;
        for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
            line += (line.empty() ? "\"" : ",\"") + GroupFieldText(group, definition.field) + "\"";
        }
        lines += line + "\n";
    }
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        header += (header.empty() ? "" : ",") + std::string(definition.column);
    }
    return header + "\n" + lines;
}

// The same as a JSON plan, every value a string.
std::string JsonPlanOf(const std::vector<CameraGroup>& groups) {
    std::string objects;
    for (const CameraGroup& group : groups) {
        std::string members;
        for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
            members += (members.empty() ? "\"" : ", \"") + std::string(definition.column) +
                       "\": \"" + GroupFieldText(group, definition.field) + "\"";
        }
        objects += (objects.empty() ? "{" : ", {") + members + "}";
    }
    return "[" + objects + "]";
}

TEST(FieldRoundTrip, EveryGroupFieldComesBackFromEveryReader) {
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        SCOPED_TRACE(definition.column);
        const auto value = kGroupValues.find(definition.column);
        ASSERT_NE(value, kGroupValues.end()) << "no value to try for this field";
        const CameraGroup base = BaseGroup();
        const CameraGroup group = WithGroupField(base, definition.field, value->second);
        ASSERT_NE(group, base) << "the value changes nothing";

        const Site site = SiteOf(group, BaseRecorder());
        EXPECT_EQ(ParseSiteDocument(SiteDocumentText(site), "site.morvane"),
                  SiteOf(AsWritten(group), BaseRecorder()));

        // A plan holds the group it streams for too, before it.
        for (const auto& [plan, path] : {std::pair{CsvPlanOf(site.groups), "plan.csv"},
                                         std::pair{JsonPlanOf(site.groups), "plan.json"}}) {
            const std::vector<CameraGroup> planned = ParsePlanGroups(plan, path, {});
            ASSERT_EQ(planned.size(), site.groups.size()) << path;
            EXPECT_EQ(planned.back(), group) << path;
        }

        PlanGroupList list;
        list.Add(group);
        EXPECT_EQ(list[0], group);
    }
}

TEST(FieldRoundTrip, EveryRecorderFieldComesBackFromTheSiteDocument) {
    for (std::size_t i = 0; i < kRecorderFieldCount; ++i) {
        const auto field = static_cast<RecorderField>(i);
        SCOPED_TRACE(RecorderFieldKey(field));
        const auto value = kRecorderValues.find(RecorderFieldKey(field));
        ASSERT_NE(value, kRecorderValues.end()) << "no value to try for this field";
        const Recorder base = BaseRecorder();
        const Recorder recorder = WithRecorderField(base, field, value->second);
        ASSERT_NE(recorder, base) << "the value changes nothing";
        CameraGroup group = BaseGroup();
        group.recorder = recorder.name;
        Site site = SiteOf(group, recorder);
        if (recorder.failover) {
            // A failover recorder records nobody's groups: they record on another one.
            site.groups[0].recorder = site.recorders.emplace_back(BaseRecorder()).name = "main";
        }
        EXPECT_EQ(ParseSiteDocument(SiteDocumentText(site), "site.morvane"), site);
    }
}

}  // namespace
}  // namespace morvane
