// The colour strip under the colour sliders, colour values and style codes.
#include "core/settings/Appearance.h"
#include "core/settings/Palette.h"
#include "core/settings/SettingsKeys.h"

#include <QtTest>

#include <cmath>

using namespace quorvane;

Q_DECLARE_METATYPE(quorvane::Rgb)

Q_DECLARE_METATYPE(quorvane::AppearanceCall)

class TestPaletteAppearance : public QObject {
    Q_OBJECT
private slots:
    void stripAnchors_data();
    void stripAnchors();
    void hueBetweenAnchorsIsEasedAndMonotone();
    void sliderPositionToColumn_data();
    void sliderPositionToColumn();
    void colourToPosition_data();
    void colourToPosition();
    void resetPositionsGiveTheDefaults();
    void pressOnTheStrip_data();
    void pressOnTheStrip();
    void colourValues_data();
    void colourValues();
    void styleCodes_data();
    void styleCodes();
    void wholeFontSize_data();
    void wholeFontSize();
    void loadAppliesToBothWindows();
    void appearanceOnShowIsNoted_data();
    void appearanceOnShowIsNoted();
};

void TestPaletteAppearance::stripAnchors_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<Rgb>("rgb");
    const struct {
        int column;
        Rgb rgb;
    } rows[] = {{0, {255, 0, 0}},       {46, {255, 0, 255}}, {100, {0, 0, 255}},
                {148, {0, 255, 255}},   {202, {0, 255, 0}},  {253, {255, 255, 0}},
                {258, {255, 238, 0}},   {299, {255, 6, 0}},  {300, {255, 255, 255}},
                {309, {255, 255, 255}}, {310, {10, 10, 10}}, {319, {10, 10, 10}},
                {-5, {255, 0, 0}},      {400, {10, 10, 10}}};
    for (const auto& r : rows)
        QTest::addRow("column %d", r.column) << r.column << r.rgb;
}

void TestPaletteAppearance::stripAnchors() {
    QFETCH(int, column);
    QFETCH(Rgb, rgb);
    QCOMPARE(paletteColumnRgb(column), rgb);
}

void TestPaletteAppearance::hueBetweenAnchorsIsEasedAndMonotone() {
    const int anchors[] = {0, 46, 100, 148, 202, 253, 258, 299};
    for (std::size_t i = 0; i + 1 < std::size(anchors); ++i) {
        const int a = anchors[i], b = anchors[i + 1];
        for (int ch = 0; ch < 3; ++ch) {
            const auto value = [ch](int x) {
                const Rgb c = paletteColumnRgb(x);
                return ch == 0 ? c.red : ch == 1 ? c.green : c.blue;
            };
            const int sign = value(b) > value(a) ? 1 : value(b) < value(a) ? -1 : 0;
            int largest = 0;
            for (int x = a + 1; x <= b; ++x) {
                const int step = (value(x) - value(x - 1)) * sign;
                QVERIFY2(
                    step >= 0 && (sign != 0 || value(x) == value(a)),
                    qPrintable(QStringLiteral("channel %1 turns at column %2").arg(ch).arg(x)));
                largest = std::max(largest, step);
            }
            if (sign != 0 && b - a > 10)
                QVERIFY((value(a + 1) - value(a)) * sign < largest);
        }
    }
}

void TestPaletteAppearance::sliderPositionToColumn_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("column");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("14 still column 0") << 14 << 0;
    QTest::newRow("15") << 15 << 1;
    QTest::newRow("3870") << 3870 << 258;
    QTest::newRow("3884") << 3884 << 258;
    QTest::newRow("4499 last hue") << 4499 << 299;
    QTest::newRow("4500 first white") << 4500 << 300;
    QTest::newRow("4790 maximum") << 4790 << 319;
}

void TestPaletteAppearance::sliderPositionToColumn() {
    QFETCH(int, position);
    QFETCH(int, column);
    QCOMPARE(paletteColour(position), colourValue(paletteColumnRgb(column)));
}

void TestPaletteAppearance::colourToPosition_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("position");
    // The last position of the last column with the colour wins.
    QTest::newRow("white: last twip of the white columns") << 16777215 << 309 * 15 + 14;
    QTest::newRow("near-black: the slider's end") << 657930 << 4790;
    QTest::newRow("not in the strip") << 0x123456 << 0;
    QTest::newRow("black") << 0 << 0;
    // Eased: the column after an anchor still rounds to the anchor colour.
    QTest::newRow("blue") << 0xFF0000 << 101 * 15 + 14;
}

void TestPaletteAppearance::colourToPosition() {
    QFETCH(int, colour);
    QFETCH(int, position);
    QCOMPARE(palettePosition(colour), position);
    if (position > 0)
        QCOMPARE(paletteColour(position), colour);
}

void TestPaletteAppearance::resetPositionsGiveTheDefaults() {
    const SettingId ids[] = {SettingId::Color_SearchBox, SettingId::Color_WordList,
                             SettingId::Color_Meaning, SettingId::Font_Color};
    for (std::size_t i = 0; i < 4; ++i)
        QCOMPARE(paletteColour(kResetColourPositions[i]),
                 std::int32_t(settingKey(ids[i]).defaultValue));
    QCOMPARE(kResetFontSize, int(settingKey(SettingId::Font_Size).defaultValue));
    QCOMPARE(kResetStyleCode, int(settingKey(SettingId::Font_Style).defaultValue));
    // The default meaning colour sits where Reset puts its slider, or just after it.
    const int p = palettePosition(61183);
    QVERIFY(p >= 3870 && p < 3870 + 2 * 15);
}

void TestPaletteAppearance::pressOnTheStrip_data() {
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("position");
    QTest::newRow("inside") << 1234.4 << 1234;
    QTest::newRow("half to even") << 1234.5 << 1234;
    QTest::newRow("beyond the slider's end") << 4799.0 << 4790;
    QTest::newRow("left of the strip") << -3.0 << 0;
    QTest::newRow("not a number") << std::nan("") << 0;
}

void TestPaletteAppearance::pressOnTheStrip() {
    QFETCH(double, twips);
    QFETCH(int, position);
    QCOMPARE(paletteSliderPosition(twips), position);
}

void TestPaletteAppearance::colourValues_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("isColour");
    QTest::addColumn<Rgb>("rgb");
    QTest::newRow("meaning default") << 61183 << true << Rgb{255, 238, 0};
    QTest::newRow("near-black") << 657930 << true << Rgb{10, 10, 10};
    QTest::newRow("white") << 16777215 << true << Rgb{255, 255, 255};
    QTest::newRow("blue") << 16711680 << true << Rgb{0, 0, 255};
    QTest::newRow("above 24 bits") << 16777216 << false << Rgb{};
    QTest::newRow("negative") << -1 << false << Rgb{};
}

void TestPaletteAppearance::colourValues() {
    QFETCH(int, value);
    QFETCH(bool, isColour);
    QFETCH(Rgb, rgb);
    const std::optional<Rgb> c = colourRgb(value);
    QCOMPARE(bool(c), isColour);
    if (c) {
        QCOMPARE(*c, rgb);
        QCOMPARE(colourValue(rgb), value);
    }
}

void TestPaletteAppearance::styleCodes_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("back"); // the code the flags read back as
    QTest::newRow("0 Regular") << 0 << false << false << 0;
    QTest::newRow("1 Italic") << 1 << false << true << 1;
    QTest::newRow("2 Bold") << 2 << true << false << 2;
    QTest::newRow("3 Bold Italic") << 3 << true << true << 3;
    QTest::newRow("-1 no choice yet") << -1 << false << false << 0;
    QTest::newRow("7") << 7 << false << false << 0;
}

void TestPaletteAppearance::styleCodes() {
    QFETCH(int, code);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, back);
    QCOMPARE(styleFlags(code), (FontStyle{bold, italic}));
    QCOMPARE(styleCode(styleFlags(code)), back);
}

void TestPaletteAppearance::wholeFontSize_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("whole");
    QTest::newRow("9.75") << 9.75 << 10;
    QTest::newRow("10.5") << 10.5 << 10;
    QTest::newRow("11.5") << 11.5 << 12;
    QTest::newRow("too large") << 1e9 << 0;
}

void TestPaletteAppearance::wholeFontSize() {
    QFETCH(double, size);
    QFETCH(int, whole);
    QCOMPARE(int(quorvane::wholeFontSize(size)), whole);
}

void TestPaletteAppearance::loadAppliesToBothWindows() {
    Settings s = defaultSettings();
    s.Font_Style = 3;
    const auto calls = loadAppearanceCalls(s);
    QCOMPARE(calls[0], (AppearanceCall{1, 16777215, 16777215, 61183, 657930, 10, 3}));
    QCOMPARE(calls[1], (AppearanceCall{2, 16777215, 0, 61183, 657930, 10, 3}));
    QVERIFY(leavesUnchanged(calls[1].wordListColour));
}

void TestPaletteAppearance::appearanceOnShowIsNoted_data() {
    // A call to the large window, and the six values noted after it, starting from the
    // defaults (16777215 16777215 61183 657930 10 0).
    QTest::addColumn<AppearanceCall>("call");
    QTest::addColumn<QList<int>>("noted");
    QTest::newRow("every value") << AppearanceCall{1, 1, 2, 3, 4, 12, 2}
                                 << QList<int>{1, 2, 3, 4, 12, 2};
    QTest::newRow("0 leaves a value, the style is always applied")
        << AppearanceCall{1, 0, 0, 0, 0, 0, 0}
        << QList<int>{16777215, 16777215, 61183, 657930, 10, 0};
    QTest::newRow("no colour is not applied, nor a size below 1")
        << AppearanceCall{1, -5, 0x1000000, 255, -1, -3, 1}
        << QList<int>{16777215, 16777215, 255, 657930, 10, 1};
    QTest::newRow("a style outside 0 to 3 shows as regular")
        << AppearanceCall{1, 0, 0, 0, 0, 0, 7}
        << QList<int>{16777215, 16777215, 61183, 657930, 10, 0};
}

void TestPaletteAppearance::appearanceOnShowIsNoted() {
    QFETCH(AppearanceCall, call);
    QFETCH(QList<int>, noted);
    Settings s = defaultSettings();
    noteAppearance(s, call);
    QCOMPARE((QList<int>{s.Color_SearchBox, s.Color_WordList, s.Color_Meaning, s.Font_Color,
                         int(s.Font_Size), s.Font_Style}),
             noted);
    QVERIFY(s.Sound_Tabs); // the switches are not touched
}

QTEST_APPLESS_MAIN(TestPaletteAppearance)
#include "test_palette_appearance.moc"
