#include "ArmSciiQt.h"

#include <QList>

namespace quorvane {

ArmText toArm(const QString& text) {
    ArmText out;
    out.bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t cp : text.toUcs4()) {
        const int b = unicodeToArm(cp);
        if (b < 0) {
            out.exact = false; // never replaced by a byte that could match
            continue;
        }
        out.bytes.push_back(static_cast<char>(b));
    }
    return out;
}

QString fromArm(std::string_view arm) {
    QString out;
    out.reserve(static_cast<qsizetype>(arm.size()));
    for (const char ch : arm)
        out.append(QChar(static_cast<char16_t>(armToUnicode(static_cast<unsigned char>(ch)))));
    return out;
}

QString meaningForDisplay(std::string_view meaning) {
    QString text = fromArm(meaning);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace quorvane
