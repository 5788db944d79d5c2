#pragma once
// Holds a dialog built by FormDialog against its design table, row by row, so the dialog
// tests need not write the design's numbers again.
#include "DialogFrames.h"
#include "core/design/Twips.h"
#include "windows/controls/PictureImage.h"
#include "windows/kit/DesignBuilder.h"
#include "windows/kit/FormControls.h"
#include "windows/kit/FormDialog.h"
#include "windows/kit/SiteLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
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
    case FormControlKind::CheckBox:
        return qobject_cast<const QCheckBox*>(w) && !static_cast<const QCheckBox*>(w)->isTristate();
    case FormControlKind::Option: return qobject_cast<const QRadioButton*>(w);
    case FormControlKind::Frame: return qobject_cast<const QGroupBox*>(w);
    case FormControlKind::Page: return w->metaObject() == &QWidget::staticMetaObject;
    case FormControlKind::TabStrip: return qobject_cast<const PageTabStrip*>(w);
    case FormControlKind::Slider:
    case FormControlKind::ColourSlider:
        return qobject_cast<const QSlider*>(w) &&
               static_cast<const QSlider*>(w)->orientation() == Qt::Horizontal;
    case FormControlKind::ColourStrip: return qobject_cast<const ColourStrip*>(w);
    case FormControlKind::StyleBox:
        return qobject_cast<const QComboBox*>(w) && !static_cast<const QComboBox*>(w)->isEditable();
    }
    return false;
}

// What shows a control's font and name and takes its focus: a tab strip's row of tabs.
inline const QWidget* faceOf(const QWidget* w) {
    if (auto* strip = qobject_cast<const PageTabStrip*>(w))
        return strip->tabs();
    return w;
}

inline QString captionOf(const QWidget* w) {
    QStringList entries;
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (auto* strip = qobject_cast<const PageTabStrip*>(w))
        for (int i = 0; i < strip->tabs()->count(); ++i)
            entries << strip->tabs()->tabText(i);
    if (auto* box = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
    return entries.join(QLatin1Char(kFormListSeparator));
}

inline void checkFont(const QFont& f, const FormFont& design) {
    QCOMPARE(f.pointSizeF(), design.points);
    QCOMPARE(f.bold(), design.bold);
    QCOMPARE(f.underline(), design.underline);
    const char* first = design.face == FormFace::Tahoma ? "Tahoma" : "Arial";
    QCOMPARE(f.families().value(0), QString(first));
}

// Where the control stands in its container: the design's rectangle; a row grown about
// its middle to the height its text needs; or, for a slider the dialog lines up, its top.
inline void checkPlace(const QWidget* w, const FormControl& c) {
    const QRect design = twipsRect(c.left, c.top, c.width, c.height);
    const QRect r = w->geometry();
    switch (c.kind) {
    case FormControlKind::CheckBox:
    case FormControlKind::Option:
    case FormControlKind::StyleBox:
        QCOMPARE(r.left(), design.left());
        QCOMPARE(r.width(), design.width());
        QVERIFY2(qAbs(r.center().y() - design.center().y()) <= 1, qPrintable(w->objectName()));
        QVERIFY2(r.height() >= std::max(design.height(), w->sizeHint().height()),
                 qPrintable(w->objectName() + " is lower than its text"));
        break;
    case FormControlKind::ColourSlider: QCOMPARE(r.top(), design.top()); break;
    default: QCOMPARE(r, design);
    }
    QVERIFY2(w->parentWidget()->rect().contains(r),
             qPrintable(w->objectName() + " reaches out of its container"));
}

inline void checkControl(const QDialog& d, const FormControl& c) {
    const QString name = controlName(c.name, c.index);
    const QWidget* w = d.findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name + " is missing"));
    QVERIFY2(isKind(w, c.kind), qPrintable(name + " is of another kind"));
    QCOMPARE(w->parentWidget()->objectName(),
             c.parent ? QString::fromLatin1(c.parent) : d.objectName());
    checkPlace(w, c);
    const QWidget* face = faceOf(w);
    if (c.caption)
        QCOMPARE(captionOf(w), designText(c.caption));
    if (c.font.points > 0)
        checkFont(face->font(), c.font);
    if (c.colour)
        QCOMPARE(w->palette().color(QPalette::WindowText), QColor::fromRgba(c.colour));
    if (auto* l = qobject_cast<const QLabel*>(w))
        QCOMPARE(l->wordWrap(), c.wordWrap);
    if (c.accessibleName)
        QCOMPARE(face->accessibleName(), designText(c.accessibleName));
    if (c.accessibleDescription)
        QCOMPARE(face->accessibleDescription(), designText(c.accessibleDescription));
    // a control Tab reaches tells a screen reader what it is
    if (c.tabOrder >= 0)
        QVERIFY2(!face->accessibleName().isEmpty() || !captionOf(w).isEmpty(), qPrintable(name));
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
    const auto face = [&](const QString& name) { return faceOf(d.findChild<QWidget*>(name)); };
    // The next widget Tab reaches: past holders that take no focus and a control's own parts.
    const auto nextStop = [](const QWidget* from) {
        QWidget* w = from->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || from->isAncestorOf(w))
            w = w->nextInFocusChain();
        return w;
    };
    for (size_t i = 1; i < rows.size(); ++i)
        QCOMPARE(nextStop(face(rows[i - 1].second)), face(rows[i].second));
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
    if (design.font.points > 0)
        formchecks::checkFont(d.font(), design.font);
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
