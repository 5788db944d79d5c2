#include "KeyboardSlide.h"

#include <QLayout>
#include <QWidget>

namespace quorvane {

SlideStep slideStep(int height, bool shown, int folded, int open, int step) {
    if (shown) {
        height -= step;
        if (height <= folded)
            return {folded, true, false};
        return {height, false, true};
    }
    height += step;
    if (height >= open)
        return {open, true, true};
    return {height, false, false};
}

KeyboardSlide::KeyboardSlide(QWidget* window, QWidget* client, bool& shown, QTimer& timer,
                             int foldedTwips, int openTwips, int foldedClientPx, QObject* parent)
    : QObject(parent), m_window(window), m_client(client), m_shown(shown), m_timer(timer), m_folded(foldedTwips),
      m_open(openTwips), m_foldedPx(foldedClientPx), m_height(foldedTwips) {
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &KeyboardSlide::tick);
}

void KeyboardSlide::start() {
    if (!m_timer.isActive())
        m_timer.start();
}

void KeyboardSlide::tick() {
    // A minimized window cannot show the animation: the slide ends at once,
    // so the panel is never left half open.
    const bool minimized = m_window->isMinimized();
    SlideStep s = slideStep(m_height, m_shown, m_folded, m_open);
    while (minimized && !s.ended)
        s = slideStep(s.height, s.shown, m_folded, m_open);
    m_height = s.height;
    applyHeight();
    if (s.ended) {
        m_timer.stop();
        m_shown = s.shown;
    }
    emit heightChanged(m_height);
}

void KeyboardSlide::applyHeight() {
    const int px = m_foldedPx + (m_height - m_folded + 7) / 15;
    m_client->setFixedHeight(px);
    if (QLayout* l = m_window->layout()) // the window follows its client at once
        l->activate();
}

} // namespace quorvane
