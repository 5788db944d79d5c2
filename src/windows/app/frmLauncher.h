#pragma once
// The hidden start-up window.
#include <QWidget>

namespace quorvane {

class frmLauncher : public QWidget {
    Q_OBJECT
public:
    explicit frmLauncher(QWidget* parent = nullptr);
};

} // namespace quorvane
