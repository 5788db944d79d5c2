/*
 * Turns clipboard reads into captured texts for one window. The constructor listens to the
 * platform clipboard's textRead, and take drops a text equal to lastClipText and emits the rest.
 * switchOn and switchOff start and stop the clipboard's watching, and captureOffSteps maps each
 * way of switching off to the extra steps the window takes.
 */
#include "ClipboardCapture.h"

#include "platform/Services.h"

#include <QTimer>

namespace quorvane {

CaptureOffSteps captureOffSteps(CaptureOff path, bool leavingShowsButton) {
    switch (path) {
    // Fields in order onlyIfOn, showButton, sound, clearClipboard; e.g. Indicator shows the button
    // and plays the sound but leaves the clipboard as it is.
    case CaptureOff::MenuItem: return {false, true, true, true};
    case CaptureOff::Indicator: return {false, true, true, false};
    case CaptureOff::DirectionTab: return {true, true, false, false};
    case CaptureOff::LeavingWindow: return {true, leavingShowsButton, false, false};
    case CaptureOff::Export: return {true, false, false, false};
    }
    // Reached only for a value outside the enum, and then it acts like Export.
    return {true, false, false, false};
}

ClipboardCapture::ClipboardCapture(QObject* parent)
    : QObject(parent), m_clipboard(services().clipboard) {
    if (m_clipboard)
        connect(m_clipboard, &Clipboard::textRead, this, [this](const QString& text) {
            if (m_on)
                take(text);
        });
}

ClipboardCapture::~ClipboardCapture() {
    if (m_on && m_clipboard)
        m_clipboard->watch(false);
}

void ClipboardCapture::switchOn() {
    if (!m_clipboard)
        return;
    m_clipboard->clear();
    if (!m_on) {
        m_on = true;
        m_clipboard->watch(true);
    }
    // The clipboard is empty now: a box holding an earlier import is emptied,
    // once switching on is over, unless a newer text came first.
    m_clearedUntaken = true;
    // Queued with delay 0, so it runs after the current event handling. A text read in between
    // resets m_clearedUntaken through take and cancels the empty take.
    QTimer::singleShot(0, this, [this] {
        if (m_on && m_clearedUntaken)
            take(QString());
    });
}

void ClipboardCapture::switchOff() {
    if (m_on) {
        m_on = false;
        if (m_clipboard)
            m_clipboard->watch(false);
    }
}

void ClipboardCapture::clearClipboard() {
    if (m_clipboard)
        m_clipboard->clear();
}

void ClipboardCapture::take(const QString& text) {
    m_clearedUntaken = false;
    // A repeated text is not emitted again, so the empty take only emits when lastClipText was not
    // empty already.
    if (text == lastClipText)
        return;
    lastClipText = text;
    emit captured(text);
}

} // namespace quorvane
