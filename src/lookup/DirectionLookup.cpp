#include "DirectionLookup.h"

#include "WordListModel.h"
#include "WordListView.h"
#include "armenian/ArmSciiQt.h"
#include "data/WordStore.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace quorvane {

DirectionLookup::DirectionLookup(Direction dir, const WordStore& heads, const WordStore& means,
                                 WordListView* list, qint16* lastFound,
                                 const StartRowTable& startRows)
    : m_dir(dir), m_heads(heads), m_means(means), m_list(list), m_lastFound(lastFound),
      m_startRows(startRows) {}

QString meaningForDisplay(std::string_view meaning) {
    QString text = fromArm(meaning);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void DirectionLookup::run(const LookupBoxes& boxes) const {
    const ArmText text = toArm(boxes.search->text());
    const LookupResult r = runLookup(m_dir, m_heads, m_means, text, m_startRows);
    if (r.emptyText) {
        boxes.means->clear();
        boxes.wordData->clear();
    }
    if (m_lastFound && *m_lastFound != 0)
        m_list->wordModel()->setRowIcon(*m_lastFound, 1);
    if (!r.emptyText) {
        if (r.foundRow > 0) {
            m_list->scrollToRow(r.foundRow);
            m_list->selectRow(r.foundRow);
            if (m_lastFound) {
                m_list->wordModel()->setRowIcon(r.foundRow, 2);
                *m_lastFound = static_cast<qint16>(r.foundRow);
            }
            boxes.wordData->setText(fromArm(m_heads.row(m_list->selectedRow())));
        } else if (const int selected = m_list->selectedRow()) {
            boxes.wordData->setText(fromArm(m_heads.row(selected)));
        }
    }
    boxes.means->setPlainText(meaningForDisplay(r.meaning));
}

} // namespace quorvane
