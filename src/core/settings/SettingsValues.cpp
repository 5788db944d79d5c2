/*
 * Turns the settings file's value texts into numbers and switches without depending on the
 * program's locale. scanNumber is the shared scanner. It reads "&H" and "&O" integers itself. For
 * decimals it copies sign, digits, one point and an exponent into a plain string, which cStrtod
 * converts in the "C" locale. readNumber strips blanks first and takes whatever prefix scans,
 * while readBoolean needs the whole trimmed text to be a word or a number; roundHalfEven and
 * toKeyRange then bring loaded numbers into a key's load range.
 */
#include "SettingsValues.h"

#include "SettingsKeys.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace quorvane {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Gives -1 for a non-hex character; the octal branch also rejects 8 and 9 through its base check.
int hexDigit(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// strtod in the "C" locale: the program's locale may use a decimal comma.
double cStrtod(const std::string& s) {
    // The locale is made on the first call and reused for every later conversion.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(s.c_str(), nullptr, c);
}

struct Scan {
    double value = 0;
    std::size_t used = 0; // characters that made up the number
    bool found = false;   // at least one digit
};

// The number at the start of `s` (no blanks removed here).
Scan scanNumber(std::string_view s) {
    Scan r;
    // The digits are read here one by one: "&H" alone gives found false with used 2 and value 0,
    // and "&O19" stops at the 9, giving 1 with used 3.
    if (s.size() >= 2 && s[0] == '&' &&
        (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        std::size_t i = 2;
        for (; i < s.size(); ++i) {
            const int d = hexDigit(s[i]);
            if (d < 0 || d >= base)
                break;
            r.value = r.value * base + d;
            r.found = true;
        }
        r.used = i;
        return r;
    }
    std::string normal; // sign, digits, ".", exponent: what strtod reads the same everywhere
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        normal.push_back(s[i++]);
    bool point = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            r.found = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        normal.push_back(s[i]);
    }
    // A sign or point without digits is not a number, so used stays 0.
    if (!r.found)
        return Scan{};
    // D marks an exponent like E and is rewritten as e for strtod: "1.5D2x" becomes "1.5e2", value
    // 150, used 5.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent.push_back(s[j++]);
        const std::size_t digitsFrom = j;
        while (j < s.size() && isDigit(s[j]))
            exponent.push_back(s[j++]);
        if (j > digitsFrom) { // an exponent mark without digits is not part of the number
            normal += exponent;
            i = j;
        }
    }
    r.value = cStrtod(normal);
    r.used = i;
    return r;
}

} // namespace

double readNumber(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    // Carriage returns are kept, so "1\r2" stops at the CR and reads 1.
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s.push_back(c);
    return scanNumber(s).value;
}

std::optional<bool> readBoolean(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::string_view t = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::string lower(t);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    const Scan n = scanNumber(t);
    // The number must span the whole trimmed text: "1x" gives nullopt, " 2.5 " gives on.
    if (!n.found || n.used != t.size() || !std::isfinite(n.value))
        return std::nullopt;
    return n.value != 0;
}

double roundHalfEven(double value) {
    if (!std::isfinite(value))
        return value;
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    // An exact half goes to the even neighbour: for -2.5, below is -3 and fmod gives -1, so -2 is
    // returned.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::optional<double> toKeyRange(const SettingKey& key, double value) {
    const double r = roundHalfEven(value);
    if (!std::isfinite(r) || r < key.loadMin || r > key.loadMax)
        return std::nullopt;
    // Adding 0.0 turns the -0.0 read from "-0" into +0.0; a rounded 32768 for a 16-bit key fails
    // the range check above.
    return r + 0.0; // no negative zero
}

} // namespace quorvane
