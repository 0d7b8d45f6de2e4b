#pragma once

#include <cstddef>
#include <string_view>

// What a site may hold. Each text a site document writes is bounded, so that the largest
// document the writer can produce is known and fits under the read bound, kMaxPlanFileSize: a
// site saved is always a site that opens again.
namespace morvane {

// A group's, a recorder's or the site's name, in characters: room for a place and its purpose,
// such as "Car park north, entrance barrier", twice over.
inline constexpr std::size_t kMaxNameCharacters = 64;
// A disk's size as written, such as "7.3 TiB": any size up to 1000 PB with all its decimals.
inline constexpr std::size_t kMaxDiskTextCharacters = 32;
inline constexpr std::size_t kMaxRecorders = 100'000;
// The report's notes, in characters, and the currency its prices are in, such as "EUR".
inline constexpr std::size_t kMaxNotesCharacters = 2000;
inline constexpr std::size_t kMaxCurrencyCharacters = 8;
// The disk sizes a site offers its recorders.
inline constexpr std::size_t kMaxDiskSizes = 64;

// The characters of UTF-8 text.
std::size_t CharacterCount(std::string_view text);

// Refuses a name longer than kMaxNameCharacters, blaming field. Throws ValueRefusal.
void CheckNameLength(std::string_view field, std::string_view name);
// Refuses notes longer than kMaxNotesCharacters, or holding a character a name may not hold other
// than a line break. Throws ValueRefusal.
void CheckNotes(std::string_view field, std::string_view notes);
// Refuses a currency longer than kMaxCurrencyCharacters. Throws ValueRefusal.
void CheckCurrency(std::string_view field, std::string_view currency);

}  // namespace morvane
