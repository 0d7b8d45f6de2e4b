// Fuzzes the site document reader with arbitrary bytes, writes back every site it accepts, and
// works out and reports the figures of that site as the estimator does.
//
// Invariants: a refusal is a PlacedError with a one-line message and a position inside the text;
// an accepted site has every value in range, every recorder's disks suit its level, every
// recorder has a name of its own, every group records on a recorder of the site and no name holds
// a character that could steer a terminal or more characters than a name may have; the text written
// for it reads back as the same site and is written again the same, byte for byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/invariants.h"
#include "planning/disk_size.h"
#include "planning/group_fields.h"
#include "planning/input_error.h"
#include "planning/site_document.h"
#include "planning/site_figures.h"
#include "planning/site_limits.h"
#include "planning/site_reports.h"

namespace {

using namespace morvane;
using morvane::fuzz::CheckNoLineBreak;
using morvane::fuzz::Fail;

const std::string kSource = "site.json";

// The bytes of a line, counted from 1; none past the last line.
std::optional<std::size_t> LineLength(std::string_view text, std::size_t line) {
    std::size_t start = 0;
    for (std::size_t at = 1; at < line; ++at) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        start = end + 1;
    }
    return std::min(text.find('\n', start), text.size()) - start;
}

// A column counts characters, so it lies at most just past the line's last byte.
void CheckRefusal(const PlacedError& error, std::string_view text) {
    const TextPosition position = error.Position();
    const std::optional<std::size_t> length =
        position.line < 1 ? std::nullopt : LineLength(text, position.line);
    if (!length || position.column < 1 || position.column > *length + 1) {
        Fail("refusal placed outside the text", "line " + std::to_string(position.line) +
                                                    ", column " + std::to_string(position.column) +
                                                    ": " + error.what());
    }
    CheckNoLineBreak(error.what(), "refusal message");
    if (error.Reason().empty()) {
        Fail("refusal without a reason", error.what());
    }
}

void CheckRecorder(const Recorder& recorder) {
    const DiskArray& array = recorder.array;
    const bool inRange =
        !recorder.name.empty() && recorder.diskText.size() <= kMaxDiskTextCharacters &&
        array.diskBytes >= 1 && array.diskBytes <= kMaxDiskBytes &&
        kDiskCountRange.Contains(array.disks) && !DiskCountProblem(array.raid, array.disks) &&
        kHotSpareRange.Contains(recorder.hotSpares) &&
        kReserveRange.Contains(recorder.reservePercent) &&
        (!recorder.maxKbps || (*recorder.maxKbps >= 1 && *recorder.maxKbps <= kMaxRecorderKbps));
    if (!inRange) {
        Fail("accepted recorder out of range",
             "recorder " + morvane::fuzz::Shown(recorder.name) + " with " +
                 std::to_string(array.disks) + " disks, " + std::to_string(recorder.hotSpares) +
                 " hot spares, reserve " + std::to_string(recorder.reservePercent));
    }
}

void CheckGroup(const CameraGroup& group) {
    const EstimateSelection& s = group.selection;
    const bool inRange =
        kCameraRange.Contains(group.cameras) &&
        kHoursPerDayRange.Contains(group.schedule.hoursPerDay) &&
        kMotionRange.Contains(group.schedule.motionPercent) && s.standard >= 0 &&
        s.standard < kStandardCount && s.codec >= 0 && s.codec < kCodecCount && s.resolution >= 0 &&
        s.resolution < kResolutionRows && s.quality >= 0 && s.quality < kQualityLevels &&
        s.fps >= 0 && s.fps < FrameRateRange(s.standard).Count() && s.gap >= 0 &&
        s.gap < kIntervalRange.Count() && kAudioRange.Contains(group.audioKbps) &&
        (!group.customKbps || (*group.customKbps >= 1 && *group.customKbps <= kMaxCustomKbps));
    if (!inRange) {
        Fail("accepted group out of range", "group " + morvane::fuzz::Shown(group.name) + " with " +
                                                std::to_string(group.cameras) + " cameras");
    }
}

// With one recorder a group may leave it unnamed; otherwise it names one of the site's.
void CheckGroupRecorder(const CameraGroup& group, const Site& site) {
    if (group.recorder.empty() && site.recorders.size() <= 1) {
        return;
    }
    if (std::ranges::find(site.recorders, group.recorder, &Recorder::name) ==
        site.recorders.end()) {
        Fail("a group on a recorder the site does not have",
             "group " + morvane::fuzz::Shown(group.name) + " on " +
                 morvane::fuzz::Shown(group.recorder) + ", " +
                 std::to_string(site.recorders.size()) + " recorders");
    }
}

void CheckName(std::string_view name) {
    if (morvane::fuzz::HoldsTerminalControl(name)) {
        Fail("a name that could steer a terminal", morvane::fuzz::Shown(name));
    }
    // Characters counted by their first bytes, which are no continuation bytes (10xxxxxx).
    const auto characters = std::ranges::count_if(
        name, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    if (static_cast<std::size_t>(characters) > kMaxNameCharacters) {
        Fail("a name longer than a name may be", morvane::fuzz::Shown(name));
    }
}

void CheckSite(const Site& site) {
    CheckName(site.name);
    if (site.retentionDays && !kRetentionDaysRange.Contains(*site.retentionDays)) {
        Fail("accepted retention out of range", std::to_string(*site.retentionDays) + " days");
    }
    if (site.recorders.size() > kMaxRecorders) {
        Fail("more recorders than a site may have", std::to_string(site.recorders.size()));
    }
    for (const Recorder& recorder : site.recorders) {
        CheckRecorder(recorder);
        CheckName(recorder.name);
        if (std::ranges::count(site.recorders, recorder.name, &Recorder::name) != 1) {
            Fail("two recorders of one name", morvane::fuzz::Shown(recorder.name));
        }
    }
    for (const CameraGroup& group : site.groups) {
        CheckGroup(group);
        CheckName(group.name);
        CheckName(group.recorder);
        CheckGroupRecorder(group, site);
    }
}

// Whether reread holds what the document keeps of site: every field of a group but those the
// document leaves out, such as the table's fields a measured rate makes unused, which read back
// as their defaults; everything beyond the groups as it was.
bool KeepsWhatIsWritten(const Site& site, const Site& reread) {
    if (site.groups.size() != reread.groups.size()) {
        return false;
    }
    for (std::size_t i = 0; i < site.groups.size(); ++i) {
        for (const GroupFieldDefinition& field : GroupFieldDefinitions()) {
            const CameraGroup& group = site.groups[i];
            const bool written = !field.leftOut(group) && CountsForGroup(group, field.field);
            if (written && field.text(group) != field.text(reread.groups[i])) {
                return false;
            }
        }
    }
    Site beyondGroups = site;
    beyondGroups.groups = reread.groups;
    return beyondGroups == reread;
}

// Written, the site reads back as it was written, and is written again the same.
void CheckRoundTrip(const Site& site) {
    const std::string written = SiteDocumentText(site);
    Site reread;
    try {
        reread = ParseSiteDocument(written, kSource);
    } catch (const std::exception& error) {
        Fail("a written site is refused",
             std::string(error.what()) + "\n  written: " + morvane::fuzz::Shown(written));
    }
    if (!KeepsWhatIsWritten(site, reread)) {
        Fail("a written site reads back as another site", morvane::fuzz::Shown(written));
    }
    morvane::fuzz::CheckEqual(SiteDocumentText(reread), written, "a site written twice");
}

// Whatever a site holds, its figures and reports are worked out without a fault.
void ReportSite(const Site& site) {
    const SiteFigures figures = ComputeSiteFigures(site, UnitBase::Binary);
    std::size_t written = 0;
    const TextSink sink = [&written](std::string_view text) { written += text.size(); };
    WriteSiteText(site, figures, UnitBase::Binary, sink);
    WriteSiteCsv(site, figures, UnitBase::Decimal, sink);
    WriteSiteJson(site, figures, UnitBase::Binary, sink);
    if (written == 0) {
        Fail("a site reported as nothing", "");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Site site;
    try {
        site = ParseSiteDocument(text, kSource);
    } catch (const PlacedError& error) {
        CheckRefusal(error, text);
        return 0;
    } catch (const std::exception& error) {
        Fail("a refusal that is not placed", error.what());
    }
    CheckSite(site);
    CheckRoundTrip(site);
    ReportSite(site);
    return 0;
}
