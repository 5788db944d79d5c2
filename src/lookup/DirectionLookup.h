#pragma once
// The lookup of one search box, run on every change of its text. Both
// dictionary windows use it; the compact window passes no found-row state, so
// it never touches the row icons.
#include "lookup/Lookup.h"

#include <QtGlobal>

class QLineEdit;
class QPlainTextEdit;

namespace quorvane {

class WordListView;
class WordStore;
struct StartRowTable;

struct LookupBoxes {
    QLineEdit* search = nullptr;   // Txt_Words or Txt_Words_Arm
    QPlainTextEdit* means = nullptr; // Txt_Means or Txt_Means_Arm
    QLineEdit* wordData = nullptr; // Txt_WordData or Txt_WordData_Arm
};

class DirectionLookup {
public:
    // `lastFound` is LastFoundEnglish or LastFoundArmenian of the large
    // window; null for the compact window.
    DirectionLookup(Direction dir, const WordStore& heads, const WordStore& means,
                    WordListView* list, qint16* lastFound, const StartRowTable& startRows);

    void run(const LookupBoxes& boxes) const;

private:
    Direction m_dir;
    const WordStore& m_heads;
    const WordStore& m_means;
    WordListView* m_list;
    qint16* m_lastFound;
    const StartRowTable& m_startRows;
};

// Shows ArmSCII-8 text with CR LF line breaks in a meaning box.
QString meaningForDisplay(std::string_view meaning);

} // namespace quorvane
