#pragma once
// The on-screen keyboard panel of a dictionary window: the key labels over
// the keyboard picture, whether the panel is open, and the slide that opens
// and folds it by moving the window's bottom edge.
#include "core/design/WindowDesign.h"

#include <QObject>
#include <QTimer>

#include <array>

class QLineEdit;
class QWidget;

namespace quorvane {

class KeyLabel;

class KeyboardPanel : public QObject {
    Q_OBJECT
public:
    // About 16 ms a step: a 26-step slide takes some 0.4 s, a visible animation.
    static constexpr int kTickMs = 16;

    // Key labels go onto `client`; a key click types into `armenianBox`.
    KeyboardPanel(const WindowDesign& design, QWidget* window, QWidget* client,
                  QLineEdit* armenianBox);

    bool panelOpen = false;
    QTimer slideTimer;

    // Enabling the timer while a slide runs changes nothing.
    void start();
    void tick();
    int heightTwips() const { return m_height; }
    const std::array<KeyLabel*, 41>& keys() const { return m_keys; }

signals:
    void heightChanged(int twips);

private:
    void applyHeight();

    QWidget* m_window;
    QWidget* m_client;
    int m_folded, m_open, m_foldedPx;
    int m_height;
    std::array<KeyLabel*, 41> m_keys{};
};

} // namespace quorvane
