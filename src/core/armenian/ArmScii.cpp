#include "ArmScii.h"

#include <array>

namespace quorvane {
namespace {

// 0xA0..0xFF, after glibc's ARMSCII-8 charmap. 0xA1 and 0xFF are unassigned.
// clang-format off
constexpr std::array<char16_t, 96> kHigh = {
    0x00A0, 0xFFFD, 0x0587, 0x0589, 0x0029, 0x0028, 0x00BB, 0x00AB,
    0x2014, 0x002E, 0x055D, 0x002C, 0x002D, 0x058A, 0x2026, 0x055C,
    0x055B, 0x055E, 0x0531, 0x0561, 0x0532, 0x0562, 0x0533, 0x0563,
    0x0534, 0x0564, 0x0535, 0x0565, 0x0536, 0x0566, 0x0537, 0x0567,
    0x0538, 0x0568, 0x0539, 0x0569, 0x053A, 0x056A, 0x053B, 0x056B,
    0x053C, 0x056C, 0x053D, 0x056D, 0x053E, 0x056E, 0x053F, 0x056F,
    0x0540, 0x0570, 0x0541, 0x0571, 0x0542, 0x0572, 0x0543, 0x0573,
    0x0544, 0x0574, 0x0545, 0x0575, 0x0546, 0x0576, 0x0547, 0x0577,
    0x0548, 0x0578, 0x0549, 0x0579, 0x054A, 0x057A, 0x054B, 0x057B,
    0x054C, 0x057C, 0x054D, 0x057D, 0x054E, 0x057E, 0x054F, 0x057F,
    0x0550, 0x0580, 0x0551, 0x0581, 0x0552, 0x0582, 0x0553, 0x0583,
    0x0554, 0x0584, 0x0555, 0x0585, 0x0556, 0x0586, 0x055A, 0xFFFD,
};
// clang-format on

// Reverse map for U+0531..U+058A; 0 = not held.
constexpr std::array<unsigned char, 0x58B - 0x531> makeArmenianBlock() {
    std::array<unsigned char, 0x58B - 0x531> out{};
    for (int b = 0xA0; b <= 0xFF; ++b) {
        const char16_t cp = kHigh[b - 0xA0];
        if (cp >= 0x531 && cp <= 0x58A)
            out[cp - 0x531] = static_cast<unsigned char>(b);
    }
    return out;
}
constexpr auto kArmenianBlock = makeArmenianBlock();

} // namespace

char32_t armToUnicode(unsigned char byte) {
    if (byte < 0xA0)
        return byte; // ASCII, controls and 0x80..0x9F as C1 controls, like glibc
    return kHigh[byte - 0xA0];
}

int unicodeToArm(char32_t cp) {
    if (cp < 0xA0)
        return static_cast<int>(cp); // ASCII wins over the duplicate punctuation bytes
    if (cp == 0xA0)
        return 0xA0;
    if (cp >= 0x531 && cp <= 0x58A) {
        const unsigned char b = kArmenianBlock[cp - 0x531];
        return b ? b : -1;
    }
    switch (cp) {
    case 0x00BB: return 0xA6;
    case 0x00AB: return 0xA7;
    case 0x2014: return 0xA8;
    case 0x2026: return 0xAE;
    default: return -1;
    }
}

ArmText utf8ToArm(std::string_view s, std::size_t* badOffset) {
    ArmText out;
    out.bytes.reserve(s.size());
    if (badOffset)
        *badOffset = std::string_view::npos;
    auto fail = [&](std::size_t at) {
        if (out.exact && badOffset)
            *badOffset = at;
        out.exact = false;
    };
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t start = i;
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        int extra = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            fail(start); // stray continuation or invalid lead byte
            ++i;
            continue;
        }
        ++i;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++i) {
            if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        }
        const int b = ok ? unicodeToArm(cp) : -1;
        if (b < 0) {
            fail(start);
            continue;
        }
        out.bytes.push_back(static_cast<char>(b));
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string armToUtf8(std::string_view arm) {
    std::string out;
    out.reserve(arm.size() * 2);
    for (const char ch : arm)
        appendUtf8(out, armToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

bool isArmLetter(unsigned char b) { return (b >= 0xB2 && b <= 0xFD) || b == 0xA2; }

bool isAsciiLetter(unsigned char b) { return (b | 0x20) >= 'a' && (b | 0x20) <= 'z'; }

} // namespace quorvane
