#include "frmAbout.h"

#include "core/design/Twips.h"
#include "core/design/Version.h"
#include "platform/WebSite.h"
#include "windows/kit/DesignBuilder.h"
#include "windows/kit/KeyboardKeys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace quorvane {

namespace {

const QString kProductName = QStringLiteral("Quorvane");

// A link to assistive technology: its role, and a press action that follows it.
class SiteLinkAccessible final : public QAccessibleWidget {
public:
    explicit SiteLinkAccessible(SiteLink* link) : QAccessibleWidget(link, QAccessible::Link) {}
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && widget()->isEnabled())
            static_cast<SiteLink*>(widget())->performClick();
        else
            QAccessibleWidget::doAction(actionName);
    }
    static QAccessibleInterface* create(const QString& className, QObject* object) {
        if (className != QLatin1String(SiteLink::staticMetaObject.className()))
            return nullptr;
        auto* link = qobject_cast<SiteLink*>(object);
        return link ? new SiteLinkAccessible(link) : nullptr;
    }
};

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& r) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    l->setFont(designFont(9.75, true));
    return l;
}

} // namespace

SiteLink::SiteLink(QWidget* parent) : QLabel(parent) {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(&SiteLinkAccessible::create), true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(handPointer());
}

void SiteLink::mousePressEvent(QMouseEvent* e) { e->accept(); }

void SiteLink::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
}

void SiteLink::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!e->isAutoRepeat())
            emit Click();
        e->accept(); // not the dialog's default button
        return;
    default: QLabel::keyPressEvent(e);
    }
}

void SiteLink::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    // a label draws no focus of its own: frame the address as links are framed
    QPainter p(this);
    QStyleOptionFocusRect o;
    o.initFrom(this);
    o.rect = QRect(0, 0, std::min(width(), fontMetrics().horizontalAdvance(text()) + 2), height());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
}

void SiteLink::focusInEvent(QFocusEvent* e) {
    QLabel::focusInEvent(e);
    update();
}

void SiteLink::focusOutEvent(QFocusEvent* e) {
    QLabel::focusOutEvent(e);
    update();
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_picture(designPicture("about")) {
    setObjectName(QStringLiteral("frmAbout"));
    const QSize client(twipsToPixels(6735), twipsToPixels(3855));
    setFixedSize(client);

    lblVersion = makeLabel(this, "lblVersion", twipsRect(1050, 1560, 1725, 225));
    lblNotice = makeLabel(this, "lblNotice", twipsRect(1050, 1920, 2415, 255));
    lblNotice->setText(QStringLiteral("© 2026 Quorvane"));

    Lbl_SiteAddress = new SiteLink(this);
    Lbl_SiteAddress->setObjectName(QStringLiteral("Lbl_SiteAddress"));
    Lbl_SiteAddress->setGeometry(twipsRect(1050, 2280, 3615, 255));
    QFont linkFont = designFont(9.75, true);
    linkFont.setUnderline(true);
    Lbl_SiteAddress->setFont(linkFont);
    QPalette blue = Lbl_SiteAddress->palette();
    blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    Lbl_SiteAddress->setPalette(blue);
    Lbl_SiteAddress->setText(webPageAddress(1));
    Lbl_SiteAddress->setAccessibleName(kProductName + QStringLiteral(" home page"));
    Lbl_SiteAddress->setAccessibleDescription(
        QStringLiteral("Opens %1 in the web browser").arg(webPageAddress(1)));
    connect(Lbl_SiteAddress, &SiteLink::Click, this, &frmAbout::Lbl_SiteAddress_Click);

    Cmd_OK = new QPushButton(QStringLiteral("OK"), this);
    Cmd_OK->setObjectName(QStringLiteral("Cmd_OK"));
    Cmd_OK->setGeometry(twipsRect(5160, 3360, 1455, 375));
    Cmd_OK->setAccessibleDescription(QStringLiteral("Close the about box"));
    connect(Cmd_OK, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(Lbl_SiteAddress, Cmd_OK);
    Cmd_OK->setFocus(); // Enter and Escape close the box, Tab reaches the link

    // load step: the design's caption and version are placeholders
    setWindowTitle(QStringLiteral("About ") + kProductName);
    lblVersion->setText(QStringLiteral("Version %1.%2").arg(kVersionMajor).arg(kVersionMinor));

    // the client area's corner at a fixed point of the screen
    const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = s ? s->geometry().topLeft() : QPoint();
    setGeometry(QRect(origin + twipsRect(2340, 1935, 0, 0).topLeft(), client));
}

void frmAbout::Lbl_SiteAddress_Click() { OpenWebPage(1); }

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
    // Line1(1) and Line1(0): an etched separator above the OK button
    const int x = twipsToPixels(120);
    p.fillRect(QRect(x, twipsToPixels(3120), twipsToPixels(6632) - x + 1, 1),
               QColor(0x80, 0x80, 0x80));
    p.fillRect(QRect(x, twipsToPixels(3130), twipsToPixels(6617) - x + 1, 2), Qt::white);
}

} // namespace quorvane
