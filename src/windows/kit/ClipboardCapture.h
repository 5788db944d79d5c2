#pragma once
// Clipboard capture of one dictionary window: while it is on, every new text
// on the desktop's clipboard goes into the search box of the window's current
// direction, whose lookup then shows it.
#include <QObject>
#include <QString>
#include <QTimer>

class QLineEdit;

namespace quorvane {

class DictionaryWindow;

// The ways capture is switched off; each takes its own steps.
enum class CaptureOff { MenuItem, Indicator, DirectionTab, LeavingWindow, Export };

class ClipboardCapture : public QObject {
    Q_OBJECT
public:
    explicit ClipboardCapture(DictionaryWindow& window);

    // Capture is on exactly while Timer1 runs. It runs the poll on a slow
    // safety tick; the desktop's change notice runs it at once.
    QTimer Timer1;
    QString LastClipText;
    // A change notice only asks for a poll once the event loop is free again,
    // so a burst of changes costs one clipboard read, not one each.
    QTimer pendingPoll;
    static constexpr int kSafetyTickMs = 2000;

    bool isOn() const { return Timer1.isActive(); }
    // From the toolbar (its command has played the sound) or from the menu.
    void switchOn(bool fromMenu);
    void switchOff(CaptureOff path);
    // One poll: a new clipboard text is imported into the current direction's box.
    void poll();

private:
    void import(QLineEdit* box, const QString& text);

    DictionaryWindow& m_window;
};

} // namespace quorvane
