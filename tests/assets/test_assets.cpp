// The embedded pictures: every one present at its exact size, the colour strip's anchors,
// the list row icons, the pointer, and a key cap under every key label.
#include "core/design/WindowDesign.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QtTest>

#include <cstdlib>
#include <vector>

using namespace quorvane;

namespace {

// Checks the pictures compiled into the Qt resource under :/images against what the window code
// expects of them. expectedPictures builds one list of names, exact sizes and opacity flags. Both
// the per-picture size test and the exact-set test read that list, so a new picture has to be
// added there. The colour strip tests pin fixed columns to exact colours and require smooth, eased
// ramps between them. The icon and pointer tests check shapes pixel by pixel, and keyCaps converts
// every key rectangle of both window designs from twips to pixels and checks that the keyboard
// picture shows a cap under it. Each test loads its pictures again by path, so the tests share no
// state, and a missing file gives a null QImage.
QImage picture(const QString& name) { return QImage(QStringLiteral(":/images/") + name); }

// Sums the absolute differences of red, green and blue, ignoring alpha, so the result runs from 0
// to 765. For example, #FF0000 against #FF0600 gives 6.
int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// One entry of the picture list: the file name under :/images, its exact size in pixels, and
// whether every pixel must have alpha 255.
struct Expected {
    QString name;
    QSize size;
    bool opaque; // pictures that cover others or the window must have no see-through pixels
};

// Returns the whole list: 27 fixed entries, then 12 generated tab names and 36 generated toolbar
// names, 75 in all.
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
    // Two languages times three looks gives six tab names per size, for example
    // tab_hy_small_hover.png at 73 by 23.
    for (const char* lang : {"en", "hy"}) {
        for (const char* look : {"normal", "hover", "selected"}) {
            e.push_back({QStringLiteral("tab_%1_%2.png").arg(lang, look), {122, 38}, true});
            e.push_back({QStringLiteral("tab_%1_small_%2.png").arg(lang, look), {73, 23}, true});
        }
    }
    // For each look, six large tb_ names at 129 by 47 and six compact tbs_ names at 77 by 28. The
    // large set includes a small button and the compact set a large one.
    for (const char* look : {"normal", "hover", "pressed"}) {
        for (const char* b : {"small", "export", "import", "setting", "help", "about"})
            e.push_back({QStringLiteral("tb_%1_%2.png").arg(b, look), {129, 47}, true});
        for (const char* b : {"large", "export", "import", "setting", "help", "about"})
            e.push_back({QStringLiteral("tbs_%1_%2.png").arg(b, look), {77, 28}, true});
    }
    return e;
}

} // namespace

// QtTest runs the slots in the order they are declared, and each _data slot supplies rows to the
// slot of the same name without the suffix.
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

// One row per listed picture, named by its file name so that a failure names the picture.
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
    // Checked before the size, so a missing resource reports its name rather than a mismatch
    // against an empty size.
    QVERIFY2(!img.isNull(), qPrintable(name + " is missing or unreadable"));
    QCOMPARE(img.size(), size);
    if (opaque) {
        // Converting to ARGB32 gives every format an alpha channel to read. A JPEG converts with
        // alpha 255 everywhere, so opaque JPEGs pass this loop by construction.
        const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(argb.pixel(x, y)) != 255)
                    QFAIL(qPrintable(QStringLiteral("see-through pixel at %1,%2").arg(x).arg(y)));
    }
}

// Compares the resource directory with the list in both directions, so an unlisted extra file and
// a listed but absent file each show up as their own non-empty set.
void TestAssets::resourcesHoldExactlyTheListedPictures() {
    QSet<QString> expected;
    for (const Expected& e : expectedPictures())
        expected.insert(e.name);
    // entryList returns bare file names without the :/images prefix, the same form as the names in
    // the list.
    const QStringList found = QDir(QStringLiteral(":/images")).entryList(QDir::Files);
    const QSet<QString> present(found.begin(), found.end());
    QCOMPARE(present - expected, QSet<QString>());
    QCOMPARE(expected - present, QSet<QString>());
}

// Columns of the 320-pixel strip with their exact colours. A hue run goes from red at column 0
// through magenta, blue, cyan, green and yellow to #FF0600 at 299, then white covers 300 to 309
// and #0A0A0A covers 310 to 319.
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
    // Only the hue anchors are used. The bands after 299 are flat and are checked by
    // colourStripAnchors. The 253 to 258 gap is 5 columns, under the 10 that the easing check
    // needs, so only direction and step size apply there.
    const int anchors[] = {0, 46, 100, 148, 202, 253, 258, 299};
    // Eight anchors give seven segments; i + 1 stops at the last pair.
    for (std::size_t i = 0; i + 1 < std::size(anchors); ++i) {
        const int a = anchors[i];
        const int b = anchors[i + 1];
        for (int ch = 0; ch < 3; ++ch) {
            // Reads channel ch (0 red, 1 green, 2 blue) from row 0 at column x. It captures by
            // reference, so it follows the current ch.
            auto value = [&](int x) {
                const QRgb c = strip.pixel(x, 0);
                return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
            };
            const int from = value(a);
            const int to = value(b);
            // Multiplying each step by sign makes every step toward the target non-negative. For
            // example, red from column 0 (#FF0000) to 46 (#FF00FF) is flat: sign is 0, every step
            // becomes 0, and each red value must equal 255.
            const int sign = to > from ? 1 : to < from ? -1 : 0;
            int largestStep = 0;
            for (int x = a + 1; x <= b; ++x) {
                const int step = (value(x) - value(x - 1)) * sign;
                // A negative step means the channel moved away from its target. In a flat channel
                // every step is 0 after multiplying, so the second clause is what catches any
                // change there.
                QVERIFY2(step >= 0 && (sign != 0 || value(x) == from),
                         qPrintable(
                             QStringLiteral("channel %1 turns back at column %2").arg(ch).arg(x)));
                // Limits each column's change to 12. The 46-column rise of blue from 0 to 255
                // needs about 5.5 per column on average.
                QVERIFY2(step <= 12, qPrintable(QStringLiteral("jump at column %1").arg(x)));
                largestStep = std::max(largestStep, step);
            }
            // Eased: the first step out of an anchor is gentler than the fastest one.
            if (sign != 0 && b - a > 10)
                QVERIFY((value(a + 1) - from) * sign < largestStep);
        }
    }
}

// icon_row.png must be solid #C4C4C4 with alpha 255 in every pixel, and icon_found.png must be a
// pure red right-pointing triangle.
void TestAssets::rowIcons() {
    const QImage row =
        picture(QStringLiteral("icon_row.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!row.isNull());
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x)
            QCOMPARE(row.pixel(x, y), qRgba(0xC4, 0xC4, 0xC4, 0xFF));

    const QImage found =
        picture(QStringLiteral("icon_found.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!found.isNull());
    // top and bottom are the first and last rows holding any red, left is the start column of the
    // first such row, and widest is the longest row; -1 means not seen yet.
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
        // Empty rows above and below the shape are skipped, but they still count toward the
        // centring check.
        if (width == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        // Pointing right: a straight left edge, and no gaps within a row.
        if (left < 0)
            left = first;
        QCOMPARE(first, left);
        // width counts only visible pixels, so with no gap the last one sits at first + width - 1.
        // A transparent pixel there, stored as 0, means the row has a hole.
        QVERIFY(found.pixel(first + width - 1, y) != 0);
        widths.push_back(width);
        widest = std::max(widest, width);
    }
    // Ten rows tall and five wide in the 16-row icon. Centred means top 3 and bottom 12, with 3
    // clear rows above and below, since 16 - 1 - 12 = 3.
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
            // qRgb sets alpha to 255, so a partly transparent pixel fails unless it is fully
            // clear.
            QVERIFY(qAlpha(c) == 0 || c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255));
        }
    }
    QCOMPARE(hand.pixel(12, 9), qRgb(0, 0, 0));
    // Rows 0 to 8 are fully clear, so the black pixel at (12, 9) is the topmost drawn point, and
    // the white fill starts right below it at (12, 10).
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
    // Covers the large design and then the compact one, so each keyboard picture is checked
    // against its own layout.
    for (const WindowDesign* d : {&largeWindowDesign(), &compactWindowDesign()})
        for (const KeyRect& k : d->keys)
            QTest::addRow("%s key %d", d->objectName, k.index)
                << QStringLiteral("%1.png").arg(QLatin1String(d->keyboardPicture)) << d->keyboardTop
                << k.index << QRect(k.left, k.top, k.width, k.height);
}

// Converts the key's rectangle into picture pixels and probes around and inside it to confirm that
// a cap lies exactly under the label.
void TestAssets::keyCaps() {
    QFETCH(QString, name);
    QFETCH(int, pictureTop);
    QFETCH(QRect, twips);
    const QImage img = picture(name);
    QVERIFY(!img.isNull());
    // 15 twips make one pixel, and y is measured from the picture's own top. For example, a key at
    // 3300 twips under a picture top of 3000 starts at pixel row 20.
    const QRectF r(twips.x() / 15.0, (twips.y() - pictureTop) / 15.0, twips.width() / 15.0,
                   twips.height() / 15.0);
    // The row through the key's vertical middle, used by the left and right probes.
    const int cy = qRound(r.center().y());
    // The panel between keys varies only from top to bottom; column 0 is never under a key.
    const QColor ground = img.pixelColor(0, cy);

    // Left of the label: still the ground between keys (the first key nearly touches the edge).
    QVERIFY2(distance(img.pixelColor(qMax(0, qFloor(r.left()) - 3), cy), ground) <= 12,
             "a key cap reaches out of its label on the left");

    // The cap covers the label from edge to edge: its inner area and the pixels just inside
    // the right and bottom edges are clearly not the ground.
    const QRect inner =
        r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4).toRect();
    // Averages the key after trimming a quarter from each side, so only the middle half in each
    // direction counts toward the mean.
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
    // On the 0 to 765 scale, a mean more than 150 away from the ground shows that something
    // clearly unlike the panel fills the key's middle.
    QVERIFY2(distance(mean, ground) > 150, "no key cap under the label");
    // The edge probes sit 2 pixels inside the right and bottom edges and use a lower threshold of
    // 60 than the middle's 150.
    QVERIFY2(distance(img.pixelColor(qFloor(r.right()) - 2, cy), ground) > 60,
             "the key cap stops short of the label's right edge");
    QVERIFY2(distance(img.pixelColor(qRound(r.center().x()), qFloor(r.bottom()) - 2), ground) > 60,
             "the key cap stops short of the label's bottom edge");
}

// Supplies main() with an application object and runs the slots in declaration order.
QTEST_MAIN(TestAssets)
#include "test_assets.moc"
