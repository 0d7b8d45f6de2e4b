#pragma once

#include <functional>
#include <string_view>

namespace morvane {

// Takes a report's text piece by piece as it is made, so that a long report is never held whole:
// standard output for the estimator, a string for a window that shows it.
using TextSink = std::function<void(std::string_view text)>;

}  // namespace morvane
