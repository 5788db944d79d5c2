#include "Dictionary.h"

#include "HeadwordList.h"

namespace quorvane {

Dictionary::Dictionary(const StartRowTable& startRows) : m_startRows(startRows) {}

const WordStore& Dictionary::headwords(Direction dir) const {
    return dir == Direction::EnglishToArmenian ? englishHeadwords : armenianHeadwords;
}

const WordStore& Dictionary::meanings(Direction dir) const {
    return dir == Direction::EnglishToArmenian ? armenianMeanings : englishMeanings;
}

LookupOutcome Dictionary::lookUp(Direction dir, const ArmText& text,
                                 const LookupTarget& target) const {
    const WordStore& heads = headwords(dir);
    const LookupResult r = runLookup(dir, heads, meanings(dir), text, m_startRows);
    LookupOutcome out;
    if (r.emptyText)
        out.wordData = std::string();
    HeadwordList* list = target.list;
    if (target.lastFound && *target.lastFound != 0 && list)
        list->setRowIcon(*target.lastFound, 1);
    if (!r.emptyText && list) {
        if (r.foundRow > 0) {
            list->scrollToRow(r.foundRow);
            list->selectRow(r.foundRow);
            if (target.lastFound) {
                list->setRowIcon(r.foundRow, 2);
                *target.lastFound = static_cast<std::int16_t>(r.foundRow);
            }
            out.wordData = std::string(heads.row(list->selectedRow()));
        } else if (const int selected = list->selectedRow()) {
            // no match: the list keeps its row, and the box shows that row
            out.wordData = std::string(heads.row(selected));
        }
    }
    out.meaning = r.meaning;
    return out;
}

} // namespace quorvane
