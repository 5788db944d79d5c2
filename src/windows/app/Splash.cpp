#include "Splash.h"

#include "core/design/Twips.h"
#include "core/design/Version.h"
#include "core/design/WindowColours.h"
#include "windows/auxiliary/Errors.h"
#include "windows/kit/DesignBuilder.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace quorvane {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& r, const QColor* color) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    l->setFont(designFont(9.75, true));
    l->setAttribute(Qt::WA_TranslucentBackground);
    if (color) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, *color);
        l->setPalette(p);
    }
    return l;
}

} // namespace

Splash::Splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_picture(designPicture("splash")) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(twipsToPixels(8550), twipsToPixels(5745));
    setAccessibleName(QStringLiteral("Quorvane is loading"));

    versionLabel = makeLabel(this, "lblVersion", twipsRect(4200, 2760, 1725, 225), nullptr);
    noticeLabel = makeLabel(this, "lblNotice", twipsRect(4200, 3000, 2415, 255), nullptr);
    const QColor white(0xFF, 0xFF, 0xFF);
    progressLabel = makeLabel(this, "lbl_Load", twipsRect(240, 5280, 3735, 375), &white);
    progressLabel->setText(QStringLiteral("0%   Loading ..."));
    noticeLabel->setText(QStringLiteral("English ⇄ Armenian"));

    // load step
    versionLabel->setText(QStringLiteral("Version %1.%2").arg(kVersionMajor).arg(kVersionMinor));
    loadTimer.setInterval(100);
    connect(&loadTimer, &QTimer::timeout, this, [this] {
        loadTimer.stop(); // before loading: a tick during an error box must not load again
        emit loadRequested();
    });
    loadTimer.start();

    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void Splash::caption(const std::string& text) {
    progressLabel->setText(QString::fromStdString(text));
    progressLabel->repaint();
}

void Splash::failed(int number, const std::string& description) {
    showError(kFatalError,
              QStringLiteral("%1   %2").arg(number).arg(QString::fromStdString(description)));
}

void Splash::showEvent(QShowEvent* e) {
    if (m_picture.isNull())
        m_picture = designPicture("splash");
    QWidget::showEvent(e);
}

void Splash::hideEvent(QHideEvent* e) {
    m_picture = QPixmap(); // hidden for the rest of the run: no need to hold the picture
    QWidget::hideEvent(e);
}

void Splash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_picture.isNull()) {
        p.drawPixmap(0, 0, m_picture);
    } else {
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor::fromRgba(windowcolours::kBackground));
        g.setColorAt(1, QColor(0x1E, 0x3C, 0x78));
        p.fillRect(rect(), g);
        p.setPen(Qt::white);
        p.setFont(designFont(28, true));
        p.drawText(QRect(0, 60, width(), 80), Qt::AlignCenter, QStringLiteral("Quorvane"));
    }
    p.setPen(QColor(0xE0, 0xE0, 0xE0)); // Shape1: the border around the edge
    p.drawRect(twipsRect(0, 0, 8545, 5740).adjusted(0, 0, -1, -1));
}

} // namespace quorvane
