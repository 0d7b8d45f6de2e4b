#pragma once

#include <string>

#include "planning/site.h"

// What a site says beside its groups and recorders, for its report and its offer, as a planner
// edits it: each as text a person types.
namespace morvane {

struct SiteDetails {
    std::string customer = {};
    std::string preparedBy = {};
    std::string notes = {};
    std::string currency = {};
    std::string diskSizes = {};     // "8TB, 16TB"; empty for the usual sizes
    std::string failoverDays = {};  // empty for the usual 7

    bool operator==(const SiteDetails&) const = default;
};

SiteDetails DetailsOf(const Site& site);

// Sets the site's details, refused by the rules a site document holds them to; a refused site is
// left as it was. Throws ValueRefusal blaming the document's key.
void SetDetails(Site& site, const SiteDetails& details);

}  // namespace morvane
