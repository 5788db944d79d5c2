#pragma once
// Clipboard capture of one dictionary window: whether it is on, the text it
// took last, and each new clipboard text while it is on. What the window does
// with the text is the window's.
#include <QObject>
#include <QPointer>
#include <QString>

namespace quorvane {

class Clipboard;

// The ways capture is switched off; each takes its own steps.
enum class CaptureOff { MenuItem, Indicator, DirectionTab, LeavingWindow, Export };

// The steps a way of switching off takes besides stopping capture.
struct CaptureOffSteps {
    bool onlyIfOn;       // nothing at all happens while capture is off
    bool showButton;     // the Import Word button is shown again
    bool sound;          // event sound 1
    bool clearClipboard; // last
};
// `leavingShowsButton`: the window shows its button when it is left.
CaptureOffSteps captureOffSteps(CaptureOff path, bool leavingShowsButton);

class ClipboardCapture : public QObject {
    Q_OBJECT
public:
    explicit ClipboardCapture(QObject* parent = nullptr);
    ~ClipboardCapture() override;

    bool isOn() const { return m_on; }
    // Clears the clipboard, so text copied before is not taken, and takes each
    // new text from then on. The cleared clipboard counts as the empty text.
    void switchOn();
    void switchOff();
    // Clears the desktop's clipboard.
    void clearClipboard();

    // The clipboard text taken last; it survives switching off and on.
    QString lastClipText;

signals:
    // While capture is on: a clipboard text that differs from the one taken
    // last (which it now is).
    void captured(const QString& text);

private:
    void take(const QString& text);

    QPointer<Clipboard> m_clipboard;
    bool m_on = false;
    bool m_clearedUntaken = false; // the clearing of switchOn, not yet taken
};

} // namespace quorvane
