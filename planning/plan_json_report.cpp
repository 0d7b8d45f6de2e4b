#include "planning/plan_report_fields.h"
#include "planning/plan_reports.h"
#include "text/json_writer.h"

namespace morvane {
namespace {

// Groups are passed on in batches of about this many bytes, so that memory does not grow with
// the plan.
constexpr std::size_t kBatchBytes = 1 << 16;

// fields is kept from group to group.
void WriteGroupMembers(JsonWriter& json, const GroupFigures& group, UnitBase base,
                       const SharedGroupFields& shared, std::vector<ReportField>& fields) {
    fields.clear();
    GroupFields(group, base, fields);
    WriteJsonFields(json, fields);
    json.Key("selection").BeginObject();
    fields.clear();
    SelectionFields(*group.group, shared, fields);
    WriteJsonFields(json, fields);
    json.EndObject();
}

void WriteDisk(JsonWriter& json, const PlanEstimate& estimate, const EstimateFigures& figures) {
    if (figures.disk) {
        json.Key("disk").BeginObject();
        std::vector<ReportField> fields;
        DiskFields(*estimate.disk, *figures.disk, fields);
        WriteJsonFields(json, fields);
        json.EndObject();
    }
}

void WritePlanMembers(JsonWriter& json, const PlanEstimate& estimate,
                      const EstimateFigures& figures, const TextSink& sink) {
    const SharedGroupFields shared = SharedGroupFieldsOf(estimate, figures);
    std::vector<ReportField> fields;
    json.Key("groups").BeginArray();
    for (const CameraGroup& group : estimate.groups) {
        json.BeginObject().Key("name").Text(group.name);
        WriteGroupMembers(json, GroupFiguresOf(group, estimate), estimate.unitBase, shared, fields);
        json.EndObject();
        if (json.Json().size() >= kBatchBytes) {
            sink(json.Json());
            json.Clear();
        }
    }
    json.EndArray().Key("total").BeginObject();
    fields.clear();
    TotalFields(figures.total, estimate.unitBase, fields);
    WriteJsonFields(json, fields);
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
        std::vector<ReportField> fields;
        WriteGroupMembers(json, GroupFiguresOf(estimate.groups.front(), estimate),
                          estimate.unitBase, SharedGroupFieldsOf(estimate, figures), fields);
    }
    WriteDisk(json, estimate, figures);
    json.EndObject();
    sink(std::move(json).Line());
}

}  // namespace morvane
