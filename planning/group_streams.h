#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/recording_plan.h"
#include "planning/name_hash.h"

// Groups that are further streams of another group's cameras (a sub stream, a second recording):
// their storage and bandwidth count, their cameras are the other group's.
namespace morvane {

class GroupStreams {
public:
    // groups must outlive the object.
    explicit GroupStreams(std::span<const CameraGroup> groups);

    // Why the stream_of of the group at index cannot stand, as a refusal's reason after the
    // field's path: none when it names another group with at least its cameras that is no
    // further stream itself, or when it names none.
    std::optional<std::string> Refusal(std::size_t index) const;

private:
    std::span<const CameraGroup> groups_;
    std::unordered_map<std::string_view, std::size_t, NameHash> firstNamed_;
};

// Whether the group's cameras are cameras of their own rather than another group's streams.
inline bool HasOwnCameras(const CameraGroup& group) {
    return group.streamOf.empty();
}

}  // namespace morvane
