#include "LargeWindow.h"

#include "windows/controls/WordListModel.h"
#include "windows/controls/WordListView.h"

#include <QEvent>
#include <QLineEdit>

namespace quorvane {

LargeWindow::LargeWindow(Dictionary& dictionary, WindowHost& host, QWidget* parent)
    : DictionaryWindow(largeWindowDesign(), dictionary, host, parent) {
    const DictionaryControls& c = controls();
    connect(c.englishHeadwords, &WordListView::listClicked, this,
            &LargeWindow::englishHeadwordChosen);
    connect(c.englishHeadwords, &WordListView::keyReleased, this,
            &LargeWindow::englishHeadwordChosen);
    connect(c.armenianHeadwords, &WordListView::listClicked, this,
            &LargeWindow::armenianHeadwordChosen);
    connect(c.armenianHeadwords, &WordListView::keyReleased, this,
            &LargeWindow::armenianHeadwordChosen);
    setLookupTargets(englishTarget(), armenianTarget());

    splashTimer.setInterval(1000);
    splashTimer.setSingleShot(true);
    connect(&splashTimer, &QTimer::timeout, this, &LargeWindow::hideSplash);
}

HeadwordList* LargeWindow::listOf(int direction) const {
    return direction == 0 ? controls().englishHeadwords : controls().armenianHeadwords;
}

void LargeWindow::storesLoaded() {
    controls().englishHeadwords->wordModel()->reload();
    controls().armenianHeadwords->wordModel()->reload();
}

void LargeWindow::englishHeadwordChosen() {
    WordListView* list = controls().englishHeadwords;
    if (const int row = list->selectedRow())
        controls().searchBox->setText(list->rowText(row));
}

void LargeWindow::armenianHeadwordChosen() {
    WordListView* list = controls().armenianHeadwords;
    if (const int row = list->selectedRow())
        controls().armenianSearchBox->setText(list->rowText(row));
}

void LargeWindow::activated() {
    if (!splashTimer.isActive()) // enabling a running timer does not restart it
        splashTimer.start();
    if (m_splash && m_splash->isVisible())
        m_splash->hide();
}

void LargeWindow::hideSplash() {
    if (m_splash && m_splash->isVisible())
        m_splash->hide();
    splashTimer.stop();
}

void LargeWindow::changeEvent(QEvent* e) {
    DictionaryWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
}

} // namespace quorvane
