// The JavaScript names of the web planner's library; web/binding/morvane_library.d.ts declares
// them for the page.
#include <emscripten/bind.h>

#include <string>
#include <vector>

#include "web/binding/field_tables_json.h"
#include "web/binding/planner_texts_json.h"
#include "web/binding/web_site_session.h"

namespace {

using emscripten::val;
using morvane::WebSiteSession;

std::vector<int> Rows(const val& rows) {
    return emscripten::vecFromJSArray<int>(rows);
}

void DuplicateGroups(WebSiteSession& session, const val& rows) {
    session.DuplicateGroups(Rows(rows));
}

void RemoveGroups(WebSiteSession& session, const val& rows) {
    session.RemoveGroups(Rows(rows));
}

bool MoveGroups(WebSiteSession& session, const val& rows, int by) {
    return session.MoveGroups(Rows(rows), by);
}

std::string CopyGroups(const WebSiteSession& session, const val& rows) {
    return session.CopyGroups(Rows(rows));
}

}  // namespace

EMSCRIPTEN_BINDINGS(morvane_library) {
    emscripten::function("fieldTables", &morvane::FieldTablesJson);
    emscripten::function("plannerTexts", &morvane::PlannerTextsJson);
    emscripten::class_<WebSiteSession>("SiteSession")
        .constructor<>()
        .function("open", &WebSiteSession::Open)
        .function("clear", &WebSiteSession::Clear)
        .function("useLanguage", &WebSiteSession::UseLanguage)
        .function("documentText", &WebSiteSession::DocumentText)
        .function("report", &WebSiteSession::Report)
        .function("units", &WebSiteSession::Units)
        .function("setUnits", &WebSiteSession::SetUnits)
        .function("siteName", &WebSiteSession::SiteName)
        .function("setSiteName", &WebSiteSession::SetSiteName)
        .function("retentionDays", &WebSiteSession::RetentionDays)
        .function("setRetentionDays", &WebSiteSession::SetRetentionDays)
        .function("groupCount", &WebSiteSession::GroupCount)
        .function("recorderCount", &WebSiteSession::RecorderCount)
        .function("groupRows", &WebSiteSession::GroupRows)
        .function("recorderRows", &WebSiteSession::RecorderRows)
        .function("summary", &WebSiteSession::Summary)
        .function("groupFieldDomain", &WebSiteSession::GroupFieldDomain)
        .function("recorderFieldDomain", &WebSiteSession::RecorderFieldDomain)
        .function("setGroupField", &WebSiteSession::SetGroupField)
        .function("setRecorderField", &WebSiteSession::SetRecorderField)
        .function("addGroups", &WebSiteSession::AddGroups)
        .function("duplicateGroups", &DuplicateGroups)
        .function("removeGroups", &RemoveGroups)
        .function("moveGroups", &MoveGroups)
        .function("pasteGroups", &WebSiteSession::PasteGroups)
        .function("copyGroups", &CopyGroups)
        .function("addRecorder", &WebSiteSession::AddRecorder)
        .function("removeRecorder", &WebSiteSession::RemoveRecorder);
}
