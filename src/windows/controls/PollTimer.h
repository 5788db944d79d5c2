#pragma once
// A repeating timer the picture button starts and stops for its hover poll;
// an interface so that tests can tick it by hand.
#include <QObject>

namespace quorvane {

class PollTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~PollTimer() override;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void timeout();
};

} // namespace quorvane
