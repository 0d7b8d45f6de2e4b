#include "planning/plan_report_fields.h"
#include "planning/plan_reports.h"
#include "text/json_writer.h"

namespace morvane {
namespace {

// Groups are passed on in batches of about this many bytes, so that memory does not grow with
// the plan.
constexpr std::size_t kBatchBytes = 1 << 16;

void WriteGroupMembers(JsonWriter& json, const GroupFigures& group, UnitBase base,
                       bool withStreams) {
    WriteJsonFields(json, GroupFields(group, base));
    json.Key("selection").BeginObject();
    WriteJsonFields(json, SelectionFields(*group.group, withStreams));
    json.EndObject();
}

void WriteDisk(JsonWriter& json, const PlanEstimate& estimate, const EstimateFigures& figures) {
    if (figures.disk) {
        json.Key("disk").BeginObject();
        WriteJsonFields(json, DiskFields(*estimate.disk, *figures.disk));
        json.EndObject();
    }
}

void WritePlanMembers(JsonWriter& json, const PlanEstimate& estimate,
                      const EstimateFigures& figures, const TextSink& sink) {
    const bool withStreams = GivesOwnStreams(estimate);
    json.Key("groups").BeginArray();
    for (const CameraGroup& group : estimate.groups) {
        json.BeginObject().Key("name").Text(group.name);
        WriteGroupMembers(json, GroupFiguresOf(group, estimate), estimate.unitBase, withStreams);
        json.EndObject();
        if (json.Json().size() >= kBatchBytes) {
            sink(json.Take());
        }
    }
    json.EndArray().Key("total").BeginObject();
    WriteJsonFields(json, TotalFields(figures.total, estimate.unitBase));
    json.EndObject();
}

}  // namespace

void WritePlanJson(const PlanEstimate& estimate, const EstimateFigures& figures,
                   const TextSink& sink) {
    JsonWriter json;
    json.BeginObject();
    if (estimate.fromPlan) {
        WritePlanMembers(json, estimate, figures, sink);
    } else {
        WriteGroupMembers(json, GroupFiguresOf(estimate.groups.front(), estimate),
                          estimate.unitBase, GivesOwnStreams(estimate));
    }
    WriteDisk(json, estimate, figures);
    json.EndObject();
    sink(std::move(json).Line());
}

}  // namespace morvane
