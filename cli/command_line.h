#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "planning/input_error.h"

namespace morvane {

// A wrong argument. The message is complete and one line: it names the option and what it accepts.
class UsageError : public InputError {
public:
    using InputError::InputError;
};

// One option of the command, as --help shows it: "--fps N" and what it means.
struct OptionDefinition {
    std::string_view name;               // "--fps"
    std::string_view valueName;          // "N"; empty for a switch, which takes no value
    std::string_view description;        // for a value, also what it accepts
    std::string_view defaultValue = {};  // what counts when the option is not given
    std::string_view alias = {};         // a short spelling such as "-h"
};

// The options given, each with its last value: given twice, the later one counts.
class GivenOptions {
public:
    explicit GivenOptions(std::span<const OptionDefinition> definitions);
    void Set(std::string_view name, std::string value);
    bool Has(std::string_view name) const;
    // The value given, or the option's default when it was not given; kept as long as this.
    std::string_view Value(std::string_view name) const;

private:
    std::span<const OptionDefinition> definitions_;
    std::map<std::string_view, std::string> values_;
};

// Reads "--name value", "--name=value" and switches. Throws UsageError on an unknown option, a
// missing value, a value given to a switch or a word that is no option.
GivenOptions ParseOptions(std::span<const OptionDefinition> definitions,
                          std::span<const std::string> words);

// One aligned line per option, for --help.
std::string OptionsHelp(std::span<const OptionDefinition> definitions);

// The words of text in lines of at most width characters, each ending in a line break, for a
// paragraph of --help made from the field tables.
std::string WrappedParagraph(std::string_view text, std::size_t width);

}  // namespace morvane
