#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The fields of a camera group, defined once: they name a plan's columns, a site document's keys,
// the estimator's options and the planner's columns.
namespace morvane {

enum class GroupField {
    Name,
    Cameras,
    Standard,
    Codec,
    Resolution,
    Quality,
    Fps,
    Gap,
    HoursPerDay,
    Motion,
    Bitrate,
    Audio,
    Recorder
};
inline constexpr std::size_t kGroupFieldCount = 13;

// How a field's value is written and edited.
enum class FieldKind {
    Text,         // any name
    Choice,       // one entry of a list, by its name or position
    WholeNumber,  // inside a range
    Percent,      // a whole percentage, with or without "%"
    Decimal       // up to three decimals
};

struct GroupFieldDefinition {
    GroupField field;
    std::string_view column;        // "hours_per_day": the plan column and the document key
    std::string_view option;        // "--hours-per-day"; empty when no option sets it
    std::string_view valueName;     // "H", as --help shows the option's value
    std::string_view description;   // what it means and accepts
    std::string_view defaultValue;  // what counts when it is not given; empty for none
    FieldKind kind;
};

// Every field, in column order.
std::span<const GroupFieldDefinition> GroupFieldDefinitions();
const GroupFieldDefinition& DefinitionOf(GroupField field);
// The field a column name or key names, in any case.
std::optional<GroupField> FindGroupField(std::string_view column);
// "name, cameras, ..., recorder".
std::string GroupColumnList();

// Something for each field of a group, indexed by GroupField.
template <typename T>
using PerGroupField = std::array<T, kGroupFieldCount>;

constexpr std::size_t IndexOf(GroupField field) {
    return static_cast<std::size_t>(field);
}

}  // namespace morvane
