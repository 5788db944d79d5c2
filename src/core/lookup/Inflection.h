#pragma once
// Dictionary forms an inflected word may come from (running -> run, mice -> mouse,
// տղաները -> տղա). Only candidates: the caller keeps those that are headwords.
#include <string>
#include <string_view>
#include <vector>

#include "Lookup.h"

namespace quorvane {

// English: `word` in lower case. Irregular forms first, then the suffix rules,
// each rule's likelier reading first. Empty for anything but letters (a final
// "'s" aside).
std::vector<std::string> englishBaseForms(std::string_view word);

// Armenian: `word` ArmSCII-8 in lower case. Plural, article, the common cases
// and a few regular verb forms.
std::vector<std::string> armenianBaseForms(std::string_view word);

// A base form is never more than this many bytes shorter than its word, so a
// word this much longer than every headword is the form of none.
inline constexpr std::size_t kLongestInflection = 16;

// The forms of the direction, none shorter than kLongestInflection allows.
std::vector<std::string> baseForms(Direction dir, std::string_view word);

} // namespace quorvane
