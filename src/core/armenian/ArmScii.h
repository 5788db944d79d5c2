#pragma once
// ArmSCII-8 <-> Unicode: the program keeps Armenian text as ArmSCII-8 bytes and
// converts only where text meets the desktop (widgets, clipboard, files).
#include <string>
#include <string_view>

namespace quorvane {

// The code point an ArmSCII-8 byte stands for; U+FFFD for the two unassigned bytes.
char32_t armToUnicode(unsigned char byte);

// The ArmSCII-8 byte for a code point, or -1 when ArmSCII-8 cannot hold it.
int unicodeToArm(char32_t cp);

// ArmSCII-8 text converted from Unicode. When the source held a character
// that ArmSCII-8 cannot hold, `exact` is false and `bytes` must not be used
// to find anything: no substitute byte is ever put in its place.
struct ArmText {
    std::string bytes;
    bool exact = true;
};

// UTF-8 -> ArmSCII-8. `badOffset` (if given) receives the byte offset of the
// first character that cannot be held, or npos.
ArmText utf8ToArm(std::string_view utf8, std::size_t* badOffset = nullptr);

// ArmSCII-8 -> UTF-8.
std::string armToUtf8(std::string_view arm);

// Appends one code point (below U+10000) as UTF-8.
void appendUtf8(std::string& out, char32_t cp);

// Letter tests on ArmSCII-8 bytes.
bool isArmLetter(unsigned char byte); // the 38 pairs and the ligature ech-yiwn
bool isAsciiLetter(unsigned char byte);

} // namespace quorvane
