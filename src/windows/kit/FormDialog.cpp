#include "FormDialog.h"

#include "DesignBuilder.h"
#include "ScreenCentre.h"
#include "SiteLink.h"
#include "core/design/Twips.h"
#include "platform/WebSite.h"
#include "windows/controls/PictureImage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace quorvane {

QString designText(const char* text) {
    QString s = QString::fromUtf8(text);
    return s.replace(QLatin1String("@home"), webPageAddress(1));
}

namespace {

Qt::WindowFlags frameFlags(FormFrame frame) {
    const Qt::WindowFlags title = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (frame) {
    case FormFrame::ToolWindow: return Qt::Tool | title | Qt::WindowCloseButtonHint;
    case FormFrame::FixedDialog: break;
    }
    return Qt::Dialog | title | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

QWidget* makeControl(const FormControl& c, QWidget* parent) {
    switch (c.kind) {
    case FormControlKind::Label: {
        auto* l = new QLabel(parent);
        if (c.wordWrap) {
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        return l;
    }
    case FormControlKind::Link: return new SiteLink(parent);
    case FormControlKind::Button: return new QPushButton(parent);
    case FormControlKind::Image: return new PictureImage(designPicture(c.picture), parent);
    }
    return nullptr;
}

void setCaption(QWidget* w, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QPushButton*>(w))
        b->setText(text);
}

} // namespace

FormDialog::FormDialog(const FormDesign& d, QWidget* parent)
    : QDialog(parent, frameFlags(d.frame)), m_design(d), m_picture(designPicture(d.picture)) {
    setObjectName(QString::fromLatin1(d.objectName));
    // Under X11 an empty title shows the application's name; a blank shows nothing.
    const QString caption = QString::fromUtf8(d.caption);
    setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
    if (d.accessibleName)
        setAccessibleName(QString::fromUtf8(d.accessibleName));
    const QSize client(twipsToPixels(d.clientWidth), twipsToPixels(d.clientHeight));
    setFixedSize(client);
    if (d.background) {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor::fromRgba(d.background));
        setPalette(p);
        setAutoFillBackground(true);
    }

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const FormControl& c : d.controls) {
        QWidget* w = makeControl(c, this);
        w->setObjectName(controlName(c.name, c.index));
        w->setGeometry(twipsRect(c.left, c.top, c.width, c.height));
        if (c.font.points > 0) {
            QFont f = designFont(c.font.points, c.font.bold);
            f.setUnderline(c.font.underline);
            w->setFont(f);
        }
        if (c.colour) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, QColor::fromRgba(c.colour));
            w->setPalette(p);
        }
        if (c.caption)
            setCaption(w, designText(c.caption));
        if (c.accessibleName)
            w->setAccessibleName(designText(c.accessibleName));
        if (c.accessibleDescription)
            w->setAccessibleDescription(designText(c.accessibleDescription));
        if (c.tabOrder >= 0)
            tabOrder.emplace_back(c.tabOrder, w);
    }
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    if (d.focus)
        control<QWidget>(d.focus)->setFocus();

    const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen();
    switch (d.place) {
    case FormPlace::ScreenCorner: {
        const QPoint origin = s ? s->geometry().topLeft() : QPoint();
        setGeometry(QRect(origin + twipsRect(d.left, d.top, 0, 0).topLeft(), client));
        break;
    }
    case FormPlace::ScreenCentre: centreOnScreen(this, parent); break;
    }
}

void FormDialog::paintEvent(QPaintEvent*) {
    if (m_picture.isNull() && m_design.rules.empty())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
    for (const FormRule& r : m_design.rules) {
        const int left = twipsToPixels(r.left);
        p.fillRect(QRect(left, twipsToPixels(r.top), twipsToPixels(r.right) - left + 1, r.pixels),
                   QColor::fromRgba(r.colour));
    }
}

} // namespace quorvane
