/*
 * Checks the groups that take their streams from another group's cameras. The constructor indexes
 * the groups by name, and Refusal looks up one group's streamOf there, returning the first reason
 * against it or none.
 */
#include "planning/group_streams.h"

#include <algorithm>

#include "text/quoted_argument.h"

namespace morvane {

GroupStreams::GroupStreams(std::span<const CameraGroup> groups) : groups_(groups) {
    // Most sites have no further streams: their groups' names are not indexed.
    if (std::all_of(groups.begin(), groups.end(), HasOwnCameras)) {
        // Refusal never reaches the empty index, as it returns early for an empty streamOf.
        return;
    }
    for (std::size_t position = 0; position < groups.size(); ++position) {
        // emplace keeps the first of groups sharing a name; the keys view the groups' own names,
        // which must stay unchanged.
        firstNamed_.emplace(groups[position].name, position);
    }
}

std::optional<std::string> GroupStreams::Refusal(std::size_t index) const {
    const CameraGroup& group = groups_[index];
    if (group.streamOf.empty()) {
        return std::nullopt;
    }
    const std::string named = QuotedArgument(group.streamOf);
    const auto found = firstNamed_.find(group.streamOf);
    if (found == firstNamed_.end()) {
        return named +
               " is the name of no group; give the name of the group whose cameras "
               "these streams come from";
    }
    const CameraGroup& streamed = groups_[found->second];
    // Tested before the next check, which would call the group a further stream of itself.
    if (found->second == index) {
        return named +
               " is this group itself; name the group whose cameras these streams come "
               "from";
    }
    // Links go one step only, so two groups naming each other are both refused.
    if (!streamed.streamOf.empty()) {
        return named + " is itself a further stream of " + QuotedArgument(streamed.streamOf) +
               "; name the group with the cameras";
    }
    // Each group is compared alone, not summed with others: 10 of 10 cameras pass, 11 of 10 do
    // not.
    if (group.cameras > streamed.cameras) {
        return "the group's " + std::to_string(group.cameras) + " cameras are more than the " +
               std::to_string(streamed.cameras) + " of " + named +
               "; further streams come from that group's cameras";
    }
    return std::nullopt;
}

}  // namespace morvane
