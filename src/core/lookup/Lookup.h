#pragma once
// One lookup of a search text in a headword store and its meaning store: the
// widget-free part shared by both dictionary windows.
#include <string>
#include <string_view>

#include "core/armenian/ArmScii.h"

namespace quorvane {

class WordStore;
struct StartRowTable;

enum class Direction { EnglishToArmenian, ArmenianToEnglish };

struct LookupResult {
    bool emptyText = false; // the search text was empty
    int startRow = 1;
    int foundRow = 0;    // 0 when nothing matched
    std::string meaning; // ArmSCII-8, commas already turned into CR LF
};

// Runs the search for `text` (ArmSCII-8, as the box holds it). An inexact text
// (it held a character ArmSCII-8 cannot hold) never matches.
LookupResult runLookup(Direction dir, const WordStore& heads, const WordStore& means,
                       const ArmText& text, const StartRowTable& startRows);

// Every "," becomes CR LF.
std::string commasToLineBreaks(std::string_view meaning);

} // namespace quorvane
