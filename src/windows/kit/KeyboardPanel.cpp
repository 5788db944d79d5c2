#include "KeyboardPanel.h"

#include "KeyboardKeys.h"
#include "core/design/Twips.h"
#include "core/lookup/SlideStep.h"

#include <QLayout>
#include <QLineEdit>
#include <QWidget>

namespace quorvane {

KeyboardPanel::KeyboardPanel(const WindowDesign& design, QWidget* window, QWidget* client,
                             QLineEdit* armenianBox)
    : QObject(window), m_window(window), m_client(client), m_folded(design.foldedHeight),
      m_open(design.openHeight), m_foldedPx(twipsToPixels(design.clientHeight)),
      m_height(design.foldedHeight) {
    for (const KeyRect& k : design.keys) {
        auto* key = new KeyLabel(k.index, client);
        key->setGeometry(twipsRect(k.left, k.top, k.width, k.height));
        connect(key, &KeyLabel::Click, this,
                [armenianBox](int index) { keyClicked(armenianBox, index); });
        m_keys.at(size_t(k.index)) = key;
    }
    slideTimer.setInterval(kTickMs);
    connect(&slideTimer, &QTimer::timeout, this, &KeyboardPanel::tick);
}

void KeyboardPanel::start() {
    if (!slideTimer.isActive())
        slideTimer.start();
}

void KeyboardPanel::tick() {
    // A minimized window cannot show the animation: the slide ends at once,
    // so the panel is never left half open.
    const bool minimized = m_window->isMinimized();
    SlideStep s = slideStep(m_height, panelOpen, m_folded, m_open);
    while (minimized && !s.ended)
        s = slideStep(s.height, s.shown, m_folded, m_open);
    m_height = s.height;
    applyHeight();
    if (s.ended) {
        slideTimer.stop();
        panelOpen = s.shown;
    }
    emit heightChanged(m_height);
}

void KeyboardPanel::applyHeight() {
    const int px = m_foldedPx + (m_height - m_folded + 7) / 15;
    m_client->setFixedHeight(px);
    if (QLayout* l = m_window->layout()) // the window follows its client at once
        l->activate();
}

} // namespace quorvane
