/*
 * Carries a site's report and offer details to the text a person edits and back. DetailsOf joins
 * the disk sizes and spells out the days; SetDetails splits and parses that same form. Everything
 * is checked into local values before the site is touched.
 */
#include "planning/site_details.h"

#include "planning/disk_size.h"
#include "planning/field_values.h"
#include "planning/input_error.h"
#include "planning/plan_formats.h"
#include "planning/site_limits.h"
#include "text/terminal_controls.h"

namespace morvane {
namespace {

// Spaces and tabs go from both ends; text made up of nothing else gives an empty view.
std::string_view TrimmedDetail(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A name's rules: no character that could steer a terminal, and a name's length at most.
std::string ReportName(std::string_view key, std::string_view text) {
    if (FindTerminalControl(text)) {
        RefuseValue(key, text, kNameRule);
    }
    CheckNameLength(key, text);
    return std::string(text);
}

std::vector<std::string> DiskSizesOf(std::string_view text) {
    std::vector<std::string> sizes;
    // The loop ends once only blanks remain, so "8TB, 16TB," gives two sizes and its last comma is
    // ignored.
    while (!TrimmedDetail(text).empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view size = TrimmedDetail(text.substr(0, comma));
        if (sizes.size() == kMaxDiskSizes) {
            RefuseValue("disk_sizes", text,
                        "a site offers at most " + std::to_string(kMaxDiskSizes) + " disk sizes");
        }
        ParseWrittenDiskSize("disk_sizes", size);
        sizes.emplace_back(size);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return sizes;
}

}  // namespace

SiteDetails DetailsOf(const Site& site) {
    // The members are filled by position and are all strings, so a changed order in SiteDetails
    // would still compile and swap the texts.
    SiteDetails details{site.customer, site.preparedBy, site.notes, site.currency, {}, {}};
    for (const std::string& size : site.diskSizes) {
        details.diskSizes += (details.diskSizes.empty() ? "" : ", ") + size;
    }
    if (site.failoverDays) {
        details.failoverDays = std::to_string(*site.failoverDays);
    }
    return details;
}

void SetDetails(Site& site, const SiteDetails& details) {
    std::string customer = ReportName("customer", details.customer);
    std::string preparedBy = ReportName("prepared_by", details.preparedBy);
    CheckNotes("notes", details.notes);
    std::string currency = ReportName("currency", details.currency);
    CheckCurrency("currency", currency);
    std::vector<std::string> diskSizes = DiskSizesOf(details.diskSizes);
    // Blank days clear the setting, which leaves the default to whoever reads it.
    const std::string_view days = TrimmedDetail(details.failoverDays);
    const std::optional<int> failoverDays =
        days.empty() ? std::nullopt
                     : std::optional(ParseWholeNumber("failover_days", days, kFailoverDaysRange));
    // The assignments start here, after the last check that can refuse a value; a check placed
    // further down could leave the site half changed.
    site.customer = std::move(customer);
    site.preparedBy = std::move(preparedBy);
    site.notes = details.notes;
    site.currency = std::move(currency);
    site.diskSizes = std::move(diskSizes);
    site.failoverDays = failoverDays;
}

}  // namespace morvane
