/*
 * Passes the message to std::runtime_error and keeps the position beside it.
 */
#include "planning/plan_syntax_error.h"

namespace morvane {

PlanSyntaxError::PlanSyntaxError(TextPosition position, const std::string& message)
    : std::runtime_error(message), position_(position) {}

}  // namespace morvane
