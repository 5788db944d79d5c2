#pragma once
// The real poll timer: a QTimer with a fixed interval.
#include "PollTimer.h"

#include <QTimer>

namespace quorvane {

class QtPollTimer final : public PollTimer {
    Q_OBJECT
public:
    explicit QtPollTimer(int intervalMs, QObject* parent = nullptr);

    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

private:
    QTimer m_timer;
};

} // namespace quorvane
