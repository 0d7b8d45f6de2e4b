/*
 * Builds a site filled up to its limits with long values, saves it and reads it back, to show that
 * the limits on a site and the size bound on a plan file fit together. LargestRecorder and
 * LargestGroup make one model of each through the field editors. LargestSite then copies the
 * models under numbered names, so the same RecorderAt and GroupAt calls supply both the saved site
 * and the values expected after reading.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/catalogues.h"
#include "planning/group_editing.h"
#include "planning/plan_file.h"
#include "planning/recorder_fields.h"
#include "planning/site_details.h"
#include "planning/site_document.h"
#include "planning/site_limits.h"

namespace morvane {
namespace {

// A name as long as a name may be written: 64 characters of four bytes each (U+1F600 on), the
// last four telling number apart.
std::string LongestName(std::size_t number) {
    std::string name;
    for (std::size_t i = 0; i < kMaxNameCharacters; ++i) {
        // The last four characters are base-64 digits of the number, lowest first, and the others
        // are digit 0. For 65 they are 1, 1, 0, 0. Names stay distinct up to 64^4 = 16,777,216
        // numbers.
        const std::size_t digit = i + 4 < kMaxNameCharacters ? 0 : number % 64;
        if (i + 4 >= kMaxNameCharacters) {
            number /= 64;
        }
        name += "\xF0\x9F";
        // F0 9F 98 80 is U+1F600 in UTF-8. A digit stays below 64, so it changes only the fourth
        // byte, from 80 to BF, and the result is valid UTF-8.
        name += static_cast<char>(0x98 + digit / 64);
        name += static_cast<char>(0x80 + digit % 64);
    }
    return name;
}

// Compares lengths in bytes and returns a view of the winning text, not a copy. The list must not
// be empty, since the end iterator would then be dereferenced.
std::string_view Longest(std::span<const std::string_view> texts) {
    return *std::max_element(
        texts.begin(), texts.end(),
        [](std::string_view a, std::string_view b) { return a.size() < b.size(); });
}

// Every value at its longest as written, the names left to each recorder and group.
Recorder LargestRecorder() {
    Recorder recorder;
    using enum RecorderField;
    // Edits are checked against the recorder as it stands, so the even disk count comes before
    // RAID 10. Failover is left out because groups may not record on a failover recorder, and
    // GroupAt assigns groups to these.
    const std::pair<RecorderField, std::string> values[] = {
        {Name, LongestName(0)},    {Disk, std::string(kMaxDiskTextCharacters - 3, '0') + "8TB"},
        {Disks, "1000"},           {Raid, "10"},
        {HotSpares, "100"},        {Reserve, "50"},
        {MaxMbps, "99999.999"},    {Bays, "1000"},
        {RebuildRate, "10000"},    {Price, "1000000000"},
        {DiskPrice, "1000000000"},
    };
    for (const auto& [field, text] : values) {
        recorder = WithRecorderField(recorder, field, text);
    }
    return recorder;
}

// A measured bit rate would leave the table's fields out: the longest group gives none.
CameraGroup LargestGroup() {
    constexpr int kNtsc = PositionOf(VideoStandard::Ntsc);
    using enum GroupField;
    // The standard goes first: the resolution label is looked up in the NTSC list, 30 fps needs
    // NTSC, and a later change of standard could alter the frame rate.
    const std::pair<GroupField, std::string> values[] = {
        {Cameras, "100000"},
        {Standard, std::string(Longest(VideoStandardLabels()))},
        {Codec, std::string(Longest(CodecLabels()))},
        {Resolution, std::string(Longest(ResolutionLabels(kNtsc)))},
        {Quality, std::string(Longest(QualityNames()))},
        {Fps, "30"},
        {Gap, "12"},
        {HoursPerDay, "24"},
        {Motion, "100"},
        {Audio, "1024"},
    };
    CameraGroup group;
    for (const auto& [field, text] : values) {
        group = WithGroupField(group, field, text);
    }
    return group;
}

// The site's recorders and groups are the largest ones, each group on one of the recorders.
struct LargestSite {
    // The two models are built once, when the struct is made; the functions below only copy and
    // rename them.
    Recorder recorder = LargestRecorder();
    CameraGroup group = LargestGroup();

    Recorder RecorderAt(std::size_t i) const {
        Recorder named = recorder;
        named.name = LongestName(i);
        return named;
    }
    CameraGroup GroupAt(std::size_t i) const {
        CameraGroup named = group;
        named.name = LongestName(i);
        // The remainder spreads the groups over the recorders in turn and keeps each one naming a
        // recorder that Whole() creates.
        named.recorder = LongestName(i % kMaxRecorders);
        return named;
    }
    Site Whole() const {
        Site site;
        site.name = LongestName(0);
        site.retentionDays = kRetentionDaysRange.last;
        site.units = UnitBase::Decimal;
        site.customer = site.preparedBy = LongestName(1);
        for (std::size_t i = 0; i < kMaxNotesCharacters; ++i) {
            site.notes += "\xF0\x9F\x98\x80";
        }
        // The notes must be filled by now. Their characters are four bytes each, so a cut at a
        // multiple of four splits none of them.
        site.currency = site.notes.substr(0, 4 * kMaxCurrencyCharacters);
        site.diskSizes.assign(kMaxDiskSizes, std::string(kMaxDiskTextCharacters - 3, '0') + "8TB");
        site.failoverDays = kFailoverDaysRange.last;
        site.recorders.reserve(kMaxRecorders);
        for (std::size_t i = 0; i < kMaxRecorders; ++i) {
            site.recorders.push_back(RecorderAt(i));
        }
        site.groups.reserve(kMaxPlanGroups);
        for (std::size_t i = 0; i < kMaxPlanGroups; ++i) {
            site.groups.push_back(GroupAt(i));
        }
        return site;
    }
};

// A file removed however the test ends.
struct ScratchFile {
    std::filesystem::path path;
    ~ScratchFile() { std::filesystem::remove(path); }
};

// The largest site the limits let a site hold is saved as a document that opens again.
TEST(LargestSite, IsWrittenUnderTheReadBoundAndReadBack) {
    const LargestSite largest;
    // The process id in the name keeps test runs going on at the same time from writing to the
    // same file.
    const ScratchFile file{std::filesystem::temp_directory_path() /
                           ("morvane-largest-" + std::to_string(getpid()) + ".morvane")};
    {
        const std::string text = SiteDocumentText(largest.Whole());
        EXPECT_LE(text.size(), kMaxPlanFileSize);
        // The temporary stream is closed at the end of this statement, so the whole text is in the
        // file before it is read. Binary mode keeps the bytes as they were counted.
        std::ofstream(file.path, std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    const Site read = ReadSiteDocument(file.path.string());
    EXPECT_EQ(read.name, LongestName(0));
    EXPECT_EQ(read.retentionDays, kRetentionDaysRange.last);
    EXPECT_EQ(DetailsOf(read), DetailsOf(largest.Whole()));
    ASSERT_EQ(read.recorders.size(), kMaxRecorders);
    for (std::size_t i = 0; i < kMaxRecorders; ++i) {
        // ASSERT stops at the first difference; EXPECT could print a huge value for every
        // recorder, and likewise for every group below.
        ASSERT_EQ(read.recorders[i], largest.RecorderAt(i)) << i;
    }
    ASSERT_EQ(read.groups.size(), kMaxPlanGroups);
    for (std::size_t i = 0; i < kMaxPlanGroups; ++i) {
        ASSERT_EQ(read.groups[i], largest.GroupAt(i)) << i;
    }
}

}  // namespace
}  // namespace morvane
