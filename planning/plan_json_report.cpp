/*
 * Writes an estimate as one JSON object: a plan gives an array of groups and their total, a single
 * selection gives its members straight in the outer object, and the disks' usage comes last in
 * both. The field functions gather an object's members in a RowText through JsonMembers, and the
 * JsonWriter then takes that text in whole. One RowText serves every object, so it must be empty
 * before each is gathered. A plan's text goes to the sink in batches between groups, and the rest
 * at the end.
 */
#include "planning/plan_report_fields.h"
#include "planning/plan_reports.h"
#include "text/json_writer.h"

namespace morvane {
namespace {

// Groups are passed on in batches of about this many bytes, so that memory does not grow with
// the plan.
constexpr std::size_t kBatchBytes = 1 << 16;

// A group's figures, then its selection as an object of its own.
template <typename Duration>
void GroupMembers(const GroupFigures& group, UnitBase base, bool withStreams,
                  const Duration& duration, JsonMembers& members) {
    GroupFields(group, base, members);
    JsonMembers selection = members.OpenObject("selection");
    SelectionFields(*group.group, withStreams, duration, selection);
    members.CloseObject();
}

// Members given by fill, as an object named name.
template <typename Fill>
void WriteObject(JsonWriter& json, std::string_view name, RowText& row, Fill fill) {
    // The row still holds the members of the object written before, which would otherwise come out
    // again under this name.
    row.Clear();
    JsonMembers members(row);
    fill(members);
    json.Key(name).BeginObject().Members(row.Text()).EndObject();
}

void WriteDisk(JsonWriter& json, const PlanEstimate& estimate, const EstimateFigures& figures,
               RowText& row) {
    // Without disk figures the member is left out, not given as null. estimate.disk is read
    // unchecked, so it must be set whenever figures.disk is.
    if (figures.disk) {
        WriteObject(json, "disk", row, [&](JsonMembers& members) {
            DiskFields(*estimate.disk, *figures.disk, members);
        });
    }
}

void WritePlanMembers(JsonWriter& json, const PlanEstimate& estimate,
                      const EstimateFigures& figures, RowText& row, const TextSink& sink) {
    // Every group records for the plan's duration: its members are written once.
    const std::string duration = WrittenFields<JsonMembers>([&estimate](JsonMembers& members) {
        // Taken from the first group, so a plan must have at least one.
        DurationFields(estimate.groups.front().selection, members);
    });
    // Stands in for the duration's fields where SelectionFields asks for them, between the video
    // and the schedule fields.
    const auto writtenDuration = [&duration](JsonMembers& members) { members.Written(duration); };
    json.Key("groups").BeginArray();
    for (const CameraGroup& group : estimate.groups) {
        row.Clear();
        JsonMembers members(row);
        members.Text("name", group.name);
        GroupMembers(GroupFiguresOf(group, estimate), estimate.unitBase, figures.total.ownStreams,
                     writtenDuration, members);
        json.BeginObject().Members(row.Text()).EndObject();
        // Looked at only after a whole group, so a batch may pass the limit by one group's text.
        // The array stays open, and the next group goes on where the batch ended.
        if (json.Json().size() >= kBatchBytes) {
            sink(json.Json());
            json.Clear();
        }
    }
    json.EndArray();
    WriteObject(json, "total", row, [&](JsonMembers& members) {
        TotalFields(figures.total, estimate.unitBase, members);
    });
}

void WriteSelectionMembers(JsonWriter& json, const PlanEstimate& estimate,
                           const EstimateFigures& figures, RowText& row) {
    // Kept in a local because the figures reach the group through a pointer and the lambda through
    // a reference: it must outlive both.
    const CameraGroup group = estimate.groups.front();
    JsonMembers members(row);
    GroupMembers(
        GroupFiguresOf(group, estimate), estimate.unitBase, figures.total.ownStreams,
        [&group](JsonMembers& selection) { DurationFields(group.selection, selection); }, members);
    json.Members(row.Text());
}

}  // namespace

void WritePlanJson(const PlanEstimate& estimate, const EstimateFigures& figures,
                   const TextSink& sink) {
    JsonWriter json;
    RowText row;  // kept from group to group
    json.BeginObject();
    if (estimate.fromPlan) {
        WritePlanMembers(json, estimate, figures, row, sink);
    } else {
        WriteSelectionMembers(json, estimate, figures, row);
    }
    // For a selection the row still holds its members here; WriteObject clears them.
    WriteDisk(json, estimate, figures, row);
    json.EndObject();
    // Hands over what the batches left, with the closing brace. The writer is moved from and must
    // not be used again.
    sink(std::move(json).Line());
}

}  // namespace morvane
