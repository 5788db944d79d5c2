#pragma once
// A dialog's web address: a label that opens a page.
#include <QLabel>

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

} // namespace quorvane
