#pragma once
// A scroll bar that repaints only when what it shows changes. A list moved by a
// few of its 17,000 rows leaves the slider on the same pixel, and a text box
// sets the same page step again on every new text: a plain scroll bar repaints
// for each of these, and its gradients cost more than the change itself.
#include <QRect>
#include <QScrollBar>

class QAbstractScrollArea;

namespace quorvane {

class QuietScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit QuietScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    // Gives a list or text box a quiet vertical scroll bar in place of its own.
    static void installOn(QAbstractScrollArea* area);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // What a paint shows that a range, step or value change can alter.
    struct Look {
        QRect slider;
        bool atMinimum = false, atMaximum = false, empty = false;
        bool operator==(const Look&) const = default;
    };
    Look look() const;

    Look m_painted;
    bool m_hasPainted = false;
};

} // namespace quorvane
