#pragma once
// The hidden start-up window.
#include <QWidget>

namespace quorvane {

class Launcher : public QWidget {
    Q_OBJECT
public:
    explicit Launcher(QWidget* parent = nullptr);
};

} // namespace quorvane
