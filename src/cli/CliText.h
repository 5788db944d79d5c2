#pragma once
// Text at the terminal: UTF-8 checks, the direction a word asks for, and the
// printed answer.
#include "core/lookup/Lookup.h"
#include "core/lookup/WordFinder.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvane::cli {

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms,
// no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view s);

// Armenian when the first letter of `utf8` is one (U+0531..U+0587), else English.
Direction directionOf(std::string_view utf8);

// The block for `word` (UTF-8, as given): a note for an inflected form or a
// prefix match, the headword, and the meanings indented by two blanks; or
// "WORD: not found". Ends with a line break.
void appendAnswer(std::string& out, std::string_view word, const WordAnswer& answer);

// "WORD: not found", and when there are near headwords (ArmSCII-8)
// "; did you mean: NEAR, NEAR". Ends with a line break.
void appendNearWords(std::string& out, std::string_view word, const std::vector<std::string>& near);

// The block for `word` read as Armenian in Latin letters: the note
// "WORD: in Armenian letters: HEADWORD", with "; also: OTHER, OTHER" for the
// other readings (ArmSCII-8), then the headword and its meanings.
void appendReading(std::string& out, std::string_view word, const WordAnswer& answer,
                   const std::vector<std::string>& others);

} // namespace quorvane::cli
