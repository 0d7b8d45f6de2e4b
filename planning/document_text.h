#pragma once

#include <cstddef>
#include <string_view>

#include "planning/plan_syntax_error.h"

// What a plan or site document must be before it is read: UTF-8 text, with or without a byte
// order mark, and how its first character tells a site from a plan.
namespace morvane {

// What a file holds, as messages name it.
struct DocumentKind {
    std::string_view noun;  // "plan"
    std::string_view form;  // "a plan is CSV or JSON text in UTF-8"
};
inline constexpr DocumentKind kPlanKind{"plan", "a plan is CSV or JSON text in UTF-8"};
inline constexpr DocumentKind kSiteKind{"site", "a site document is JSON text in UTF-8"};

// The text without its UTF-8 byte order mark. Throws PlanSyntaxError for UTF-16 and UTF-32 text
// and for bytes that are not UTF-8 text.
std::string_view CheckedText(std::string_view content, const DocumentKind& kind);

// Where the first character that is not white space stands in text, or npos.
std::size_t FirstCharacterAt(std::string_view text);

// Whether content is a site document rather than a plan: its first character after an optional
// byte order mark and white space opens an object.
bool IsSiteDocumentText(std::string_view content);

}  // namespace morvane
