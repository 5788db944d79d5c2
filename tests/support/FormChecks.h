#pragma once
// Holds a dialog built by FormDialog against its design table, row by row, so the dialog
// tests need not write the design's numbers again.
#include "DialogFrames.h"
#include "core/design/Twips.h"
#include "windows/controls/PictureImage.h"
#include "windows/kit/DesignBuilder.h"
#include "windows/kit/FormDialog.h"
#include "windows/kit/SiteLink.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <set>
#include <vector>

namespace formchecks {

using namespace quorvane;

inline bool isKind(const QWidget* w, FormControlKind kind) {
    switch (kind) {
    case FormControlKind::Label:
        return qobject_cast<const QLabel*>(w) && !qobject_cast<const SiteLink*>(w);
    case FormControlKind::Link: return qobject_cast<const SiteLink*>(w);
    case FormControlKind::Button: return qobject_cast<const QPushButton*>(w);
    case FormControlKind::Image: return qobject_cast<const PictureImage*>(w);
    }
    return false;
}

inline QString captionOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QPushButton*>(w))
        return b->text();
    return {};
}

inline void checkControl(const QDialog& d, const FormControl& c) {
    const QString name = controlName(c.name, c.index);
    const QWidget* w = d.findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name + " is missing"));
    QVERIFY2(isKind(w, c.kind), qPrintable(name + " is of another kind"));
    QCOMPARE(w->geometry(), twipsRect(c.left, c.top, c.width, c.height));
    QVERIFY2(d.rect().contains(w->geometry()), qPrintable(name + " reaches out of the dialog"));
    if (c.caption)
        QCOMPARE(captionOf(w), designText(c.caption));
    if (c.font.points > 0) {
        QCOMPARE(w->font().pointSizeF(), c.font.points);
        QCOMPARE(w->font().bold(), c.font.bold);
        QCOMPARE(w->font().underline(), c.font.underline);
    }
    if (c.colour)
        QCOMPARE(w->palette().color(QPalette::WindowText), QColor::fromRgba(c.colour));
    if (auto* l = qobject_cast<const QLabel*>(w))
        QCOMPARE(l->wordWrap(), c.wordWrap);
    if (c.accessibleName)
        QCOMPARE(w->accessibleName(), designText(c.accessibleName));
    if (c.accessibleDescription)
        QCOMPARE(w->accessibleDescription(), designText(c.accessibleDescription));
    // a control Tab reaches tells a screen reader what it is
    if (c.tabOrder >= 0)
        QVERIFY2(!w->accessibleName().isEmpty() || !captionOf(w).isEmpty(), qPrintable(name));
}

// The design's tab order, one after the other in the focus chain.
inline void checkTabOrder(const QDialog& d, const FormDesign& design) {
    std::vector<std::pair<int, QString>> rows;
    for (const FormControl& c : design.controls)
        if (c.tabOrder >= 0)
            rows.emplace_back(c.tabOrder, controlName(c.name, c.index));
    std::sort(rows.begin(), rows.end());
    std::set<int> orders;
    for (const auto& [order, name] : rows)
        QVERIFY2(orders.insert(order).second, qPrintable(name + " shares its tab order"));
    for (size_t i = 1; i < rows.size(); ++i)
        QCOMPARE(d.findChild<QWidget*>(rows[i - 1].second)->nextInFocusChain(),
                 d.findChild<QWidget*>(rows[i].second));
}

// Each rule of the design painted where the design draws it, at both ends and the middle.
inline void checkRules(QDialog& d, const FormDesign& design) {
    const QImage shot = d.grab().toImage();
    for (const FormRule& r : design.rules) {
        const int left = twipsToPixels(r.left), right = twipsToPixels(r.right);
        for (int x : {left, (left + right) / 2, right})
            for (int y = twipsToPixels(r.top); y < twipsToPixels(r.top) + r.pixels; ++y)
                QVERIFY2(shot.pixelColor(x, y) == QColor::fromRgba(r.colour),
                         qPrintable(QStringLiteral("%1(%2) at %3,%4")
                                        .arg(QLatin1String(r.name))
                                        .arg(r.index)
                                        .arg(x)
                                        .arg(y)));
    }
}

} // namespace formchecks

// The dialog against its design: frame, title, place, background, every control, the tab
// order, the rules painted, and the first focus once shown.
inline void checkFormDesign(QDialog& d, const quorvane::FormDesign& design) {
    using namespace quorvane;
    QCOMPARE(d.objectName(), QString::fromLatin1(design.objectName));
    // an empty caption is shown as a blank: Qt would show the application's name instead
    const QString caption = QString::fromUtf8(design.caption);
    QCOMPARE(d.windowTitle(), caption.isEmpty() ? QString(" ") : caption);
    if (design.accessibleName)
        QCOMPARE(d.accessibleName(), QString::fromUtf8(design.accessibleName));
    else
        QVERIFY(!d.windowTitle().isEmpty()); // a screen reader names the window by one of them
    if (design.frame == FormFrame::FixedDialog)
        checkDialogFrame(d);
    else
        checkToolWindowFrame(d);
    QCOMPARE(d.size(),
             QSize(twipsToPixels(design.clientWidth), twipsToPixels(design.clientHeight)));
    if (design.place == FormPlace::ScreenCorner)
        checkScreenPlace(d,
                         QRect(design.left, design.top, design.clientWidth, design.clientHeight));
    else
        QCOMPARE(d.geometry().center(),
                 QGuiApplication::primaryScreen()->availableGeometry().center());
    if (design.background) {
        QVERIFY(d.autoFillBackground());
        QCOMPARE(d.palette().color(QPalette::Window), QColor::fromRgba(design.background));
    }
    for (const FormControl& c : design.controls)
        formchecks::checkControl(d, c);
    formchecks::checkTabOrder(d, design);
    formchecks::checkRules(d, design);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.focusWidget(), d.findChild<QWidget*>(QString::fromLatin1(design.focus)));
}
