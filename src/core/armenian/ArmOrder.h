#pragma once
// Armenian alphabetical order on ArmSCII-8 text: ու is one letter after ց,
// և comes after ք; other characters sort before every letter.
#include <string>
#include <string_view>

namespace quorvane {

// A key whose byte order is the Armenian alphabetical order of `text`
// (case-folded; equal keys are broken by the raw text).
std::string armSortKey(std::string_view text);

// True when `a` comes before `b` in Armenian alphabetical order.
bool armLess(std::string_view a, std::string_view b);

// The letter a word is filed under: a lower-case ArmSCII-8 code, 0xE1F5 for
// ու, or 0 when the text does not begin with a letter.
int armInitial(std::string_view text);
constexpr int kInitialOu = 0xE1F5;

} // namespace quorvane
