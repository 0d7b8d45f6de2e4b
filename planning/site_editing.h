#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "planning/document_text.h"
#include "planning/site.h"

// The rules by which a planner edits a site, so that the site it saves is always one a document
// reads back: a group names a recorder of the site, or none while the site has at most one;
// recorder names are unique and not empty.
namespace morvane {

// What a planner opens: a site document, or one of the estimator's plans, which gives a site of
// camera groups with no recorders yet.
struct OpenedSite {
    Site site;
    // A plan has no site document to save back to: the site starts unsaved, with no file name.
    bool fromPlan = false;
};

inline constexpr DocumentKind kOpenedKind{
    "site or plan",
    "the planner opens a site document (JSON text in UTF-8) or a plan (CSV, or a JSON array)"};

// Tells a site document from a plan by its first character after an optional byte order mark and
// white space: '{' opens a site, anything else is a plan. source names the file in messages.
// Throws InputError (a PlacedError at the fault's line and column).
OpenedSite ParseSiteOrPlan(std::string_view content, const std::string& source);

// Plan files name recorders without describing them: each recorder its groups name but the site
// lacks is added with the usual disks, and with more than one recorder a group naming none goes
// on the first.
void CompleteRecorders(Site& site);

// A site document refuses names that could steer a terminal or are longer than a name may be, so
// they never get into one: such characters (and bytes that are no UTF-8) are dropped, and the
// name ends at its limit.
std::string AsSiteName(std::string_view text);

// A recorder of the usual disks: 4 × 8TB in RAID 5.
Recorder DefaultRecorder(std::string name);
bool HasRecorder(const Site& site, std::string_view name);
// The first of nameOf(recorders + 1), nameOf(recorders + 2), ... that no recorder has.
std::string UnusedRecorderName(const Site& site,
                               const std::function<std::string(std::size_t)>& nameOf);
// Throws ValueRefusal when a group may not name this recorder on the site, a failover recorder
// among them.
void CheckGroupRecorder(const Site& site, const std::string& name);
// Refuses the edit that makes the group at row into edited when it would leave a further stream
// without the group it streams for (a name, the cameras or a stream_of changed), as text given
// for the field.
void CheckGroupStreams(const Site& site, std::size_t row, const CameraGroup& edited,
                       std::string_view field, std::string_view text);
// The groups kept whose stream_of would name no group they may stream for once the groups marked
// in removed are gone, in order: deleting a group takes its further streams' source with it.
std::vector<std::size_t> StreamsLeftWithout(const Site& site, const std::vector<bool>& removed);
// Throws ValueRefusal when the recorder at row may not become edited: a recorder that its groups
// name may not become a failover recorder, which records nobody's groups.
void CheckRecorderEdit(const Site& site, std::size_t row, const Recorder& edited);
// Throws ValueRefusal when the recorder at row may not be renamed to name.
void CheckRecorderName(const Site& site, std::size_t row, const std::string& name);
// The recorder groups added before row record on: the row above's, or the first recorder's that
// is not a failover recorder.
std::string RecorderForNewGroup(const Site& site, std::size_t row);
// Who takes on the groups of the recorder at row when it is removed, not a failover recorder
// while another is left; none when it is the last.
std::string HeirOfRecorder(const Site& site, std::size_t row);

}  // namespace morvane
