#include "PictureButton.h"

#include "PictureButtonAccessible.h"
#include "QtPollTimer.h"
#include "ScreenCursorProbe.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace quorvane {

namespace {

short buttonCode(Qt::MouseButtons buttons) {
    short code = 0;
    if (buttons & Qt::LeftButton)
        code += 1;
    if (buttons & Qt::RightButton)
        code += 2;
    if (buttons & Qt::MiddleButton)
        code += 4;
    return code;
}

short shiftCode(Qt::KeyboardModifiers modifiers) {
    short code = 0;
    if (modifiers & Qt::ShiftModifier)
        code += 1;
    if (modifiers & Qt::ControlModifier)
        code += 2;
    if (modifiers & Qt::AltModifier)
        code += 4;
    return code;
}

float twips(qreal pixels) { return static_cast<float>(pixels * PictureButton::TwipsPerPixel); }

} // namespace

PictureButton::PictureButton(QWidget* parent) : PictureButton(nullptr, nullptr, parent) {}

PictureButton::PictureButton(std::shared_ptr<const CursorProbe> probe,
                             std::unique_ptr<PollTimer> timer, QWidget* parent)
    : QWidget(parent), m_Probe(std::move(probe)), m_Timer1(std::move(timer)) {
    static const bool accessibleInstalled =
        (QAccessible::installFactory(&PictureButtonAccessible::create), true);
    Q_UNUSED(accessibleInstalled);

    if (!m_Probe)
        m_Probe = std::make_shared<ScreenCursorProbe>();
    if (!m_Timer1)
        m_Timer1 = std::make_unique<QtPollTimer>(HoverPollIntervalMs);
    m_Timer1->stop();
    connect(m_Timer1.get(), &PollTimer::timeout, this, &PictureButton::pollTick);

    // Moves without a button held are what detect the cursor coming over.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

PictureButton::~PictureButton() = default;

void PictureButton::setPicture(const QPixmap& m_New_Picture) {
    m_Picture = m_New_Picture;
    ShowState();
    emit propertyChanged(QStringLiteral("Picture"));
}

void PictureButton::setPictureHover(const QPixmap& m_New_PictureHover) {
    m_PictureHover = m_New_PictureHover;
    ShowState();
    emit propertyChanged(QStringLiteral("PictureHover"));
}

void PictureButton::setPictureDown(const QPixmap& m_New_PictureDown) {
    m_PictureDown = m_New_PictureDown;
    ShowState();
    emit propertyChanged(QStringLiteral("PictureDown"));
}

const QPixmap& PictureButton::pictureOf(short state) const {
    if (state == Hover)
        return m_PictureHover;
    if (state == Down)
        return m_PictureDown;
    return m_Picture;
}

void PictureButton::ShowState() {
    m_Shown = m_State;
    update();
    const QPixmap& chosen = pictureOf(m_Shown);
    if (!chosen.isNull())
        setFixedSize(chosen.deviceIndependentSize().toSize());
}

bool PictureButton::isCursorOver() const {
    // widgetAt skips hidden widgets but not disabled ones.
    if (!isVisible() || !isEnabled())
        return false;
    return m_Probe->widgetAtCursor() == this;
}

QSize PictureButton::sizeHint() const {
    const QPixmap& shown = pictureOf(m_Shown);
    return shown.isNull() ? QWidget::sizeHint() : shown.deviceIndependentSize().toSize();
}

void PictureButton::performClick() { emit Click(); }

void PictureButton::paintEvent(QPaintEvent*) {
    const QPixmap& shown = pictureOf(m_Shown);
    if (shown.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown);
}

void PictureButton::resizeEvent(QResizeEvent*) { ShowState(); }

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    short Button = buttonCode(event->buttons());
    short Shift = shiftCode(event->modifiers());
    float X = twips(event->position().x());
    float Y = twips(event->position().y());
    QPointer<PictureButton> alive(this);
    emit MouseMove(Button, Shift, X, Y);
    if (!alive || Button >= 2)
        return;

    if (!isCursorOver()) {
        // Leaving is reported by the poll's next tick, not here.
        m_Inside = false;
        m_State = Normal;
        ShowState();
    } else if (Button == 0 && !m_Inside) {
        m_Timer1->start();
        m_Inside = true;
        emit MouseEnter();
        if (!alive)
            return;
        m_State = Hover;
        ShowState();
    } else if (Button == 1) {
        m_Inside = true;
        m_State = Down;
        ShowState();
        // So the first move without a button after the release enters again.
        m_Inside = false;
    }
}

void PictureButton::mousePressEvent(QMouseEvent* event) { pressed(event, false); }

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) { pressed(event, true); }

void PictureButton::pressed(QMouseEvent* event, bool secondOfDouble) {
    if (event->button() == Qt::LeftButton) {
        m_ClickArmed = true;
        m_DoubleArmed = secondOfDouble;
    }
    short Button = buttonCode(event->button());
    short Shift = shiftCode(event->modifiers());
    float X = twips(event->position().x());
    float Y = twips(event->position().y());
    QPointer<PictureButton> alive(this);
    emit MouseDown(Button, Shift, X, Y);
    if (!alive)
        return;
    if (Button == 1) {
        m_State = Down;
        ShowState();
    }
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = event->button() == Qt::LeftButton && m_ClickArmed &&
                         rect().contains(event->position().toPoint());
    const bool doubleClicked = clicked && m_DoubleArmed;
    if (event->button() == Qt::LeftButton)
        m_ClickArmed = m_DoubleArmed = false;

    short Button = buttonCode(event->button());
    short Shift = shiftCode(event->modifiers());
    float X = twips(event->position().x());
    float Y = twips(event->position().y());
    QPointer<PictureButton> alive(this);
    emit MouseUp(Button, Shift, X, Y);
    if (!alive)
        return;
    m_State = isCursorOver() ? Hover : Normal;
    ShowState();

    if (doubleClicked)
        emit DblClick();
    else if (clicked)
        emit Click();
}

void PictureButton::pollTick() {
    if (isCursorOver())
        return;
    m_Timer1->stop();
    m_Inside = false;
    QPointer<PictureButton> alive(this);
    emit MouseLeave();
    if (!alive)
        return;
    m_State = Normal;
    ShowState();
}

} // namespace quorvane
