// Keystroke to result through the large window's widgets (offscreen): the
// list selected and scrolled, the icon moved, the meaning box filled, painted.
#include "BenchStats.h"
#include "TestWindows.h"
#include "core/data/WordTables.h"
#include "core/lookup/StartRows.h"
#include "windows/app/LargeWindow.h"
#include "windows/controls/ArmSciiQt.h"

#include "windows/controls/WordListView.h"
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <chrono>
#include <map>
#include <random>

using namespace quorvane;
using Clock = std::chrono::steady_clock;

namespace {

// Counts the paint events of every widget while typing, to show what a key repaints.
class PaintCounter : public QObject {
public:
    // Paints are counted only while `counting` is set, that is from a key's send until its events
    // are processed, keyed by the name built in eventFilter.
    bool counting = false;
    std::map<QString, int> paints;

protected:
    // Installed on the application, it sees every object's events. A paint of a widget without a
    // name, or whose name starts with "qt_", goes to its nearest named ancestor as
    // "ancestor/child", the child given by its own name or else its class; with no named ancestor
    // the name is "?". Returning false never stops the event.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (counting && e->type() == QEvent::Paint && o->isWidgetType()) {
            const QObject* named = o;
            const auto unnamed = [](const QObject* n) {
                return n->objectName().isEmpty() ||
                       n->objectName().startsWith(QLatin1String("qt_"));
            };
            while (named && unnamed(named)) // a scroll bar or viewport
                named = named->parent();
            QString name = named ? named->objectName() : QStringLiteral("?");
            if (named != o)
                name += QLatin1Char('/') + (o->objectName().isEmpty()
                                                ? QLatin1String(o->metaObject()->className())
                                                : o->objectName());
            ++paints[name];
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    // Forces the offscreen platform, so no display is needed and nothing reaches a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Dictionary s(shippedStartRows());
    loadWordTables(s);
    TestHost host;
    LargeWindow big(s, host);
    big.storesLoaded();
    big.show();
    if (!QTest::qWaitForWindowExposed(&big))
        return 1;

    PaintCounter counter;
    app.installEventFilter(&counter);
    const int words = argc > 1 ? std::atoi(argv[1]) : 400;
    // A fixed seed, so every run types the same words in the same order.
    std::mt19937 rng(7);
    for (int side = 0; side < 2; ++side) {
        // Side 0 types into the English search box from the English headwords, side 1 into the
        // Armenian box from the Armenian ones.
        QLineEdit* box = side ? big.controls().armenianSearchBox : big.controls().searchBox;
        const WordStore& heads = side ? s.armenianHeadwords : s.englishHeadwords;
        // show the controls of this direction only, as the tabs would
        big.controls().searchBox->setVisible(!side);
        big.controls().englishHeadwords->setVisible(!side);
        big.controls().meaningBox->setVisible(!side);
        big.controls().armenianSearchBox->setVisible(side);
        big.controls().armenianHeadwords->setVisible(side);
        big.controls().armenianMeaningBox->setVisible(side);
        box->setFocus();
        std::vector<double> us;
        for (int i = 0; i < words; ++i) {
            // Picks a row from 1 to rowCount inclusive: with 20000 rows, n ranges over 1..20000.
            const int n = 1 + int(rng() % unsigned(heads.rowCount()));
            const QString word = fromArm(heads.row(n));
            // The box is cleared and its update processed before timing starts, so that work does
            // not fall into the first key's time.
            box->clear();
            QCoreApplication::processEvents();
            for (const QChar ch : word) {
                const auto t = Clock::now();
                counter.counting = true;
                // A key with text only (Qt::Key_unknown), so the box takes the character whatever
                // the keyboard layout.
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
                QCoreApplication::processEvents(); // includes the repaint
                us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t).count());
                counter.counting = false;
            }
        }
        printStats(side ? "Armenian keystroke via widgets" : "English keystroke via widgets", us);
        std::printf("  paint events per key:");
        // Paints per key for each name, over the keystrokes timed on this side; clearing the map
        // afterwards makes the second side start from zero.
        for (const auto& [name, n] : counter.paints)
            std::printf(" %s %.2f", qPrintable(name), double(n) / double(us.size()));
        std::printf("\n");
        counter.paints.clear();
    }
    return 0;
}
