/*
 * Turns opened text into a site that can be edited, and checks or prepares changes to its groups
 * and recorders. Text is read either as a site document or as a plan; a site can then have its
 * missing recorders filled in from the names its groups use. The checks take the site as it stands
 * plus the proposed value, change nothing themselves, and report a bad value through RefuseValue.
 * Groups refer to recorders by name, with an empty name accepted while the site has at most one
 * recorder, and much of the code here keeps those references valid.
 */
#include "planning/site_editing.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "planning/document_text.h"
#include "planning/group_fields.h"
#include "planning/group_streams.h"
#include "planning/input_error.h"
#include "planning/plan_groups.h"
#include "planning/recorder_fields.h"
#include "planning/site_document.h"
#include "planning/site_limits.h"
#include "text/terminal_controls.h"
#include "text/utf8.h"

namespace morvane {
namespace {

// A plan's groups go on no recorder yet: the names its recorder column gives are no recorders
// of this site, as the estimator too reads them.
Site SiteOfPlan(std::string_view content, const std::string& source) {
    Site site;
    site.groups = ParsePlanGroups(content, source, GroupTexts{});
    for (CameraGroup& group : site.groups) {
        group.recorder.clear();
    }
    return site;
}

// "A, B, C": the recorders a message offers.
std::string RecorderNames(const Site& site) {
    std::string names;
    for (const Recorder& recorder : site.recorders) {
        names += (names.empty() ? "" : ", ") + recorder.name;
    }
    return names;
}

constexpr std::string_view kFailoverRule =
    "a failover recorder records nobody's groups until another recorder fails";

// The pointer refers into site.recorders, so it lasts only until that vector changes. Null means
// that no recorder has the name.
const Recorder* RecorderNamed(const Site& site, std::string_view name) {
    const auto found =
        std::find_if(site.recorders.begin(), site.recorders.end(),
                     [name](const Recorder& recorder) { return recorder.name == name; });
    return found == site.recorders.end() ? nullptr : &*found;
}

// The first recorder other than the one at row that records groups, not a failover one; none
// when every other one is a failover, as a group may then name none and records on nothing.
std::string FirstRecordingRecorder(const Site& site, std::size_t row) {
    // Passing the number of recorders as row leaves none out, which is how callers ask for the
    // first recording recorder of the whole site.
    for (std::size_t i = 0; i < site.recorders.size(); ++i) {
        if (i != row && !site.recorders[i].failover) {
            return site.recorders[i].name;
        }
    }
    return {};
}

}  // namespace

OpenedSite ParseSiteOrPlan(std::string_view content, const std::string& source) {
    // The flag beside the site is true when the text was read as a plan, false for a site
    // document.
    if (IsSiteDocumentText(content)) {
        return {ParseSiteDocument(content, source), false};
    }
    return {SiteOfPlan(content, source), true};
}

void CompleteRecorders(Site& site) {
    // Names are looked up in a set: a site of thousands of groups would otherwise compare each
    // group's recorder with every name in turn.
    std::unordered_set<std::string> named;
    for (const Recorder& recorder : site.recorders) {
        named.insert(recorder.name);
    }
    for (const CameraGroup& group : site.groups) {
        // insert reports true only the first time a name is seen, so a missing recorder is added
        // once however many groups name it, in the order of the groups.
        if (!group.recorder.empty() && named.insert(group.recorder).second) {
            site.recorders.push_back(DefaultRecorder(group.recorder));
        }
    }
    // This has to follow the loop above, which may have raised the count past one. With recorder A
    // and groups naming B, nothing and B, the loop adds B and the second group then gets A,
    // provided A is not a failover recorder.
    if (site.recorders.size() > 1) {
        const std::string first = FirstRecordingRecorder(site, site.recorders.size());
        for (CameraGroup& group : site.groups) {
            if (group.recorder.empty()) {
                group.recorder = first;
            }
        }
    }
}

// The limit counts characters kept, not bytes, and the cut falls between characters, so the result
// never ends in part of one.
std::string AsSiteName(std::string_view text) {
    std::string kept;
    std::size_t characters = 0;
    while (!text.empty() && characters < kMaxNameCharacters) {
        const std::size_t length = Utf8CharacterLength(text);
        // A length of zero marks bytes that do not start a valid character. One byte is dropped
        // and reading resumes at the next; without that step the loop would not advance.
        if (length == 0) {
            text.remove_prefix(1);
            continue;
        }
        // Control characters are left out and do not count towards the limit.
        if (!IsTerminalControl(Utf8CodePoint(text))) {
            kept.append(text.substr(0, length));
            ++characters;
        }
        text.remove_prefix(length);
    }
    return kept;
}

Recorder DefaultRecorder(std::string name) {
    Recorder recorder;
    recorder.name = std::move(name);
    // Each call returns a recorder with one more field set from text, so the result has to be
    // carried into the next call.
    recorder = WithRecorderField(recorder, RecorderField::Disk, "8TB");
    recorder = WithRecorderField(recorder, RecorderField::Disks, "4");
    return WithRecorderField(recorder, RecorderField::Raid, "5");
}

bool HasRecorder(const Site& site, std::string_view name) {
    return std::any_of(site.recorders.begin(), site.recorders.end(),
                       [name](const Recorder& recorder) { return recorder.name == name; });
}

std::string UnusedRecorderName(const Site& site,
                               const std::function<std::string(std::size_t)>& nameOf) {
    // With two recorders the first name tried is nameOf(3). The loop ends only at a free name, so
    // nameOf must give different names for different numbers.
    for (std::size_t number = site.recorders.size() + 1;; ++number) {
        std::string name = nameOf(number);
        if (!HasRecorder(site, name)) {
            return name;
        }
    }
}

void CheckGroupRecorder(const Site& site, const std::string& name) {
    const std::string column(DefinitionOf(GroupField::Recorder).column);
    // An empty name passes here when the site has one recorder or none.
    if (name.empty() && site.recorders.size() > 1) {
        RefuseValue(column, name,
                    "with more than one recorder each group names its own: " + RecorderNames(site));
    }
    if (!name.empty() && !HasRecorder(site, name)) {
        RefuseValue(column, name,
                    site.recorders.empty()
                        ? std::string("the site has no recorders; add one first, or leave it empty")
                        : "expected a recorder of the site: " + RecorderNames(site));
    }
    if (const Recorder* named = RecorderNamed(site, name); named && named->failover) {
        RefuseValue(column, name, kFailoverRule);
    }
}

void CheckRecorderEdit(const Site& site, std::size_t row, const Recorder& edited) {
    const Recorder& recorder = site.recorders[row];
    // Groups are matched by the recorder's current name, not the edited one, so renaming it in the
    // same edit does not hide its groups. Only a switch from recording to failover is checked.
    const bool recordsGroups = std::any_of(
        site.groups.begin(), site.groups.end(),
        [&recorder](const CameraGroup& group) { return group.recorder == recorder.name; });
    if (edited.failover && !recorder.failover && recordsGroups) {
        RefuseValue(RecorderFieldKey(RecorderField::Failover), "true",
                    std::string(kFailoverRule) + "; move its groups to another recorder first");
    }
}

void CheckGroupStreams(const Site& site, std::size_t row, const CameraGroup& edited,
                       std::string_view field, std::string_view text) {
    const auto streams = [](const CameraGroup& group) { return !HasOwnCameras(group); };
    // Without a stream group before or after the edit there is nothing to check, which spares
    // copying all the groups.
    if (!streams(edited) && std::none_of(site.groups.begin(), site.groups.end(), streams)) {
        return;
    }
    std::vector<CameraGroup> groups = site.groups;
    // The whole list is checked with the edit in place, because changing one group can invalidate
    // another that refers to it. The message therefore names the group that fails, counted from
    // one (index 2 is "group 3"), while the refused value is the edited one.
    groups[row] = edited;
    const GroupStreams check(groups);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (const std::optional<std::string> refusal = check.Refusal(i)) {
            RefuseValue(field, text,
                        "group " + std::to_string(i + 1) + "'s " +
                            std::string(DefinitionOf(GroupField::StreamOf).column) + ": " +
                            *refusal);
        }
    }
}

// removed needs an entry for every group. The result holds positions in the site before removal:
// with four groups and the second removed, positions is 0, 2, 3, so a refusal at kept index 1 is
// returned as 2.
std::vector<std::size_t> StreamsLeftWithout(const Site& site, const std::vector<bool>& removed) {
    if (std::all_of(site.groups.begin(), site.groups.end(), HasOwnCameras)) {
        return {};
    }
    std::vector<CameraGroup> kept;
    std::vector<std::size_t> positions;  // each kept group's place in the site
    for (std::size_t i = 0; i < site.groups.size(); ++i) {
        if (!removed[i]) {
            kept.push_back(site.groups[i]);
            positions.push_back(i);
        }
    }
    const GroupStreams check(kept);
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (check.Refusal(i)) {
            left.push_back(positions[i]);
        }
    }
    return left;
}

void CheckRecorderName(const Site& site, std::size_t row, const std::string& name) {
    // An unchanged name is let through first, since HasRecorder would otherwise find the recorder
    // being edited.
    if (name != site.recorders[row].name && HasRecorder(site, name)) {
        RefuseValue(RecorderFieldKey(RecorderField::Name), name,
                    "another recorder has this name; give each recorder a name of its own");
    }
}

std::string RecorderForNewGroup(const Site& site, std::size_t row) {
    // A new group takes the recorder of the group just above it; row equal to the number of groups
    // appends and copies from the last one.
    if (row > 0 && row <= site.groups.size()) {
        return site.groups[row - 1].recorder;
    }
    return site.recorders.size() > 1 ? FirstRecordingRecorder(site, site.recorders.size())
                                     : std::string();
}

std::string HeirOfRecorder(const Site& site, std::size_t row) {
    // The recorder at row is passed over, so its groups can move to the result. The name is empty
    // when it is the only recorder or the others are all failover ones.
    return site.recorders.size() > 1 ? FirstRecordingRecorder(site, row) : std::string();
}

}  // namespace morvane
