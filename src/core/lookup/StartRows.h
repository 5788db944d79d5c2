#pragma once
// Start rows of the lookups: the first row of each initial letter in the
// headword tables. The shipped tables' rows are generated at build time.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct StartRowTable {
    std::array<int, 26> english{};   // 'A'..'Z'
    std::array<int, 256> armenian{}; // by lower-case ArmSCII-8 code; 0 = none
    int armenianOu = 1;              // ու (0xE1 0xF5)
};

// The start rows of the tables built into the program.
const StartRowTable& shippedStartRows();

// Start rows for headword tables sorted as the generator sorts them. A letter
// without headwords starts where it would be filed.
StartRowTable computeStartRows(const std::vector<std::string>& english,
                               const std::vector<std::string>& armenian);

// C++ source that defines shippedStartRows() for `t`.
std::string startRowsSource(const StartRowTable& t);

// Start row for an English search text: its first character in upper case
// picks the row; any other first character, and an empty text, give 1.
int englishStartRow(const StartRowTable& t, std::string_view text);

// Start row for an Armenian search text (folded to lower case first); the
// two-letter ու overrides the row of ո.
int armenianStartRow(const StartRowTable& t, std::string_view text);

} // namespace quorvane
