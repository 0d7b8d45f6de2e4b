#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/catalogues.h"
#include "core/recording_plan.h"

// The fields of a camera group, defined once: each row of the table names a plan's column, a
// site document's key, the estimator's option and the planner's column, and says what values the
// field takes, how it is read from text and written as text, and when a document leaves it out.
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
    Recorder,
    Scene,
    NightHours,
    NightFactor,
    KeepDays,
    StreamOf
};
inline constexpr std::size_t kGroupFieldCount = 18;

// How a field's value is written and edited.
enum class FieldKind {
    Text,         // any name
    Choice,       // one entry of a list, by its name or position
    WholeNumber,  // inside a range
    Percent,      // a whole percentage, with or without "%"
    Decimal       // up to three decimals, held in thousandths
};

// The values a field takes: the entries of a list, or the whole numbers of a range (for a
// decimal, its thousandths). A text field takes any name and has neither.
struct FieldDomain {
    std::span<const std::string_view> choices = {};
    NumericRange range{0, 0};
    // A range the calculator offers as a list, held as the position in it (fps, gap).
    bool listed = false;
};

struct GroupFieldDefinition {
    GroupField field;
    std::string_view column = {};     // "hours_per_day": the plan column and the document key
    std::string_view option = {};     // "--hours-per-day"; empty when no option sets it
    std::string_view valueName = {};  // "H", as --help shows the option's value; empty for a list
    // What it means and accepts, as --help says it: AcceptedText stands for {}.
    std::string_view description = {};
    std::string_view defaultValue = {};  // what counts when it is not given; empty for none
    FieldKind kind = FieldKind::Text;
    // One of the calculator's selection, read before the group's other fields.
    bool selection = false;
    // Sets the table's rate, which a measured bit rate replaces.
    bool tableRate = false;
    // What the field takes in a group of the standard (a list position).
    FieldDomain (*domain)(int standard) = nullptr;
    // What a number field takes in the group, where its other fields narrow the domain's range
    // (the night hours, its hours a day); none to take the domain's range.
    NumericRange (*rangeIn)(const CameraGroup& group) = nullptr;
    // Sets the field of a group whose selection's standard is read from text, a refusal blamed
    // on blame. Throws ValueRefusal.
    void (*read)(CameraGroup& group, std::string_view blame, std::string_view text) = nullptr;
    // The text the field is saved as: "PAL", "25", "4.5"; empty for a field the group does not
    // give (no bitrate, no recorder).
    std::string (*text)(const CameraGroup& group) = nullptr;
    // Whether a site document leaves the field out of the group, as it gives nothing.
    bool (*leftOut)(const CameraGroup& group) = nullptr;
    // The member a text field is held in, which is copied as it is; none for the other kinds,
    // which GroupSettings holds.
    std::string CameraGroup::*textMember = nullptr;
};

// Every field, in column order.
std::span<const GroupFieldDefinition> GroupFieldDefinitions();
const GroupFieldDefinition& DefinitionOf(GroupField field);
// The field a column name or key names, in any case.
std::optional<GroupField> FindGroupField(std::string_view column);
// "name, cameras, ..., recorder".
std::string GroupColumnList();
// The whole numbers of a domain: its range, or its list's positions; a decimal's in thousandths.
NumericRange AcceptedRange(const FieldDomain& domain);
// A value of such a range as a field of the kind is written: "25", or a decimal's "0.001".
std::string RangeValueText(FieldKind kind, int value);
// What the field accepts: "1-100000", "1-25 (PAL) or 1-30 (NTSC)", "0.001-1000"; for a list,
// its positions, "0-31".
std::string AcceptedText(const GroupFieldDefinition& definition);
// The description with what the field accepts in its place.
std::string DescriptionText(const GroupFieldDefinition& definition);
// The option's value as --help shows it: "N", or a list's names, "PAL|NTSC".
std::string ValueNameText(const GroupFieldDefinition& definition);
// The position of the field's value in its list or range, for a listed field: the row of the
// resolution, the index of the frame rate.
std::optional<int> ListPosition(const GroupFieldDefinition& definition, const CameraGroup& group);
// Whether the field plays a part in the group's figures: a measured bit rate takes the place of
// the table's rate, so the fields that set that rate then play none.
bool CountsForGroup(const CameraGroup& group, GroupField field);
// Whether the field holds a name (of the group, its recorder, the group it streams for), which
// is checked and copied as names are.
bool IsNameField(GroupField field);

// Something for each field of a group, indexed by GroupField.
template <typename T>
using PerGroupField = std::array<T, kGroupFieldCount>;

constexpr std::size_t IndexOf(GroupField field) {
    return static_cast<std::size_t>(field);
}

}  // namespace morvane
