// The quiet scroll bar repaints whenever what it shows changes, and not for
// changes that leave its pixels as they were.
#include "windows/controls/QuietScrollBar.h"

#include <QtTest>
#include <functional>

using namespace quorvane;

namespace {

// Counts the paint events that reach the widget it filters. The test zeroes paints before each
// change and reads it after.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the bar still draws while it is counted.
        return false;
    }
};

} // namespace

class TestQuietScrollBar : public QObject {
    Q_OBJECT
private slots:
    void repaintsExactlyWhenItsLookChanges();
};

void TestQuietScrollBar::repaintsExactlyWhenItsLookChanges() {
    QWidget window;
    window.resize(40, 320);
    auto* bar = new QuietScrollBar(Qt::Vertical, &window);
    bar->setGeometry(0, 0, 16, 300);
    bar->setRange(0, 17000);
    // A range of 17000 with a page step of 15 makes one row far less than a pixel of track. For
    // example, 3 rows of about 17015 units over under 300 pixels move the slider about 0.05
    // pixels, so "a few rows on" must not repaint.
    bar->setPageStep(15);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PaintCount count;
    bar->installEventFilter(&count);
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool quiet; // known to leave the pixels as they were
    };
    // in order: each starts where the one before left the bar
    const Change changes[] = {
        {"jump to the middle", [&] { bar->setValue(8000); }, false},
        {"a few rows on", [&] { bar->setValue(8003); }, true},
        {"the same page step again", [&] { bar->setPageStep(15); }, true},
        {"the same single step again", [&] { bar->setSingleStep(bar->singleStep()); }, true},
        {"one more row in the range", [&] { bar->setRange(0, 17001); }, true},
        {"to the end", [&] { bar->setValue(17001); }, false},
        {"one row back from the end", [&] { bar->setValue(17000); }, false},
        {"back to the start", [&] { bar->setValue(0); }, false},
        {"a page step that lengthens the slider", [&] { bar->setPageStep(6000); }, false},
        {"nothing to scroll", [&] { bar->setRange(0, 0); }, false},
        {"nothing to scroll again", [&] { bar->setRange(0, 0); }, true},
        {"a page step with nothing to scroll", [&] { bar->setPageStep(15); }, false},
        {"something to scroll again", [&] { bar->setRange(0, 40); }, false},
        {"disabled", [&] { bar->setEnabled(false); }, false},
    };
    for (const Change& c : changes) {
        const QImage before = bar->grab().toImage();
        // Delivers paints left over from the previous change so they are not charged to this one.
        QCoreApplication::processEvents();
        count.paints = 0;
        c.apply();
        // An update only queues a paint; processing events delivers it while the filter is
        // counting.
        QCoreApplication::processEvents();
        // Read before the next grab, since grabbing draws the bar and its paint events would reach
        // the filter too.
        const int paints = count.paints;
        const QImage after = bar->grab().toImage();
        // A change that alters the pixels must paint at least once, and one marked quiet must not
        // paint at all. Other changes may paint even when the pixels stay the same.
        if (before != after)
            QVERIFY2(paints > 0, c.what); // its look changed: it must be repainted
        if (c.quiet)
            QVERIFY2(paints == 0, c.what);
    }
}

QTEST_MAIN(TestQuietScrollBar)
#include "test_quietscrollbar.moc"
