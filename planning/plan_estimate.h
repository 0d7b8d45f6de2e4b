#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/disk_array.h"
#include "core/exact_storage.h"
#include "core/recording_plan.h"
#include "planning/plan_group_list.h"

namespace morvane {

// The disks a recording goes to, and the size as the person wrote it ("8TB").
struct DiskRequest {
    DiskArray array;
    std::string sizeText;
};

// What a plan's report covers: the groups of a plan, or the one group of a selection, recording
// for a duration, on disks when given.
struct PlanEstimate {
    PlanGroupList groups;
    bool fromPlan = false;      // the groups come from a plan and are reported one by one
    std::uint64_t seconds = 0;  // the duration
    bool durationGiven = false;
    std::optional<DiskRequest> disk;
    UnitBase unitBase = UnitBase::Binary;
    int headroomPercent = 0;  // how much more real streams may write and carry
};

}  // namespace morvane
