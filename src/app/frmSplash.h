#pragma once
// The borderless splash shown while the word tables load.
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace quorvane {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* lblVersion;
    QLabel* lblNotice;
    QLabel* lbl_Load;
    QTimer Timer1; // the one step: loading the tables

signals:
    // Timer1 fired: the loading runs now (once).
    void loadRequested();

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QPixmap m_picture;
};

} // namespace quorvane
