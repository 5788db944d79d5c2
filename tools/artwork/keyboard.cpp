// The on-screen Armenian keyboard pictures: one key cap exactly under each key label.
#include "artwork.h"
#include "canvas.h"

#include <QLinearGradient>

#include <array>
#include <vector>

namespace quorvane::art {

namespace {

// Lower-case ArmSCII-8 code entered by each letter key 0 to 38.
constexpr std::array<unsigned char, 39> kKeyCodes = {
    0xFD, 0xD3, 0xA2, 0xFB, 0xBF, 0xD5, 0xD7, 0xF7, 0xB5, 0xEB, 0xD9, 0xE1, 0xF5,
    0xCF, 0xC1, 0xC3, 0xCD, 0xF3, 0xE7, 0xED, 0xB7, 0xBB, 0xB3, 0xDD, 0xC7, 0xEF,
    0xD1, 0xE5, 0xF1, 0xC5, 0xB9, 0xE3, 0xDB, 0xBD, 0xC9, 0xF9, 0xCB, 0xDF, 0xE9};

// The capital shown on a key cap; the lower-case letters are the odd codes 0xB3 to 0xFD.
QString capLabel(int index) {
    const unsigned char code = kKeyCodes[static_cast<std::size_t>(index)];
    if (code == 0xA2)
        return QString(QChar(0x0587)); // the ligature ech-yiwn has no capital
    return QString(QChar(0x0531 + (code - 0xB3) / 2));
}

struct Key {
    int index;
    int left, top, width, height; // twips, from the window's client area
};

struct Layout {
    QSize size;
    int pictureTop; // twips
    qreal radius;
    int letterPx;
    std::vector<Key> keys;
};

std::vector<Key> row(std::initializer_list<std::pair<int, int>> lefts, int top, int w, int h) {
    std::vector<Key> keys;
    for (const auto& [index, left] : lefts)
        keys.push_back({index, left, top, w, h});
    return keys;
}

void append(std::vector<Key>& to, const std::vector<Key>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

Layout largeLayout() {
    Layout l{QSize(534, 205), 6600, 4.5, 18, {}};
    const int w = 495, h = 465;
    append(l.keys, row({{0, 60}, {1, 670}, {2, 1290}, {3, 1900}, {4, 2520}, {5, 3140},
                        {29, 3750}, {30, 4360}, {31, 4980}, {32, 5600}, {33, 6210},
                        {34, 6820}, {35, 7440}},
                       6660, w, h));
    append(l.keys, row({{6, 360}, {7, 970}, {8, 1590}, {9, 2200}, {10, 2825}, {11, 3430},
                        {12, 4045}, {13, 4660}, {14, 5275}, {15, 5890}, {16, 6510}, {17, 7130}},
                       7275, w, h));
    append(l.keys, row({{18, 570}, {21, 2415}}, 7885, w, h));
    append(l.keys, row({{19, 1185}, {20, 1800}, {22, 3025}, {23, 3645}, {24, 4255}, {25, 4875},
                        {26, 5495}, {27, 6100}, {28, 6725}},
                       7890, w, h));
    append(l.keys, row({{36, 800}}, 8510, w, h));
    append(l.keys, row({{37, 1410}, {38, 2020}}, 8505, w, h));
    l.keys.push_back({39, 2670, 8495, 3315, 495});
    l.keys.push_back({40, 6120, 8495, 1095, 495});
    return l;
}

Layout compactLayout() {
    Layout l{QSize(320, 123), 3060, 3, 12, {}};
    const int s = 285;
    l.keys.push_back({0, 40, 3090, 280, 280});
    append(l.keys, row({{1, 410}, {2, 780}, {3, 1145}, {4, 1520}, {5, 1875}, {29, 2250},
                        {30, 2625}, {31, 2990}, {32, 3355}, {33, 3720}, {34, 4100}, {35, 4470}},
                       3090, s, s));
    append(l.keys, row({{6, 220}, {7, 585}, {8, 960}, {9, 1335}, {10, 1690}, {11, 2065},
                        {12, 2430}, {13, 2805}, {14, 3170}, {15, 3545}, {16, 3910}, {17, 4275}},
                       3465, s, s));
    append(l.keys, row({{18, 350}, {19, 715}, {20, 1080}, {21, 1460}, {22, 1820}, {23, 2190},
                        {25, 2930}},
                       3830, s, s));
    append(l.keys, row({{24, 2560}, {26, 3300}, {27, 3675}, {28, 4030}}, 3825, s, s));
    append(l.keys, row({{36, 485}, {37, 860}, {38, 1215}}, 4200, s, s));
    l.keys.push_back({39, 1620, 4200, 1940, 285});
    l.keys.push_back({40, 3690, 4200, 615, 285});
    return l;
}

void paintKey(QPainter& p, const QRectF& r, const Layout& l, int index) {
    const bool compact = l.size.width() < 400;
    const bool special = index >= 39;
    const qreal rr = l.radius;

    // The cap's side, seen below its face.
    QLinearGradient side(r.topLeft(), r.bottomLeft());
    side.setColorAt(0, QColor(0xA9, 0xBF, 0xE0));
    side.setColorAt(1, QColor(0x7D, 0x98, 0xC4));
    p.setPen(QPen(QColor(0x10, 0x27, 0x52, 210), 1));
    p.setBrush(side);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), rr, rr);

    const QRectF face = compact ? r.adjusted(1.5, 1.2, -1.5, -2.6) : r.adjusted(2, 1.5, -2, -4);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    if (special) {
        g.setColorAt(0, QColor(0xF1, 0xF7, 0xFF));
        g.setColorAt(1, QColor(0xCA, 0xDC, 0xF4));
    } else {
        g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        g.setColorAt(1, QColor(0xE0, 0xEA, 0xF7));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(face, rr - 1, rr - 1);

    const QPointF c = face.center();
    if (index < 39) {
        centredText(p, face.translated(0, compact ? 0 : 0.5), capLabel(index),
                    armenianFont(l.letterPx, QFont::DemiBold), colour::navy);
    } else if (index == 39) {
        // The space bar carries the open-box blank sign.
        const qreal hw = compact ? 11 : 20;
        const qreal hh = compact ? 2.5 : 4;
        QPainterPath sign;
        sign.moveTo(c.x() - hw, c.y() - hh / 2);
        sign.lineTo(c.x() - hw, c.y() + hh / 2);
        sign.lineTo(c.x() + hw, c.y() + hh / 2);
        sign.lineTo(c.x() + hw, c.y() - hh / 2);
        p.setPen(QPen(colour::navy, compact ? 1.2 : 1.8, Qt::SolidLine, Qt::FlatCap,
                      Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(sign);
    } else {
        const qreal half = compact ? 9 : 15;
        arrow(p, QPointF(c.x() + half, c.y()), QPointF(c.x() - half, c.y()), compact ? 1.6 : 2.6,
              compact ? 3.8 : 6, colour::navy);
    }
}

QImage keyboard(const Layout& l) {
    QImage img = canvas(l.size.width(), l.size.height());
    QPainter p(&img);
    prepare(p);
    // Horizontally even panel, so the gaps between keys all read the same.
    QLinearGradient panel(0, 0, 0, l.size.height());
    panel.setColorAt(0, QColor(0x30, 0x57, 0x99));
    panel.setColorAt(1, QColor(0x1E, 0x3C, 0x74));
    p.fillRect(img.rect(), panel);
    p.fillRect(QRect(0, 0, l.size.width(), 1), QColor(0x7E, 0xA6, 0xE2));
    p.fillRect(QRect(0, 1, l.size.width(), 1), QColor(0x3E, 0x67, 0xAC));

    for (const Key& k : l.keys) {
        const QRectF r(k.left / 15.0, (k.top - l.pictureTop) / 15.0, k.width / 15.0,
                       k.height / 15.0);
        paintKey(p, r, l, k.index);
    }
    return img;
}

} // namespace

void drawKeyboards(Output& out) {
    out.image(QStringLiteral("keyboard_large.png"), keyboard(largeLayout()));
    out.image(QStringLiteral("keyboard_compact.png"), keyboard(compactLayout()));
}

} // namespace quorvane::art
