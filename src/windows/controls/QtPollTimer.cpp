#include "QtPollTimer.h"

namespace quorvane {

QtPollTimer::QtPollTimer(int intervalMs, QObject* parent) : PollTimer(parent) {
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &PollTimer::timeout);
}

} // namespace quorvane
