#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "planning/group_fields.h"
#include "planning/recorder_fields.h"
#include "planning/site.h"

// The columns of the page's groups and recorders tables, from the library's field tables: each
// field's name, caption key, kind and editor, so that a field added there appears in the page.
namespace morvane {

// JSON FieldTables.
std::string FieldTablesJson();

// JSON FieldDomain: how the field is edited in a group of the site (the resolutions and frame
// rates of the group's standard, the recorders of the site).
std::string GroupFieldDomainJson(const Site& site, const CameraGroup& group, GroupField field);
std::string RecorderFieldDomainJson(RecorderField field);

std::optional<RecorderField> FindRecorderField(std::string_view key);

}  // namespace morvane
