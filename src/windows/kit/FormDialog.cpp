#include "FormDialog.h"

#include "DesignBuilder.h"
#include "FormControls.h"
#include "ScreenCentre.h"
#include "SiteLink.h"
#include "core/design/Twips.h"
#include "platform/WebSite.h"
#include "windows/controls/PictureImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace quorvane {

QFont formFont(const FormFont& font) {
    QFont f;
    switch (font.face) {
    case FormFace::Tahoma:
        f.setFamilies(
            {QStringLiteral("Tahoma"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
        f.setPointSizeF(font.points);
        f.setBold(font.bold);
        break;
    case FormFace::Arial: f = designFont(font.points, font.bold); break;
    }
    f.setUnderline(font.underline);
    return f;
}

QString designText(const char* text) {
    QString s = QString::fromUtf8(text);
    return s.replace(QLatin1String("@home"), webPageAddress(WebPage::Home));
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

QStringList designList(const char* caption) {
    return designText(caption).split(QLatin1Char(kFormListSeparator));
}

// The tabs strip's tabs reach down to the first page.
int tabsHeight(const FormDesign& d, const FormControl& strip) {
    for (const FormControl& c : d.controls)
        if (c.kind == FormControlKind::Page)
            return twipsToPixels(c.top) - twipsToPixels(strip.top);
    return twipsToPixels(strip.height);
}

QWidget* makeControl(const FormDesign& d, const FormControl& c, QWidget* parent) {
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
    case FormControlKind::CheckBox: return new QCheckBox(parent);
    case FormControlKind::Option: return new QRadioButton(parent);
    case FormControlKind::Frame: return new QGroupBox(parent);
    case FormControlKind::Page: return new QWidget(parent);
    case FormControlKind::TabStrip: return new PageTabStrip(tabsHeight(d, c), parent);
    case FormControlKind::Slider:
    case FormControlKind::ColourSlider: return new DesignSlider(parent);
    case FormControlKind::ColourStrip: return new ColourStrip(designPicture(c.picture), parent);
    case FormControlKind::StyleBox: return new QComboBox(parent);
    }
    return nullptr;
}

void setCaption(QWidget* w, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
}

// The design's row is one line of the old dialog font, lower than some Qt controls:
// grow it about its middle so nothing is cut.
QRect grownToText(const QRect& r, const QSize& hint) {
    const int grow = std::max(0, hint.height() - r.height());
    return r.adjusted(0, -grow / 2, 0, grow - grow / 2);
}

bool growsToText(FormControlKind kind) {
    return kind == FormControlKind::CheckBox || kind == FormControlKind::Option ||
           kind == FormControlKind::StyleBox;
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

    if (d.font.points > 0)
        setFont(formFont(d.font));

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const FormControl& c : d.controls) {
        QWidget* holder = c.parent ? control<QWidget>(c.parent) : this;
        QWidget* w = makeControl(d, c, holder);
        w->setObjectName(controlName(c.name, c.index));
        m_controls.insert(w->objectName(), w);
        // A tab strip shows its font, name and focus on its row of tabs.
        auto* strip = qobject_cast<PageTabStrip*>(w);
        QWidget* face = strip ? strip->tabs() : w;
        if (strip)
            face->setObjectName(w->objectName() + QStringLiteral(".tabs"));
        if (c.font.points > 0)
            face->setFont(formFont(c.font));
        if (c.colour) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, QColor::fromRgba(c.colour));
            w->setPalette(p);
        }
        if (c.caption) {
            if (strip) {
                for (const QString& tab : designList(c.caption))
                    strip->tabs()->addTab(tab);
            } else if (auto* box = qobject_cast<QComboBox*>(w)) {
                box->addItems(designList(c.caption));
            } else {
                setCaption(w, designText(c.caption));
            }
        }
        const QRect r = twipsRect(c.left, c.top, c.width, c.height);
        w->setGeometry(growsToText(c.kind) ? grownToText(r, w->sizeHint()) : r);
        if (strip)
            strip->placeTabs();
        if (c.accessibleName)
            face->setAccessibleName(designText(c.accessibleName));
        if (c.accessibleDescription)
            face->setAccessibleDescription(designText(c.accessibleDescription));
        if (c.tabOrder >= 0)
            tabOrder.emplace_back(c.tabOrder, face);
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
