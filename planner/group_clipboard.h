#pragma once

#include <QString>
#include <vector>

#include "planning/site.h"

// Camera groups to and from a spreadsheet, as tab-separated rows.
namespace morvane {

class SiteSession;

// The groups at rows, in their order, after the line of column names.
QString CopiedGroupsText(const Site& site, std::vector<int> rows);

// Puts the groups text gives in the session before row, as one undo step. Returns why they were
// refused, naming the line and column, with the site untouched; empty when they were pasted.
QString PasteGroups(SiteSession& session, int row, const QString& text);

}  // namespace morvane
