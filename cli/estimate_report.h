#pragma once

#include <string>

#include "estimate_request.h"

namespace morvane {

// "1.02 TB": the figure for all cameras together.
std::string EstimateLine(const EstimateRequest& request);
// One JSON object with the figure, the totals and rates behind it (per camera and for all
// cameras) and the selection as understood.
std::string EstimateJson(const EstimateRequest& request);
// Every list the options accept, in the dialog's order: as text, or as one JSON object whose
// members are named after the options.
std::string CatalogueListing();
std::string CatalogueJson();

}  // namespace morvane
