#pragma once
// The large dictionary window: the kit's window with the two headword lists,
// the found-row marks, and the splash it makes sure is gone.
#include "windows/kit/DictionaryWindow.h"

namespace quorvane {

class frmBigSize : public DictionaryWindow {
    Q_OBJECT
public:
    frmBigSize(Dictionary& dictionary, WindowHost& host, QWidget* parent = nullptr);

    // Call once the dictionary's stores are filled, before the window is shown.
    void storesLoaded();

    // The lists the lookups of both windows move.
    LookupTarget englishTarget() { return {listOf(0), &LastFoundEnglish}; }
    LookupTarget armenianTarget() { return {listOf(1), &LastFoundArmenian}; }
    HeadwordList* listOf(int direction) const;

    qint16 LastFoundEnglish = 0;
    qint16 LastFoundArmenian = 0;
    QTimer Timer_HideSplash;

    // The window the large window hides when it becomes active.
    void setSplash(QWidget* splash) { m_splash = splash; }

    void ListViewEnglish_Click();
    void ListView_Arm_Click();

protected:
    void changeEvent(QEvent* e) override;

private:
    void Form_Activate();
    void Timer_HideSplash_Timer();

    QWidget* m_splash = nullptr;
};

} // namespace quorvane
