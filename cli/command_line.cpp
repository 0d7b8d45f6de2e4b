/*
 * Reads command-line words against a table of option definitions and lays out the same table as
 * help text. ParseOptions looks up each word and stores its value under the definition's full
 * name, so later questions to GivenOptions use that name whatever spelling was typed. The result
 * keeps views into the table, which must therefore outlive it.
 */
#include "cli/command_line.h"

#include <algorithm>

#include "text/quoted_argument.h"

namespace morvane {
namespace {

// Descriptions start in this column and wrap before the line width; a longer option and value
// get a line of their own.
constexpr std::size_t kDescriptionColumn = 30;
// Leaves 80 - 30 = 50 characters for each line of a description.
constexpr std::size_t kLineWidth = 80;

const OptionDefinition* FindDefinition(std::span<const OptionDefinition> definitions,
                                       std::string_view name) {
    const auto found =
        std::ranges::find_if(definitions, [name](const OptionDefinition& definition) {
            // An option without a short spelling has an empty alias, which must not match an empty
            // name.
            return definition.name == name ||
                   (!definition.alias.empty() && definition.alias == name);
        });
    return found == definitions.end() ? nullptr : &*found;
}

std::string Synopsis(const OptionDefinition& definition) {
    std::string synopsis = "  ";
    if (!definition.alias.empty()) {
        synopsis.append(definition.alias).append(", ");
    }
    synopsis.append(definition.name);
    if (!definition.valueName.empty()) {
        synopsis.append(" ").append(definition.valueName);
    }
    return synopsis;
}

// The words of text in lines of at most width characters; a longer word gets a line of its own.
std::vector<std::string_view> WrappedLines(std::string_view text, std::size_t width) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // A space at index width still leaves a line of exactly width characters: "aaa bbb ccc" at
        // width 7 is cut at index 7, giving "aaa bbb" and then "ccc".
        std::size_t cut = text.size() <= width ? text.size() : text.rfind(' ', width);
        if (cut == std::string_view::npos || cut == 0) {
            cut = std::min(text.find(' '), text.size());
        }
        lines.push_back(text.substr(0, cut));
        // Drops the space at the cut too. At least one character goes each time, so the loop ends.
        // The lines are views into the caller's text, which has to outlive them.
        text.remove_prefix(std::min(cut + 1, text.size()));
    }
    return lines;
}

}  // namespace

GivenOptions::GivenOptions(std::span<const OptionDefinition> definitions)
    : definitions_(definitions) {}

void GivenOptions::Set(std::string_view name, std::string value) {
    values_[name] = std::move(value);
}

bool GivenOptions::Has(std::string_view name) const {
    // Tells an option that was typed from one that only has a default; Value alone cannot.
    return values_.contains(name);
}

std::string_view GivenOptions::Value(std::string_view name) const {
    if (const auto found = values_.find(name); found != values_.end()) {
        return found->second;
    }
    const OptionDefinition* definition = FindDefinition(definitions_, name);
    // A name that is not in the table gives an empty text, as does an option without a default.
    return definition == nullptr ? std::string_view() : definition->defaultValue;
}

GivenOptions ParseOptions(std::span<const OptionDefinition> definitions,
                          std::span<const std::string> words) {
    GivenOptions given(definitions);
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string_view text = *word;
        const std::size_t equals = text.find('=');
        // Only the first equals sign splits the word, so a value may hold others. Without one, the
        // whole word is the name.
        const std::string_view name = text.substr(0, equals);
        const OptionDefinition* definition =
            text.starts_with('-') ? FindDefinition(definitions, name) : nullptr;
        if (definition == nullptr) {
            throw UsageError(text.starts_with('-')
                                 ? "unknown option " + QuotedArgument(text) + "; see --help"
                                 : "unexpected argument " + QuotedArgument(text) +
                                       ": every value follows its option; see --help");
        }
        const std::string option(definition->name);
        if (definition->valueName.empty()) {
            if (equals != std::string_view::npos) {
                throw UsageError(option + ": takes no value, but was given " +
                                 QuotedArgument(text.substr(equals + 1)));
            }
            given.Set(definition->name, {});
        } else if (equals != std::string_view::npos) {
            given.Set(definition->name, std::string(text.substr(equals + 1)));
        } else if (word + 1 != words.end()) {
            // Takes the next word whatever it looks like, so "--plan -" works. Moving the loop's
            // own iterator keeps that word from being read as an option.
            given.Set(definition->name, *++word);
        } else {
            throw UsageError(option + ": a value is missing; expected " +
                             std::string(definition->valueName) + ", " +
                             std::string(definition->description));
        }
    }
    return given;
}

std::string OptionsHelp(std::span<const OptionDefinition> definitions) {
    std::string help;
    for (const OptionDefinition& definition : definitions) {
        std::string line = Synopsis(definition);
        // The 2 keeps at least two spaces before the description: a synopsis of 28 characters
        // still shares its line, one of 29 does not.
        if (line.size() + 2 > kDescriptionColumn) {
            help += line + "\n";
            line.clear();
        }
        std::string description(definition.description);
        if (!definition.defaultValue.empty()) {
            description.append(" (default ").append(definition.defaultValue).append(")");
        }
        for (std::string_view part : WrappedLines(description, kLineWidth - kDescriptionColumn)) {
            line.resize(kDescriptionColumn, ' ');
            help += line.append(part) + "\n";
            // Only the first part follows the synopsis; the emptied line is then padded with 30
            // spaces for each further part.
            line.clear();
        }
    }
    return help;
}

std::string WrappedParagraph(std::string_view text, std::size_t width) {
    std::string paragraph;
    for (std::string_view line : WrappedLines(text, width)) {
        paragraph.append(line).append("\n");
    }
    return paragraph;
}

}  // namespace morvane
