#pragma once
// The borderless splash shown while the word tables load; it shows their
// progress and reports a table that cannot be loaded.
#include "core/data/LoadAllTables.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace quorvane {

class Splash : public QWidget, public LoadProgress {
    Q_OBJECT
public:
    explicit Splash(QWidget* parent = nullptr);

    QLabel* versionLabel;
    QLabel* noticeLabel;
    QLabel* progressLabel;
    QTimer loadTimer; // the one step: loading the tables

    // LoadProgress: the caption is repainted at once, since the loading
    // blocks the event loop; a failure is the fatal error report.
    void caption(const std::string& text) override;
    void failed(int number, const std::string& description) override;

signals:
    // loadTimer fired: the loading runs now (once).
    void loadRequested();

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QPixmap m_picture;
};

} // namespace quorvane
