#include "frmBigSize.h"

#include "windows/controls/WordListModel.h"
#include "windows/controls/WordListView.h"

#include <QEvent>
#include <QLineEdit>

namespace quorvane {

frmBigSize::frmBigSize(Dictionary& dictionary, WindowHost& host, QWidget* parent)
    : DictionaryWindow(bigSizeDesign(), dictionary, host, parent) {
    const DictionaryControls& c = controls();
    connect(c.ListViewEnglish, &WordListView::listClicked, this,
            &frmBigSize::ListViewEnglish_Click);
    connect(c.ListViewEnglish, &WordListView::keyReleased, this,
            &frmBigSize::ListViewEnglish_Click);
    connect(c.ListView_Arm, &WordListView::listClicked, this, &frmBigSize::ListView_Arm_Click);
    connect(c.ListView_Arm, &WordListView::keyReleased, this, &frmBigSize::ListView_Arm_Click);
    setLookupTargets(englishTarget(), armenianTarget());

    Timer_HideSplash.setInterval(1000);
    Timer_HideSplash.setSingleShot(true);
    connect(&Timer_HideSplash, &QTimer::timeout, this, &frmBigSize::Timer_HideSplash_Timer);
}

HeadwordList* frmBigSize::listOf(int direction) const {
    return direction == 0 ? controls().ListViewEnglish : controls().ListView_Arm;
}

void frmBigSize::storesLoaded() {
    controls().ListViewEnglish->wordModel()->reload();
    controls().ListView_Arm->wordModel()->reload();
}

void frmBigSize::ListViewEnglish_Click() {
    WordListView* list = controls().ListViewEnglish;
    if (const int row = list->selectedRow())
        controls().Txt_Words->setText(list->rowText(row));
}

void frmBigSize::ListView_Arm_Click() {
    WordListView* list = controls().ListView_Arm;
    if (const int row = list->selectedRow())
        controls().Txt_Words_Arm->setText(list->rowText(row));
}

void frmBigSize::Form_Activate() {
    if (!Timer_HideSplash.isActive()) // enabling a running timer does not restart it
        Timer_HideSplash.start();
    if (m_splash && m_splash->isVisible())
        m_splash->hide();
}

void frmBigSize::Timer_HideSplash_Timer() {
    if (m_splash && m_splash->isVisible())
        m_splash->hide();
    Timer_HideSplash.stop();
}

void frmBigSize::changeEvent(QEvent* e) {
    DictionaryWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

} // namespace quorvane
