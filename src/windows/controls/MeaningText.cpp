#include "MeaningText.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace quorvane {

void setMeaningText(QPlainTextEdit* box, const QString& text) {
    if (box->toPlainText() != text || text.contains(QChar::Nbsp)) { // toPlainText() loses Nbsp
        box->setPlainText(text);
        return;
    }
    // what setPlainText() would have reset; a cursor already there is left
    // alone, as moving it repaints the box
    const QTextCursor c = box->textCursor();
    if (c.position() != 0 || c.hasSelection())
        box->moveCursor(QTextCursor::Start);
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->minimum());
    box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->minimum());
}

void setWordText(QLineEdit* box, const QString& text) {
    if (box->text() != text || box->cursorPosition() != text.size() || box->hasSelectedText())
        box->setText(text);
}

} // namespace quorvane
