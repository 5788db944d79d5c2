#pragma once
// The click areas of the on-screen keyboard, and what a click on one does to
// the window's Armenian search box.
#include <QWidget>

class QLineEdit;

namespace quorvane {

// A transparent key label lying over one key of the keyboard picture.
class KeyLabel : public QWidget {
    Q_OBJECT
public:
    KeyLabel(int index, QWidget* parent);
    int index() const { return m_index; }

signals:
    void Click(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int m_index;
};

// The key's text is added at the end of the box, wherever the caret is; the
// back key removes the last character. The box then has the focus.
void keyClicked(QLineEdit* armenianSearchBox, int index);

// The pointer shown over the key labels: a hand with the index finger up.
QCursor handPointer();

} // namespace quorvane
