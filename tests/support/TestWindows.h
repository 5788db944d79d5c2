#pragma once
// A dictionary filled from the tables built into the program, and a window
// host that records what the windows ask of the application.
#include "core/data/WordTables.h"
#include "core/lookup/Dictionary.h"
#include "core/lookup/StartRows.h"
#include "windows/kit/WindowHost.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

inline void loadShippedTables(quorvane::Dictionary& d) { quorvane::loadWordTables(d); }

class TestHost : public quorvane::WindowHost {
public:
    void changeWindow(quorvane::DictionaryWindow&, bool full) override {
        calls << (full ? "changeWindow" : "changeWindowShort");
    }
    void openExport(quorvane::DictionaryWindow&) override { calls << "export"; }
    void openSettings(quorvane::DictionaryWindow&) override { calls << "settings"; }
    void openAbout(quorvane::DictionaryWindow&) override { calls << "about"; }
    void showCaptureNotice(quorvane::DictionaryWindow&) override { calls << "notice"; }
    void windowClosed(quorvane::DictionaryWindow&) override { calls << "closed"; }
    void playSound(quorvane::Sound sound) override { sounds << int(sound); }
    QList<int> sounds;
    QStringList calls;
};

// Closes every modal dialog soon after it opens (the capture notice, the
// export dialog...), counting them by object name, so no test is left blocking.
class ModalCloser : public QObject {
public:
    ModalCloser() {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                closed << w->objectName();
                w->close();
            }
        });
        m_timer.start();
    }
    QStringList closed;

private:
    QTimer m_timer;
};
