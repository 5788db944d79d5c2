// The desktop's icons: the badge at the larger theme sizes, and once as SVG for any size.
// The program itself carries only 16, 32 and 48 (drawn with the window pictures).
#include "artwork.h"
#include "badge.h"
#include "canvas.h"
#include "icons.h"
#include "output.h"

#include <QTextStream>

namespace quorvane::art {

namespace {

QString num(qreal v) {
    QString s = QString::number(v, 'f', 3);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString point(QPointF p) { return num(p.x()) + QLatin1Char(',') + num(p.y()); }

QString pathData(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: d += QLatin1Char('M') + point(e); break;
        case QPainterPath::LineToElement: d += QLatin1Char('L') + point(e); break;
        case QPainterPath::CurveToElement:
            d += QLatin1Char('C') + point(e) + QLatin1Char(' ') + point(path.elementAt(i + 1)) +
                 QLatin1Char(' ') + point(path.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement: break; // taken with its curve
        }
    }
    return d;
}

// A small SVG document: paints with gradients kept in <defs>.
class Svg {
public:
    explicit Svg(int size) : size_(size) {}

    // ` fill="#rrggbb"`, with ` fill-opacity="a"` when it is see-through; likewise for the others.
    static QString colour(const QColor& c, const char* name, const char* opacity) {
        QString s = QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), c.name(QColor::HexRgb));
        if (c.alpha() != 255)
            s += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(opacity), num(c.alphaF()));
        return s;
    }
    static QString fill(const QColor& c) { return colour(c, "fill", "fill-opacity"); }

    // fill="url(#gN)" for a gradient in logical coordinates, as QPainter takes it.
    QString gradient(const QGradient& g) {
        const QString id = QStringLiteral("g%1").arg(++gradients_);
        if (g.type() == QGradient::LinearGradient) {
            const auto& l = static_cast<const QLinearGradient&>(g);
            defs_ += QStringLiteral("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                    "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">")
                         .arg(id, num(l.start().x()), num(l.start().y()), num(l.finalStop().x()),
                              num(l.finalStop().y()));
        } else {
            const auto& r = static_cast<const QRadialGradient&>(g);
            defs_ += QStringLiteral("<radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                    "cx=\"%2\" cy=\"%3\" r=\"%4\" fx=\"%5\" fy=\"%6\">")
                         .arg(id, num(r.center().x()), num(r.center().y()), num(r.radius()),
                              num(r.focalPoint().x()), num(r.focalPoint().y()));
        }
        for (const QGradientStop& s : g.stops()) {
            defs_ += QStringLiteral("<stop offset=\"%1\"").arg(num(s.first)) +
                     colour(s.second, "stop-color", "stop-opacity") + QStringLiteral("/>");
        }
        defs_ += g.type() == QGradient::LinearGradient ? QStringLiteral("</linearGradient>\n")
                                                       : QStringLiteral("</radialGradient>\n");
        return QStringLiteral(" fill=\"url(#%1)\"").arg(id);
    }

    static QString stroke(const QPen& pen) {
        return colour(pen.color(), "stroke", "stroke-opacity") +
               QStringLiteral(" stroke-width=\"%1\"").arg(num(pen.widthF()));
    }

    void circle(QPointF c, qreal r, const QString& paint) {
        body_ += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"%4/>\n")
                     .arg(num(c.x()), num(c.y()), num(r), paint);
    }

    void path(const QPainterPath& p, const QString& paint) {
        const QString rule =
            p.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd") : QStringLiteral("nonzero");
        body_ +=
            QStringLiteral("<path fill-rule=\"%1\" d=\"%2\"%3/>\n").arg(rule, pathData(p), paint);
    }

    void raw(const QString& s) { body_ += s; }
    void addDef(const QString& s) { defs_ += s; }

    QByteArray document() const {
        QString s;
        QTextStream t(&s);
        t << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size_ << "\" height=\""
          << size_ << "\" viewBox=\"0 0 " << size_ << ' ' << size_ << "\">\n"
          << "<defs>\n"
          << defs_ << "</defs>\n"
          << body_ << "</svg>\n";
        t.flush();
        return s.toUtf8();
    }

private:
    int size_;
    int gradients_ = 0;
    QString defs_;
    QString body_;
};

// The same shapes in the same order as appIcon(size) paints them.
QByteArray appIconSvg(int size) {
    const BadgeParts b =
        badgeParts(QPointF(size / 2.0, size / 2.0), size / 2.0 - 0.5, Look::Normal);
    Svg svg(size);
    svg.circle(b.centre, b.rimRadius, svg.gradient(b.rim) + svg.stroke(b.rimPen));
    svg.circle(b.centre, b.discRadius, svg.gradient(b.disc) + svg.stroke(b.discPen));

    svg.raw(
        QStringLiteral("<g transform=\"translate(%1) scale(%2,%3)\">\n")
            .arg(point(b.book.topLeft()), num(b.book.width() / 24.0), num(b.book.height() / 24.0)));
    svg.path(bookCover(), Svg::fill(book::cover));
    for (bool left : {true, false})
        svg.path(bookPage(left), svg.gradient(bookPageShade(left)));
    svg.raw(QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"%5 "
                           "stroke-linecap=\"square\"/>\n")
                .arg(num(book::spineTop.x()), num(book::spineTop.y()), num(book::spineBottom.x()),
                     num(book::spineBottom.y()), svg.stroke(QPen(book::spine, book::spineWidth))));
    svg.path(bookRibbon(), Svg::fill(colour::warm));
    svg.path(bookLetter(false), Svg::fill(colour::navy));
    svg.path(bookLetter(true), Svg::fill(book::armenian));
    svg.raw(QStringLiteral("</g>\n"));

    svg.addDef(QStringLiteral("<clipPath id=\"disc\"><circle cx=\"%1\" cy=\"%2\" r=\"%3\"/>"
                              "</clipPath>\n")
                   .arg(num(b.centre.x()), num(b.centre.y()), num(b.discRadius)));
    svg.raw(QStringLiteral("<g clip-path=\"url(#disc)\">\n"));
    svg.path(b.glossShape, svg.gradient(b.glossShade));
    svg.raw(QStringLiteral("</g>\n"));
    return svg.document();
}

} // namespace

void drawDesktopIcons(Output& out) {
    for (int s : {64, 128, 256})
        out.icon(QStringLiteral("app_%1.png").arg(s), appIcon(s));
    out.icon(QStringLiteral("app.svg"), appIconSvg(256));
}

} // namespace quorvane::art
