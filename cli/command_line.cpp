#include "command_line.h"

#include <algorithm>

#include "quoted_argument.h"

namespace morvane {
namespace {

// Descriptions start in this column and wrap before the line width; a longer option and value
// get a line of their own.
constexpr std::size_t kDescriptionColumn = 30;
constexpr std::size_t kLineWidth = 80;

const OptionSpec* FindSpec(std::span<const OptionSpec> specs, std::string_view name) {
    const auto found = std::ranges::find_if(specs, [name](const OptionSpec& spec) {
        return spec.name == name || (!spec.alias.empty() && spec.alias == name);
    });
    return found == specs.end() ? nullptr : &*found;
}

std::string Synopsis(const OptionSpec& spec) {
    std::string synopsis = "  ";
    if (!spec.alias.empty()) {
        synopsis.append(spec.alias).append(", ");
    }
    synopsis.append(spec.name);
    if (!spec.valueName.empty()) {
        synopsis.append(" ").append(spec.valueName);
    }
    return synopsis;
}

// The words of text in lines of at most width characters; a longer word gets a line of its own.
std::vector<std::string_view> WrappedLines(std::string_view text, std::size_t width) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t cut = text.size() <= width ? text.size() : text.rfind(' ', width);
        if (cut == std::string_view::npos || cut == 0) {
            cut = std::min(text.find(' '), text.size());
        }
        lines.push_back(text.substr(0, cut));
        text.remove_prefix(std::min(cut + 1, text.size()));
    }
    return lines;
}

}  // namespace

void GivenOptions::Set(std::string_view name, std::string value) {
    values_[name] = std::move(value);
}

bool GivenOptions::Has(std::string_view name) const {
    return values_.contains(name);
}

std::string GivenOptions::ValueOr(std::string_view name, std::string_view fallback) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::string(fallback) : found->second;
}

GivenOptions ParseOptions(std::span<const OptionSpec> specs, std::span<const std::string> words) {
    GivenOptions given;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string_view text = *word;
        const std::size_t equals = text.find('=');
        const std::string_view name = text.substr(0, equals);
        const OptionSpec* spec = text.starts_with('-') ? FindSpec(specs, name) : nullptr;
        if (spec == nullptr) {
            throw UsageError(text.starts_with('-')
                                 ? "unknown option " + QuotedArgument(text) + "; see --help"
                                 : "unexpected argument " + QuotedArgument(text) +
                                       ": every value follows its option; see --help");
        }
        const std::string option(spec->name);
        if (spec->valueName.empty()) {
            if (equals != std::string_view::npos) {
                throw UsageError(option + ": takes no value, but was given " +
                                 QuotedArgument(text.substr(equals + 1)));
            }
            given.Set(spec->name, {});
        } else if (equals != std::string_view::npos) {
            given.Set(spec->name, std::string(text.substr(equals + 1)));
        } else if (word + 1 != words.end()) {
            given.Set(spec->name, *++word);
        } else {
            throw UsageError(option + ": a value is missing; expected " +
                             std::string(spec->valueName) + ", " + std::string(spec->description));
        }
    }
    return given;
}

std::string OptionsHelp(std::span<const OptionSpec> specs) {
    std::string help;
    for (const OptionSpec& spec : specs) {
        std::string line = Synopsis(spec);
        if (line.size() + 2 > kDescriptionColumn) {
            help += line + "\n";
            line.clear();
        }
        for (std::string_view part :
             WrappedLines(spec.description, kLineWidth - kDescriptionColumn)) {
            line.resize(kDescriptionColumn, ' ');
            help += line.append(part) + "\n";
            line.clear();
        }
    }
    return help;
}

}  // namespace morvane
