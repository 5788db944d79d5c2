#pragma once
// The about box: the program's name and version and a link to the home page.
#include <QDialog>
#include <QLabel>
#include <QPixmap>

class QPushButton;

namespace quorvane {

// A label shown as a link. A click, or Enter or Space while it has the focus,
// is its Click; assistive technology sees a link that can be pressed.
class SiteLink : public QLabel {
    Q_OBJECT
public:
    explicit SiteLink(QWidget* parent = nullptr);
    void performClick() { emit Click(); }

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblVersion;
    QLabel* lblNotice;
    SiteLink* Lbl_SiteAddress;
    QPushButton* Cmd_OK;

    // Opens the home page; the box stays open.
    void Lbl_SiteAddress_Click();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_picture;
};

} // namespace quorvane
