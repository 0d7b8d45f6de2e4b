/*
 * Writes the estimate as one line of JSON. For a plan, the group objects go into an array followed
 * by their total; for the options alone, the single group's members sit directly in the outer
 * object. The disks' object comes last in both forms.
 */
#include "cli/estimate_json.h"

#include "cli/report_fields.h"
#include "text/json_writer.h"

namespace morvane {
namespace {

// About what a group's object takes, a little more than most.
constexpr std::size_t kJsonBytesPerGroup = 640;

// Writes members into an object the caller has already opened, which lets both forms share it.
void WriteGroupMembers(JsonWriter& json, const GroupFigures& group, UnitBase base) {
    WriteJsonFields(json, GroupFields(group, base));
    json.Key("selection").BeginObject();
    WriteJsonFields(json, SelectionFields(*group.group));
    json.EndObject();
}

void WriteDisk(JsonWriter& json, const EstimateRequest& request, const EstimateFigures& figures) {
    if (figures.disk) {
        json.Key("disk").BeginObject();
        WriteJsonFields(json, DiskFields(*request.disk, *figures.disk));
        json.EndObject();
    }
}

void WritePlanMembers(JsonWriter& json, const EstimateRequest& request,
                      const EstimateFigures& figures) {
    json.Key("groups").BeginArray();
    for (const GroupFigures& group : figures.groups) {
        json.BeginObject().Key("name").Text(group.group->name);
        WriteGroupMembers(json, group, request.unitBase);
        json.EndObject();
    }
    json.EndArray().Key("total").BeginObject();
    WriteJsonFields(json, TotalFields(figures.total, request.unitBase));
    json.EndObject();
}

}  // namespace

std::string EstimateJson(const EstimateRequest& request, const EstimateFigures& figures) {
    JsonWriter json;
    // A guess to cut down reallocation, not a limit: 100 groups reserve 64,000 bytes.
    json.Reserve(figures.groups.size() * kJsonBytesPerGroup);
    json.BeginObject();
    if (request.fromPlan) {
        WritePlanMembers(json, request, figures);
    } else {
        WriteGroupMembers(json, figures.groups.front(), request.unitBase);
    }
    WriteDisk(json, request, figures);
    json.EndObject();
    // Line() is called on an rvalue, so the writer is not to be used afterwards.
    return std::move(json).Line();
}

}  // namespace morvane
