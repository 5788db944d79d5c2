#include "CliText.h"

#include "core/armenian/ArmScii.h"
#include "core/armenian/UnicodeLetters.h"

namespace quorvane::cli {
namespace {

// Decodes the code point at `i` of well-formed UTF-8 and moves past it.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

} // namespace

bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            min = 0x10000;
        } else {
            return false; // continuation byte, C0/C1 or F5..FF lead
        }
        if (s.size() - i <= static_cast<std::size_t>(extra))
            return false; // cut short
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        const char32_t cp = nextCodePoint(s, i);
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false; // overlong, too large, or a surrogate
    }
    return true;
}

Direction directionOf(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, i);
        if (!isUnicodeLetter(cp))
            continue;
        return cp >= 0x531 && cp <= 0x587 ? Direction::ArmenianToEnglish
                                          : Direction::EnglishToArmenian;
    }
    return Direction::EnglishToArmenian;
}

namespace {

void appendList(std::string& out, const std::vector<std::string>& arm) {
    for (std::size_t i = 0; i < arm.size(); ++i)
        out.append(i ? ", " : "").append(armToUtf8(arm[i]));
}

} // namespace

void appendNearWords(std::string& out, std::string_view word,
                     const std::vector<std::string>& near) {
    out.append(word).append(": not found");
    if (!near.empty()) {
        out.append("; did you mean: ");
        appendList(out, near);
    }
    out.push_back('\n');
}

void appendReading(std::string& out, std::string_view word, const WordAnswer& answer,
                   const std::vector<std::string>& others) {
    out.append(word).append(": in Armenian letters: ").append(armToUtf8(answer.headword));
    if (!others.empty()) {
        out.append("; also: ");
        appendList(out, others);
    }
    out.push_back('\n');
    WordAnswer exact = answer;
    exact.match = WordMatch::Exact;
    appendAnswer(out, word, exact);
}

void appendAnswer(std::string& out, std::string_view word, const WordAnswer& answer) {
    if (word.size() > 4096)
        out.reserve(out.size() + word.size() + 64); // a huge word is copied once, not grown into
    switch (answer.match) {
    case WordMatch::None: out.append(word).append(": not found\n"); return;
    case WordMatch::Inflected:
        out.append(word).append(": form of ").append(armToUtf8(answer.headword)).push_back('\n');
        break;
    case WordMatch::Prefix:
        out.append(word).append(": no such headword; first headword beginning with it:\n");
        break;
    case WordMatch::Exact: break;
    }
    out.append(armToUtf8(answer.headword)).push_back('\n');
    // alternatives are CR LF apart; an empty one says nothing and is left out
    std::string_view rest = answer.meaning;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        const std::string_view one = rest.substr(0, end);
        if (!one.empty())
            out.append("  ").append(armToUtf8(one)).push_back('\n');
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 2);
    }
}

} // namespace quorvane::cli
