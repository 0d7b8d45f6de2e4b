#pragma once

#include <string>

#include "estimate_request.h"

namespace morvane {

// "1.02 TB": the dialog's figure, for all cameras together.
std::string EstimateLine(const EstimateRequest& request);
// One JSON object with the figure, the totals behind it and the selection as understood.
std::string EstimateJson(const EstimateRequest& request);
// Every list the options accept, in the dialog's order.
std::string CatalogueListing();

}  // namespace morvane
