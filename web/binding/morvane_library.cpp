// The JavaScript names of the web planner's library; web/binding/morvane_library.d.ts declares
// them for the page.
#include <emscripten/bind.h>

#include <string>
#include <vector>

#include "web/binding/field_tables_json.h"
#include "web/binding/planner_texts_json.h"
#include "web/binding/web_site_session.h"

namespace {

using emscripten::optional_override;
using emscripten::val;
using morvane::WebSiteSession;

// Documents and reports run to megabytes: they cross between the page and the library through the
// engine's own text coding and a single copy, where embind's strings go byte by byte.
val JsText(const std::string& text) {
    // Made at the first call and kept for later ones. With its default options the decoder drops a
    // leading byte order mark and puts U+FFFD in place of malformed bytes.
    static const val decoder = val::global("TextDecoder").new_(std::string("utf-8"));
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    // The view shows the module's memory without copying it, and goes stale if that memory grows.
    // It is used up within this one call, in which decode builds the page's own string.
    return decoder.call<val>("decode", val(emscripten::typed_memory_view(text.size(), bytes)));
}

// A file's bytes as a Uint8Array, or a text, which stands for its UTF-8 bytes.
std::string Bytes(const val& content) {
    static const val encoder = val::global("TextEncoder").new_();
    // Anything but a string is taken as it is and needs a length and byte elements, as a
    // Uint8Array has; a bare ArrayBuffer has no length and would not do.
    const val bytes = content.typeOf().as<std::string>() == "string"
                          ? encoder.call<val>("encode", content)
                          : content;
    // The string gets its full size first, so that the view below covers exactly the bytes that
    // set copies in. Resizing it after the view is made could leave the view pointing at old
    // memory.
    std::string copied(bytes["length"].as<std::size_t>(), '\0');
    auto* into = reinterpret_cast<unsigned char*>(copied.data());
    val(emscripten::typed_memory_view(copied.size(), into)).call<void>("set", bytes);
    return copied;
}

// Converts the page's array of row numbers without checking them; the session's ValidRows sorts
// them and drops repeats and rows that do not exist.
std::vector<int> Rows(const val& rows) {
    return emscripten::vecFromJSArray<int>(rows);
}

// A method of the session whose text is handed over as above.
template <auto Method>
struct Texted;
// Matches const methods that return std::string and takes their parameters from the method's type.
// Texted<&WebSiteSession::Report>::Call thus takes a session, a format and the units. A method
// that changes the session does not match and needs a lambda or a direct binding.
template <typename... Args, std::string (WebSiteSession::*Method)(Args...) const>
struct Texted<Method> {
    static val Call(const WebSiteSession& session, Args... args) {
        return JsText((session.*Method)(args...));
    }
};

}  // namespace

// The quoted names are what the page calls, so renaming one breaks its callers. Methods bound
// directly pass their strings through embind, which suits short answers such as a refusal or a
// field's domain. A SiteSession made in JavaScript lives in the module's memory until the page
// calls its delete().
EMSCRIPTEN_BINDINGS(morvane_library) {
    emscripten::function("fieldTables",
                         optional_override([] { return JsText(morvane::FieldTablesJson()); }));
    emscripten::function("plannerTexts", optional_override([](const val& languageFile) {
                             return JsText(morvane::PlannerTextsJson(Bytes(languageFile)));
                         }));
    emscripten::class_<WebSiteSession>("SiteSession")
        .constructor<>()
        .function("open", optional_override([](WebSiteSession& session, const val& content,
                                               const std::string& fileName) {
                      // The answer is JSON with either "fromPlan" or "error", so a file that
                      // cannot be read does not surface as an exception for an InputError.
                      return JsText(session.Open(Bytes(content), fileName));
                  }))
        .function("clear", &WebSiteSession::Clear)
        .function("useLanguage",
                  optional_override([](WebSiteSession& session, const val& languageFile) {
                      session.UseLanguage(Bytes(languageFile));
                  }))
        .function("documentText", &Texted<&WebSiteSession::DocumentText>::Call)
        .function("report", &Texted<&WebSiteSession::Report>::Call)
        .function("units", &WebSiteSession::Units)
        .function("setUnits", &WebSiteSession::SetUnits)
        .function("siteName", &WebSiteSession::SiteName)
        .function("setSiteName", &WebSiteSession::SetSiteName)
        .function("retentionDays", &WebSiteSession::RetentionDays)
        .function("setRetentionDays", &WebSiteSession::SetRetentionDays)
        .function("headroom", &WebSiteSession::Headroom)
        .function("setHeadroom", &WebSiteSession::SetHeadroom)
        .function("details", &Texted<&WebSiteSession::Details>::Call)
        .function("setDetail", &WebSiteSession::SetDetail)
        .function("groupCount", &WebSiteSession::GroupCount)
        .function("recorderCount", &WebSiteSession::RecorderCount)
        .function("groupRows", &Texted<&WebSiteSession::GroupRows>::Call)
        .function("recorderRows", &Texted<&WebSiteSession::RecorderRows>::Call)
        .function("summary", &Texted<&WebSiteSession::Summary>::Call)
        .function("groupFieldDomain", &WebSiteSession::GroupFieldDomain)
        .function("recorderFieldDomain", &WebSiteSession::RecorderFieldDomain)
        .function("setGroupField", &WebSiteSession::SetGroupField)
        .function("setRecorderField", &WebSiteSession::SetRecorderField)
        .function("addGroups", &WebSiteSession::AddGroups)
        .function("duplicateGroups",
                  optional_override([](WebSiteSession& session, const val& rows) {
                      session.DuplicateGroups(Rows(rows));
                  }))
        .function("removeGroups", optional_override([](WebSiteSession& session, const val& rows) {
                      session.RemoveGroups(Rows(rows));
                  }))
        .function("moveGroups",
                  optional_override([](WebSiteSession& session, const val& rows, int by) {
                      // Hands back whether the rows moved, so false means that the order is
                      // unchanged.
                      return session.MoveGroups(Rows(rows), by);
                  }))
        .function("pasteGroups", &WebSiteSession::PasteGroups)
        .function("copyGroups",
                  optional_override([](const WebSiteSession& session, const val& rows) {
                      return JsText(session.CopyGroups(Rows(rows)));
                  }))
        .function("addRecorder", &WebSiteSession::AddRecorder)
        .function("removeRecorder", &WebSiteSession::RemoveRecorder);
}
