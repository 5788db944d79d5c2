// How the settings file's value texts become numbers and switches.
#include "core/settings/SettingsKeys.h"
#include "core/settings/SettingsValues.h"

#include <QtTest>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>

using namespace quorvane;

// Qt Test runs every private slot as a test; a slot ending in _data fills a table of named rows,
// and the slot of the same name without that suffix runs once per row and reads the columns with
// QFETCH.
class TestSettingsValues : public QObject {
    Q_OBJECT
private slots:
    void readNumber_data();
    void readNumber();
    void readNumberIgnoresTheLocale();
    void readBoolean_data();
    void readBoolean();
    void roundHalfEven_data();
    void roundHalfEven();
    void keyRange_data();
    void keyRange();
    void keyTable();
};

// The rows describe readNumber. It reads an optional sign, then digits with at most one point,
// then an exponent marked by e, E or d, or else an &H or &O prefix for hexadecimal or octal
// digits. Reading stops at the first character that does not fit, and a text with no digits reads
// 0. For example, "1.2.3" reads 1.2 because the second point ends the number, and "7e+x" reads 7
// because the exponent has no digits.
void TestSettingsValues::readNumber_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");
    // Overflow raises no error: "1e999" must come back as positive infinity, and "1e-999" must
    // underflow to 0.
    const double inf = std::numeric_limits<double>::infinity();
    // Blanks, tabs and LF are dropped anywhere in the text before it is read, so " 1 2\t3\n4 "
    // reads 1234 and "& H10" still reads as hexadecimal 16. CR is not dropped, so it ends the
    // number. Hexadecimal is taken as unsigned, so &HFFFFFFFF reads 4294967295 and not -1.
    const struct {
        const char* name;
        QByteArray text;
        double expected;
    } rows[] = {
        {"integer", "16777215", 16777215},
        {"negative", "-5", -5},
        {"plus sign", "+5", 5},
        {"minus zero", "-0", 0},
        {"fraction", "9.75", 9.75},
        {"leading point", ".5", 0.5},
        {"trailing point", "5.", 5},
        {"second point stops", "1.2.3", 1.2},
        {"exponent", "1e3", 1000},
        {"exponent with sign", "25E-1", 2.5},
        {"D exponent", "2d2", 200},
        {"exponent mark without digits", "7e", 7},
        {"exponent sign without digits", "7e+x", 7},
        {"huge exponent", "1e99", 1e99},
        {"beyond double", "1e999", inf},
        {"tiny", "1e-999", 0},
        {"hexadecimal", "&HFF", 255},
        {"hexadecimal, lower case", "&hff", 255},
        {"hexadecimal stops at non-digit", "&H1G", 1},
        {"hexadecimal without sign wrap", "&HFFFFFFFF", 4294967295.0},
        {"octal", "&O17", 15},
        {"octal stops at 8", "&O78", 7},
        {"prefix without digits", "&H", 0},
        {"blanks, tabs and LF removed everywhere", " 1 2\t3\n4 ", 1234},
        {"blank inside hexadecimal prefix", "& H10", 16},
        {"CR is not removed", "1\r2", 1},
        {"trailing letters", "12abc", 12},
        {"no number", "abc", 0},
        {"sign alone", "-", 0},
        {"point alone", ".", 0},
        {"two signs", "--5", 0},
        {"empty", "", 0},
        {"not-found value", QByteArray(1, '\0'), 0},
        {"comma is no decimal point", "9,75", 9},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.text << r.expected;
}

void TestSettingsValues::readNumber() {
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    // The text is passed as a string_view with its explicit size, so the one-NUL "not-found value"
    // row keeps its NUL byte and is not cut down to an empty C string.
    QCOMPARE(quorvane::readNumber(std::string_view(text.constData(), std::size_t(text.size()))),
             expected);
}

void TestSettingsValues::readNumberIgnoresTheLocale() {
    // A desktop locale with a decimal comma must not change how the file reads.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because the pointer returned by setlocale may be overwritten by the next
    // setlocale call.
    const std::string saved = old ? old : "C";
    // Two common locales with a decimal comma are tried. If neither is installed, the test is
    // skipped instead of failing.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        QSKIP("no locale with a decimal comma installed");
    const double v = quorvane::readNumber("9.75");
    // The locale is restored before QCOMPARE, because a failing QCOMPARE returns from the function
    // and would otherwise leave the comma locale in place for later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    QCOMPARE(v, 9.75);
}

// readBoolean accepts True or False in any letter case, or a number text where zero is off and any
// other value is on, so "0.0e5" is off and "-2.5" is on. Only blanks are trimmed from the ends.
// Anything else left over, such as "1x", a trailing tab or an inner blank, makes the text not a
// switch. The same holds for an infinite value, a prefix with no digits, and texts that are empty,
// all blank or a single NUL.
void TestSettingsValues::readBoolean_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected"); // 1 on, 0 off, -1 not a switch
    const struct {
        const char* name;
        QByteArray text;
        int expected;
    } rows[] = {
        {"1", "1", 1},
        {"0", "0", 0},
        {"other number", "-2.5", 1},
        {"zero written otherwise", "0.0e5", 0},
        {"hexadecimal", "&H10", 1},
        {"True", "True", 1},
        {"FALSE", "FALSE", 0},
        {"tRuE", "tRuE", 1},
        {"blanks around", " True ", 1},
        {"blanks around a number", " 0 ", 0},
        {"other word", "Yes", -1},
        {"number then text", "1x", -1},
        {"tab after", "1\t", -1},
        {"blank inside", "1 0", -1},
        {"beyond double", "1e999", -1},
        {"prefix alone", "&H", -1},
        {"empty", "", -1},
        {"the default for an empty value", " ", -1},
        {"not-found value", QByteArray(1, '\0'), -1},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.text << r.expected;
}

void TestSettingsValues::readBoolean() {
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    const std::optional<bool> b =
        quorvane::readBoolean(std::string_view(text.constData(), std::size_t(text.size())));
    // The optional is folded into one int, so a single column covers all three outcomes.
    QCOMPARE(b ? int(*b) : -1, expected);
}

// Values round to the nearest whole number, and exact halves go to the even neighbour: 10.5 gives
// 10, 11.5 gives 12, -0.5 gives 0 and -1.5 gives -2. Values that are not halves round normally, so
// 9.75 gives 10 and 2.4999 gives 2.
void TestSettingsValues::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("9.75") << 9.75 << 10.0;
    QTest::newRow("10.5") << 10.5 << 10.0;
    QTest::newRow("11.5") << 11.5 << 12.0;
    QTest::newRow("-0.5") << -0.5 << 0.0;
    QTest::newRow("-1.5") << -1.5 << -2.0;
    QTest::newRow("2.4999") << 2.4999 << 2.0;
    QTest::newRow("large half") << 2147483646.5 << 2147483646.0;
}

void TestSettingsValues::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(quorvane::roundHalfEven(value), expected);
}

// toKeyRange rounds half-even and then checks that the result fits the key's integer width. A
// value that does not fit, or an infinite one, gives nullopt, which these rows write as NaN.
// Colour keys span the 32-bit signed range: 2147483647.5 rounds to 2147483648, one past the top,
// so it is rejected, while -2147483648.5 rounds to the even value -2147483648 and is kept.
// Font_Size and Font_Style use the 16-bit range, so 32767.5 rounds to 32768 and is out of range.
void TestSettingsValues::keyRange_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected"); // NaN: out of range
    const double out = std::nan("");
    // The SettingId values are used directly as indexes into kSettingKeys, which keyTable checks.
    const int colour = int(SettingId::Color_Meaning);
    const int size = int(SettingId::Font_Size);
    const int style = int(SettingId::Font_Style);
    QTest::newRow("colour, largest") << colour << 2147483647.0 << 2147483647.0;
    QTest::newRow("colour, rounds past the top") << colour << 2147483647.5 << out;
    QTest::newRow("colour, smallest") << colour << -2147483648.0 << -2147483648.0;
    QTest::newRow("colour, smallest half rounds to even")
        << colour << -2147483648.5 << -2147483648.0;
    QTest::newRow("colour, below") << colour << -2147483649.0 << out;
    QTest::newRow("colour, 9 hex digits") << colour << 68719476735.0 << out;
    QTest::newRow("size 9.75") << size << 9.75 << 10.0;
    QTest::newRow("size, top of 16 bits") << size << 32767.0 << 32767.0;
    QTest::newRow("size, above 16 bits") << size << 32767.5 << out;
    QTest::newRow("style, below 16 bits") << style << -32769.0 << out;
    QTest::newRow("style 7 is in range") << style << 7.0 << 7.0;
    QTest::newRow("infinite") << size << std::numeric_limits<double>::infinity() << out;
}

void TestSettingsValues::keyRange() {
    QFETCH(int, key);
    QFETCH(double, value);
    QFETCH(double, expected);
    const std::optional<double> r = toKeyRange(kSettingKeys[std::size_t(key)], value);
    if (std::isnan(expected)) {
        QVERIFY(!r);
    } else {
        QVERIFY(r);
        QCOMPARE(*r, expected);
        // A result of zero must be +0, not -0.
        QVERIFY(!std::signbit(*r) || *r != 0);
    }
}

// The names must appear in this exact order, and each key's id must equal its position, which is
// why a SettingId can index the table.
void TestSettingsValues::keyTable() {
    // File order and the defaults, as written by a first start.
    const char* names[] = {"Sound_WordImported", "Sound_Button",       "Sound_Tabs",
                           "Sound_SmallSizeDic", "Sound_LargeSizeDic", "Color_SearchBox",
                           "Color_WordList",     "Color_Meaning",      "Font_Color",
                           "Font_Size",          "Font_Style"};
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        QCOMPARE(std::string(kSettingKeys[i].name), std::string(names[i]));
        QCOMPARE(int(kSettingKeys[i].id), int(i));
    }
    // The defaults have all five sound switches on, the colours listed below, a font size of 10
    // and a font style of 0. Each default must also come back through settingValue by id.
    Settings d = defaultSettings();
    QVERIFY(d.Sound_WordImported && d.Sound_Button && d.Sound_Tabs && d.Sound_SmallSizeDic &&
            d.Sound_LargeSizeDic);
    QCOMPARE(d.Color_SearchBox, 16777215);
    QCOMPARE(d.Color_WordList, 16777215);
    QCOMPARE(d.Color_Meaning, 61183);
    QCOMPARE(d.Font_Color, 657930);
    QCOMPARE(d.Font_Size, 10.0);
    QCOMPARE(d.Font_Style, std::int16_t(0));
    // Every value can be read back by key.
    for (const SettingKey& k : kSettingKeys)
        QCOMPARE(settingValue(d, k.id), k.defaultValue);
}

// QTEST_APPLESS_MAIN builds a main without a QApplication, because these tests use neither widgets
// nor an event loop.
QTEST_APPLESS_MAIN(TestSettingsValues)
#include "test_settings_values.moc"
