#include "ClipboardCapture.h"

#include "DictionaryWindow.h"
#include "WindowHost.h"
#include "platform/Services.h"
#include "windows/controls/PictureButton.h"

#include <QAction>
#include <QLineEdit>

namespace quorvane {

namespace {

constexpr int kImportSound = 1;

struct OffSteps {
    bool onlyIfOn;
    bool showButton;
    bool sound;
    bool clearClipboard;
};

OffSteps stepsOf(CaptureOff path, const WindowDesign& design) {
    switch (path) {
    case CaptureOff::MenuItem: return {false, true, true, true};
    case CaptureOff::Indicator: return {false, true, true, false};
    case CaptureOff::DirectionTab: return {true, true, false, false};
    case CaptureOff::LeavingWindow: return {true, design.leavingShowsImportButton, false, false};
    case CaptureOff::Export: return {true, false, false, false};
    }
    return {true, false, false, false};
}

} // namespace

ClipboardCapture::ClipboardCapture(DictionaryWindow& window) : QObject(&window), m_window(window) {
    Timer1.setInterval(kSafetyTickMs);
    connect(&Timer1, &QTimer::timeout, this, &ClipboardCapture::poll);
    pendingPoll.setSingleShot(true);
    pendingPoll.setInterval(0);
    connect(&pendingPoll, &QTimer::timeout, this, [this] {
        if (isOn())
            poll();
    });
    if (Clipboard* c = services().clipboard)
        connect(c, &Clipboard::changed, this, [this] {
            if (isOn() && !pendingPoll.isActive())
                pendingPoll.start();
        });
}

void ClipboardCapture::switchOn(bool fromMenu) {
    const DictionaryControls& c = m_window.controls();
    if (fromMenu) // the toolbar's command has played it already
        m_window.host().playSound(kImportSound);
    // text copied before capture started is not taken
    services().clipboard->clear();
    Timer1.start();
    if (QAction* item = c.menuItem("mnuDic", 4))
        item->setChecked(true);
    c.Cmd_Toolbar[2]->hide(); // uncovers the red capture image
    m_window.host().showCaptureNotice(m_window);
}

void ClipboardCapture::switchOff(CaptureOff path) {
    const OffSteps s = stepsOf(path, m_window.design());
    if (s.onlyIfOn && !isOn())
        return;
    const DictionaryControls& c = m_window.controls();
    if (s.showButton)
        c.Cmd_Toolbar[2]->show();
    Timer1.stop();
    if (QAction* item = c.menuItem("mnuDic", 4))
        item->setChecked(false);
    if (s.sound)
        m_window.host().playSound(kImportSound);
    if (s.clearClipboard)
        services().clipboard->clear();
}

void ClipboardCapture::poll() {
    const QString text = services().clipboard->text();
    const DictionaryControls& c = m_window.controls();
    // one direction is current, so at most one import per poll
    if (text != LastClipText && m_window.englishToArmenian())
        import(c.Txt_Words, text);
    if (text != LastClipText && !m_window.englishToArmenian())
        import(c.Txt_Words_Arm, text);
}

void ClipboardCapture::import(QLineEdit* box, const QString& text) {
    box->setText(text);
    LastClipText = services().clipboard->text();
    if (m_window.design().importRestoresWindow && m_window.isMinimized())
        m_window.showNormal();
    m_window.host().playSound(kImportSound);
}

} // namespace quorvane
