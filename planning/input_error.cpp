/*
 * Builds the one-line messages of refused input and keeps their parts beside them, so a caller can
 * build a message anew, as ParseGroupRows does when it moves a fault to another line.
 */
#include "planning/input_error.h"

#include "text/quoted_argument.h"

namespace morvane {
namespace {

// "site.csv:3:14: ", as compilers place a fault.
std::string Place(const std::string& source, TextPosition position) {
    const std::string file = source == "-" ? "standard input" : PrintableText(source);
    return file + ":" + std::to_string(position.line) + ":" + std::to_string(position.column) +
           ": ";
}

}  // namespace

// The base is initialised before the members, so the message is made from the three strings before
// they are moved away.
ValueRefusal::ValueRefusal(std::string field, std::string value, std::string accepted)
    : InputError(field + ": " + QuotedArgument(value) + " is not accepted; " + accepted),
      field_(std::move(field)),
      value_(std::move(value)),
      accepted_(std::move(accepted)) {}

void RefuseValue(std::string_view field, std::string_view value, std::string_view accepted) {
    throw ValueRefusal(std::string(field), std::string(value), std::string(accepted));
}

PlacedError::PlacedError(const std::string& source, TextPosition position,
                         const std::string& reason)
    : InputError(Place(source, position) + reason), position_(position), reason_(reason) {}

}  // namespace morvane
