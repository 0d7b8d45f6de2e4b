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
inline constexpr NumericRange kBayRange{1, 1000};
inline constexpr NumericRange kRebuildRateRange{1, 10000};  // MB/s of 10^6 bytes
inline constexpr int kDefaultRebuildMbPerSecond = 100;
inline constexpr NumericRange kFailoverDaysRange{1, 365};
inline constexpr int kDefaultFailoverDays = 7;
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
    std::optional<int> bays = {};  // the drive bays of the box
    // Records nobody's groups until another recorder fails.
    bool failover = false;
    int rebuildMbPerSecond = kDefaultRebuildMbPerSecond;  // rebuilding one disk
    std::optional<std::uint64_t> priceCents = {};         // the box without disks
    std::optional<std::uint64_t> diskPriceCents = {};     // one disk

    bool operator==(const Recorder&) const = default;
};

struct Site {
    std::string name;
    std::optional<int> retentionDays;  // the retention every recorder must keep
    std::optional<UnitBase> units;     // the units its reports show sizes in, as last chosen
    int headroomPercent = 0;           // lifts the worst figures above the typical ones
    std::vector<CameraGroup> groups;   // each names its recorder, or none with one recorder
    std::vector<Recorder> recorders;
    // The offer: the disk sizes a recorder may be fitted with as written (none for the usual
    // ones), the days a failover recorder must hold, the prices' currency and whose report it is.
    std::vector<std::string> diskSizes;
    std::optional<int> failoverDays;
    std::string currency;
    std::string customer;
    std::string preparedBy;
    std::string notes;

    bool operator==(const Site&) const = default;
};

}  // namespace morvane
