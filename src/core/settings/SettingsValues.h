#pragma once
// How the settings file's value texts become numbers and switches.
#include <optional>
#include <string_view>

namespace quorvane {

struct SettingKey;

// The leading number of `text`: blanks, tabs and line feeds are removed first; then an
// optional sign, decimal digits with at most one "." and an optional exponent (E or D),
// or "&H" hexadecimal / "&O" octal digits. Reading stops at the first character that
// does not fit; no number gives 0. Never locale-dependent.
double readNumber(std::string_view text);

// A switch: the words True or False in any letter case, or a whole number (zero is
// off, any other number on), with spaces around allowed; nullopt for anything else.
std::optional<bool> readBoolean(std::string_view text);

// The nearest integer; halves go to the even neighbour (9.5 -> 10, 10.5 -> 10).
double roundHalfEven(double value);

// `value` rounded to the nearest integer (halves to even) when that lies within the
// key's load range; nullopt otherwise.
std::optional<double> toKeyRange(const SettingKey& key, double value);

} // namespace quorvane
