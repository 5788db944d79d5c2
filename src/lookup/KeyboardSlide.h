#pragma once
// The keyboard panel slide: the window's bottom edge moves in steps of 100
// twips until it reaches exactly the folded or the open height.
#include <QObject>
#include <QTimer>

class QWidget;

namespace quorvane {

struct SlideStep {
    int height;  // twips
    bool ended;  // the slide has reached its end height
    bool shown;  // KeyboardShown after this step
};

// One tick: folding when `shown`, opening otherwise.
SlideStep slideStep(int height, bool shown, int folded, int open, int step = 100);

// Drives the slide of one window: `client` is the widget whose height is the
// window's client height; heights in twips are the window's outer heights of
// the design, mapped so that the folded height is the client's folded height.
class KeyboardSlide : public QObject {
    Q_OBJECT
public:
    // About 16 ms a step: a 26-step slide takes some 0.4 s, a visible animation.
    static constexpr int kTickMs = 16;

    KeyboardSlide(QWidget* window, QWidget* client, bool& shown, QTimer& timer, int foldedTwips,
                  int openTwips, int foldedClientPx, QObject* parent = nullptr);

    // Enabling the timer while a slide runs changes nothing.
    void start();
    int heightTwips() const { return m_height; }
    void tick();

signals:
    void heightChanged(int twips);

private:
    void applyHeight();

    QWidget* m_window;
    QWidget* m_client;
    bool& m_shown;
    QTimer& m_timer;
    int m_folded, m_open, m_foldedPx;
    int m_height;
};

} // namespace quorvane
