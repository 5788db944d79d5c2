#pragma once
// Fakes of the desktop services, installed for the lifetime of one object.
#include "platform/Services.h"

#include <QStringList>

#include <functional>

struct ProcessEnded {
    int code;
};

class FakeServices : public quorvane::UrlOpener,
                     public quorvane::MessageBoxes,
                     public quorvane::ProcessControl {
public:
    FakeServices() : m_saved(quorvane::services()) {
        quorvane::services() = quorvane::Services{this, this, this};
    }
    ~FakeServices() override { quorvane::services() = m_saved; }

    bool openUrl(const QString& address) override {
        opened << address;
        return true;
    }
    void critical(QWidget*, const QString& title, const QString& text) override {
        boxes << title + "|" + text;
    }
    [[noreturn]] void exitNow(int code) override { throw ProcessEnded{code}; }
    void pause(int ms) override {
        pauses << ms;
        if (onPause)
            onPause();
    }

    QStringList opened;
    QStringList boxes;
    QList<int> pauses;
    std::function<void()> onPause;

private:
    quorvane::Services m_saved;
};
