#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "planning/text_position.h"

// What planning refuses. Every message is complete and one line; the parts stay apart as well, so
// that a window can show a refusal at its field and in its own words.
namespace morvane {

// Input that is not accepted.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that its field does not accept: "--fps: '26' is not accepted; expected ...".
class ValueRefusal : public InputError {
public:
    ValueRefusal(std::string field, std::string value, std::string accepted);
    // What the refusal blames: an option such as "--fps", a column such as "fps", or a path such
    // as "groups[3].fps".
    const std::string& Field() const { return field_; }
    const std::string& Value() const { return value_; }
    // What would have been accepted, such as "expected a whole number from 1 to 25 for PAL".
    const std::string& Accepted() const { return accepted_; }

private:
    std::string field_;
    std::string value_;
    std::string accepted_;
};

[[noreturn]] void RefuseValue(std::string_view field, std::string_view value,
                              std::string_view accepted);

// A fault at a place in a file: "site.csv:3:14: " and what is wrong there.
class PlacedError : public InputError {
public:
    // source names the file, "-" standing for standard input.
    PlacedError(const std::string& source, TextPosition position, const std::string& reason);
    TextPosition Position() const { return position_; }
    const std::string& Reason() const { return reason_; }

private:
    TextPosition position_;
    std::string reason_;
};

}  // namespace morvane
