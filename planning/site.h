#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogues.h"
#include "core/disk_array.h"
#include "core/exact_storage.h"
#include "core/recording_plan.h"

// A site as planned: camera groups recording on recorders, each with its own disks and limits,
// and the retention the site must keep.
namespace morvane {

inline constexpr NumericRange kHotSpareRange{0, 100};
inline constexpr NumericRange kReserveRange{0, 50};
inline constexpr NumericRange kRetentionDaysRange{1, 3650};
// How much more than the figures real streams may write and carry, in percent.
inline constexpr NumericRange kHeadroomRange{0, 100};

// One recorder and its disk array. Hot spares sit in the recorder but hold no data; the reserve
// is the share of the usable capacity the recording software keeps free.
struct Recorder {
    std::string name;
    std::string diskText;  // the disk's size as written, such as "8TB"
    DiskArray array;       // the disks that hold data
    int hotSpares = 0;
    int reservePercent = 0;
    // The incoming bandwidth it can record, in kbit/s of 1000 bits (Mbit/s to three decimals).
    std::optional<std::uint64_t> maxKbps;

    bool operator==(const Recorder&) const = default;
};

struct Site {
    std::string name;
    std::optional<int> retentionDays;  // the retention every recorder must keep
    std::optional<UnitBase> units;     // the units its reports show sizes in, as last chosen
    int headroomPercent = 0;           // lifts the worst figures above the typical ones
    std::vector<CameraGroup> groups;   // each names its recorder, or none with one recorder
    std::vector<Recorder> recorders;

    bool operator==(const Site&) const = default;
};

}  // namespace morvane
