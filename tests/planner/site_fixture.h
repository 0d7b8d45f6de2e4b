#pragma once

#include <string>
#include <string_view>

#include "planning/group_rows.h"
#include "planning/recorder_fields.h"
#include "planning/site.h"

namespace morvane {

// A site from groups as spreadsheet rows and recorders by name, each with the usual disks.
inline Site SiteOf(std::string_view rows, std::initializer_list<std::string> recorders = {},
                   std::optional<int> retentionDays = 30) {
    Site site;
    site.name = "Depot";
    site.retentionDays = retentionDays;
    site.groups = ParseGroupRows(rows, "fixture");
    for (const std::string& name : recorders) {
        Recorder recorder;
        recorder.name = name;
        recorder = WithRecorderField(recorder, RecorderField::Disk, "8TB");
        recorder = WithRecorderField(recorder, RecorderField::Disks, "4");
        site.recorders.push_back(WithRecorderField(recorder, RecorderField::Raid, "5"));
    }
    return site;
}

}  // namespace morvane
