#pragma once
// The large dictionary window: the kit's window with the two headword lists,
// the found-row marks, and the splash it makes sure is gone.
#include "windows/kit/DictionaryWindow.h"

namespace quorvane {

class LargeWindow : public DictionaryWindow {
    Q_OBJECT
public:
    LargeWindow(Dictionary& dictionary, WindowHost& host, QWidget* parent = nullptr);

    // Call once the dictionary's stores are filled, before the window is shown.
    void storesLoaded();

    // The lists the lookups of both windows move.
    LookupTarget englishTarget() { return {listOf(0), &lastFoundEnglish}; }
    LookupTarget armenianTarget() { return {listOf(1), &lastFoundArmenian}; }
    HeadwordList* listOf(int direction) const;

    qint16 lastFoundEnglish = 0;
    qint16 lastFoundArmenian = 0;
    QTimer splashTimer;

    // The window the large window hides when it becomes active.
    void setSplash(QWidget* splash) { m_splash = splash; }

    void englishHeadwordChosen();
    void armenianHeadwordChosen();

protected:
    void changeEvent(QEvent* e) override;

private:
    void activated();
    void hideSplash();

    QWidget* m_splash = nullptr;
};

} // namespace quorvane
