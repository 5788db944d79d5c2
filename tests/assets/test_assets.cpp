// The embedded pictures: every one present at its exact size, the colour strip's anchors,
// the list row icons, the pointer, and a key cap under every key label.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QtTest>

#include <cstdlib>
#include <vector>

namespace {

QImage picture(const QString& name) { return QImage(QStringLiteral(":/images/") + name); }

int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

struct Expected {
    QString name;
    QSize size;
    bool opaque; // pictures that cover others or the window must have no see-through pixels
};

std::vector<Expected> expectedPictures() {
    std::vector<Expected> e = {
        {"bg_large.jpg", {700, 431}, true},
        {"image1_large.jpg", {145, 420}, true},
        {"bg_compact.jpg", {420, 259}, true},
        {"import_active_large.png", {129, 47}, true},
        {"import_active_compact.png", {77, 28}, true},
        {"kbd_normal.png", {39, 33}, true},
        {"kbd_hover.png", {39, 33}, true},
        {"kbd_small_normal.png", {24, 20}, true},
        {"kbd_small_hover.png", {24, 20}, true},
        {"logo_normal.png", {70, 70}, true},
        {"logo_hover.png", {70, 70}, true},
        {"logo_down.png", {70, 70}, true},
        {"keyboard_large.png", {534, 205}, true},
        {"keyboard_compact.png", {320, 123}, true},
        {"icon_row.png", {8, 16}, true},
        {"icon_found.png", {8, 16}, false},
        {"app_16.png", {16, 16}, false},
        {"app_32.png", {32, 32}, false},
        {"app_48.png", {48, 48}, false},
        {"hand_cursor.png", {32, 32}, false},
        {"splash.jpg", {578, 390}, true},
        {"about.jpg", {450, 300}, true},
        {"notice.png", {70, 70}, false},
        {"settings_sounds.png", {142, 129}, false},
        {"export_clipboard.png", {32, 32}, false},
        {"export_file.png", {32, 32}, false},
        {"colour_strip.png", {320, 8}, true},
    };
    for (const char* lang : {"en", "hy"}) {
        for (const char* look : {"normal", "hover", "selected"}) {
            e.push_back({QStringLiteral("tab_%1_%2.png").arg(lang, look), {122, 38}, true});
            e.push_back({QStringLiteral("tab_%1_small_%2.png").arg(lang, look), {73, 23}, true});
        }
    }
    for (const char* look : {"normal", "hover", "pressed"}) {
        for (const char* b : {"small", "export", "import", "setting", "help", "about"})
            e.push_back({QStringLiteral("tb_%1_%2.png").arg(b, look), {129, 47}, true});
        for (const char* b : {"large", "export", "import", "setting", "help", "about"})
            e.push_back({QStringLiteral("tbs_%1_%2.png").arg(b, look), {77, 28}, true});
    }
    return e;
}

// Key label rectangles in twips from the client area, and where each keyboard picture starts.
struct KeyRect {
    int index, left, top, width, height;
};

std::vector<KeyRect> keyRow(std::initializer_list<std::pair<int, int>> lefts, int top, int w,
                            int h) {
    std::vector<KeyRect> keys;
    for (const auto& [index, left] : lefts)
        keys.push_back({index, left, top, w, h});
    return keys;
}

std::vector<KeyRect> largeKeys() {
    std::vector<KeyRect> k;
    auto add = [&k](const std::vector<KeyRect>& r) { k.insert(k.end(), r.begin(), r.end()); };
    add(keyRow({{0, 60}, {1, 670}, {2, 1290}, {3, 1900}, {4, 2520}, {5, 3140}, {29, 3750},
                {30, 4360}, {31, 4980}, {32, 5600}, {33, 6210}, {34, 6820}, {35, 7440}},
               6660, 495, 465));
    add(keyRow({{6, 360}, {7, 970}, {8, 1590}, {9, 2200}, {10, 2825}, {11, 3430}, {12, 4045},
                {13, 4660}, {14, 5275}, {15, 5890}, {16, 6510}, {17, 7130}},
               7275, 495, 465));
    add(keyRow({{18, 570}, {21, 2415}}, 7885, 495, 465));
    add(keyRow({{19, 1185}, {20, 1800}, {22, 3025}, {23, 3645}, {24, 4255}, {25, 4875},
                {26, 5495}, {27, 6100}, {28, 6725}},
               7890, 495, 465));
    add(keyRow({{36, 800}}, 8510, 495, 465));
    add(keyRow({{37, 1410}, {38, 2020}}, 8505, 495, 465));
    k.push_back({39, 2670, 8495, 3315, 495});
    k.push_back({40, 6120, 8495, 1095, 495});
    return k;
}

std::vector<KeyRect> compactKeys() {
    std::vector<KeyRect> k;
    auto add = [&k](const std::vector<KeyRect>& r) { k.insert(k.end(), r.begin(), r.end()); };
    k.push_back({0, 40, 3090, 280, 280});
    add(keyRow({{1, 410}, {2, 780}, {3, 1145}, {4, 1520}, {5, 1875}, {29, 2250}, {30, 2625},
                {31, 2990}, {32, 3355}, {33, 3720}, {34, 4100}, {35, 4470}},
               3090, 285, 285));
    add(keyRow({{6, 220}, {7, 585}, {8, 960}, {9, 1335}, {10, 1690}, {11, 2065}, {12, 2430},
                {13, 2805}, {14, 3170}, {15, 3545}, {16, 3910}, {17, 4275}},
               3465, 285, 285));
    add(keyRow({{18, 350}, {19, 715}, {20, 1080}, {21, 1460}, {22, 1820}, {23, 2190}, {25, 2930}},
               3830, 285, 285));
    add(keyRow({{24, 2560}, {26, 3300}, {27, 3675}, {28, 4030}}, 3825, 285, 285));
    add(keyRow({{36, 485}, {37, 860}, {38, 1215}}, 4200, 285, 285));
    k.push_back({39, 1620, 4200, 1940, 285});
    k.push_back({40, 3690, 4200, 615, 285});
    return k;
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void pictureSizes_data();
    void pictureSizes();
    void resourcesHoldExactlyTheListedPictures();
    void colourStripAnchors_data();
    void colourStripAnchors();
    void colourStripBetweenAnchors();
    void rowIcons();
    void handPointer();
    void keyCaps_data();
    void keyCaps();
};

void TestAssets::pictureSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opaque");
    for (const Expected& e : expectedPictures())
        QTest::newRow(qPrintable(e.name)) << e.name << e.size << e.opaque;
}

void TestAssets::pictureSizes() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, opaque);
    const QImage img = picture(name);
    QVERIFY2(!img.isNull(), qPrintable(name + " is missing or unreadable"));
    QCOMPARE(img.size(), size);
    if (opaque) {
        const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(argb.pixel(x, y)) != 255)
                    QFAIL(qPrintable(QStringLiteral("see-through pixel at %1,%2").arg(x).arg(y)));
    }
}

void TestAssets::resourcesHoldExactlyTheListedPictures() {
    QSet<QString> expected;
    for (const Expected& e : expectedPictures())
        expected.insert(e.name);
    const QStringList found = QDir(QStringLiteral(":/images")).entryList(QDir::Files);
    const QSet<QString> present(found.begin(), found.end());
    QCOMPARE(present - expected, QSet<QString>());
    QCOMPARE(expected - present, QSet<QString>());
}

void TestAssets::colourStripAnchors_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("colour");
    const struct {
        int column;
        const char* colour;
    } rows[] = {{0, "#FF0000"},   {46, "#FF00FF"},  {100, "#0000FF"}, {148, "#00FFFF"},
                {202, "#00FF00"}, {253, "#FFFF00"}, {258, "#FFEE00"}, {299, "#FF0600"},
                {300, "#FFFFFF"}, {305, "#FFFFFF"}, {309, "#FFFFFF"}, {310, "#0A0A0A"},
                {319, "#0A0A0A"}};
    for (const auto& r : rows)
        QTest::addRow("column %d", r.column) << r.column << QColor(QLatin1String(r.colour));
}

void TestAssets::colourStripAnchors() {
    QFETCH(int, column);
    QFETCH(QColor, colour);
    const QImage strip = picture(QStringLiteral("colour_strip.png"));
    QVERIFY(!strip.isNull());
    // The dialog reads the top row; every row of a column carries the same colour.
    for (int y = 0; y < strip.height(); ++y)
        QCOMPARE(strip.pixelColor(column, y), colour);
}

void TestAssets::colourStripBetweenAnchors() {
    const QImage strip = picture(QStringLiteral("colour_strip.png"));
    QVERIFY(!strip.isNull());
    const int anchors[] = {0, 46, 100, 148, 202, 253, 258, 299};
    for (std::size_t i = 0; i + 1 < std::size(anchors); ++i) {
        const int a = anchors[i];
        const int b = anchors[i + 1];
        for (int ch = 0; ch < 3; ++ch) {
            auto value = [&](int x) {
                const QRgb c = strip.pixel(x, 0);
                return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
            };
            const int from = value(a);
            const int to = value(b);
            const int sign = to > from ? 1 : to < from ? -1 : 0;
            int largestStep = 0;
            for (int x = a + 1; x <= b; ++x) {
                const int step = (value(x) - value(x - 1)) * sign;
                QVERIFY2(step >= 0 && (sign != 0 || value(x) == from),
                         qPrintable(QStringLiteral("channel %1 turns back at column %2").arg(ch).arg(x)));
                QVERIFY2(step <= 12, qPrintable(QStringLiteral("jump at column %1").arg(x)));
                largestStep = std::max(largestStep, step);
            }
            // Eased: the first step out of an anchor is gentler than the fastest one.
            if (sign != 0 && b - a > 10)
                QVERIFY((value(a + 1) - from) * sign < largestStep);
        }
    }
}

void TestAssets::rowIcons() {
    const QImage row = picture(QStringLiteral("icon_row.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!row.isNull());
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x)
            QCOMPARE(row.pixel(x, y), qRgba(0xC4, 0xC4, 0xC4, 0xFF));

    const QImage found =
        picture(QStringLiteral("icon_found.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!found.isNull());
    int top = -1, bottom = -1, widest = 0, left = -1;
    std::vector<int> widths;
    for (int y = 0; y < found.height(); ++y) {
        int width = 0, first = -1;
        for (int x = 0; x < found.width(); ++x) {
            const QRgb c = found.pixel(x, y);
            if (qAlpha(c) == 0)
                continue;
            QCOMPARE(c, qRgba(0xFF, 0x00, 0x00, 0xFF)); // pure red or nothing
            if (first < 0)
                first = x;
            ++width;
        }
        if (width == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        // Pointing right: a straight left edge, and no gaps within a row.
        if (left < 0)
            left = first;
        QCOMPARE(first, left);
        QVERIFY(found.pixel(first + width - 1, y) != 0);
        widths.push_back(width);
        widest = std::max(widest, width);
    }
    QCOMPARE(bottom - top + 1, 10);
    QCOMPARE(widest, 5);
    QCOMPARE(top, found.height() - 1 - bottom); // centred vertically
    QCOMPARE(widths.front(), 1);                // the tips of a right-pointing triangle
    QCOMPARE(widths.back(), 1);
}

void TestAssets::handPointer() {
    const QImage hand =
        picture(QStringLiteral("hand_cursor.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!hand.isNull());
    // A monochrome pointer: black, white or clear, and the fingertip at the hot spot (12, 9).
    for (int y = 0; y < hand.height(); ++y) {
        for (int x = 0; x < hand.width(); ++x) {
            const QRgb c = hand.pixel(x, y);
            QVERIFY(qAlpha(c) == 0 || c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255));
        }
    }
    QCOMPARE(hand.pixel(12, 9), qRgb(0, 0, 0));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < hand.width(); ++x)
            QCOMPARE(qAlpha(hand.pixel(x, y)), 0);
    QCOMPARE(hand.pixel(12, 10), qRgb(255, 255, 255));
}

void TestAssets::keyCaps_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pictureTop"); // twips
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("twips");
    for (const KeyRect& k : largeKeys())
        QTest::addRow("large key %d", k.index) << QStringLiteral("keyboard_large.png") << 6600
                                               << k.index
                                               << QRect(k.left, k.top, k.width, k.height);
    for (const KeyRect& k : compactKeys())
        QTest::addRow("compact key %d", k.index) << QStringLiteral("keyboard_compact.png") << 3060
                                                 << k.index
                                                 << QRect(k.left, k.top, k.width, k.height);
}

void TestAssets::keyCaps() {
    QFETCH(QString, name);
    QFETCH(int, pictureTop);
    QFETCH(QRect, twips);
    const QImage img = picture(name);
    QVERIFY(!img.isNull());
    const QRectF r(twips.x() / 15.0, (twips.y() - pictureTop) / 15.0, twips.width() / 15.0,
                   twips.height() / 15.0);
    const int cy = qRound(r.center().y());
    // The panel between keys varies only from top to bottom; column 0 is never under a key.
    const QColor ground = img.pixelColor(0, cy);

    // Left of the label: still the ground between keys (the first key nearly touches the edge).
    QVERIFY2(distance(img.pixelColor(qMax(0, qFloor(r.left()) - 3), cy), ground) <= 12,
             "a key cap reaches out of its label on the left");

    // The cap covers the label from edge to edge: its inner area and the pixels just inside
    // the right and bottom edges are clearly not the ground.
    const QRect inner = r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4,
                                   -r.height() / 4)
                            .toRect();
    long sum[3] = {0, 0, 0};
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            sum[0] += c.red();
            sum[1] += c.green();
            sum[2] += c.blue();
        }
    }
    const long n = long(inner.width()) * inner.height();
    const QColor mean(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n));
    QVERIFY2(distance(mean, ground) > 150, "no key cap under the label");
    QVERIFY2(distance(img.pixelColor(qFloor(r.right()) - 2, cy), ground) > 60,
             "the key cap stops short of the label's right edge");
    QVERIFY2(distance(img.pixelColor(qRound(r.center().x()), qFloor(r.bottom()) - 2), ground) > 60,
             "the key cap stops short of the label's bottom edge");
}

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
