#pragma once

#include <stdexcept>
#include <string>

#include "planning/text_position.h"

namespace morvane {

// A fault in the text of a plan or site document: where, and a complete one-line message saying
// what is wrong and what would be accepted.
class PlanSyntaxError : public std::runtime_error {
public:
    PlanSyntaxError(TextPosition position, const std::string& message);
    TextPosition Position() const { return position_; }

private:
    TextPosition position_;
};

}  // namespace morvane
