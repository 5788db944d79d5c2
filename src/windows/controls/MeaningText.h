#pragma once
// Filling the read-only text boxes of a lookup on every keystroke.
#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace quorvane {

// As setPlainText(): the box shows `text` from its start with nothing selected.
// The same text again is not laid out and repainted again.
void setMeaningText(QPlainTextEdit* box, const QString& text);
// As setText(): the same text again, with the cursor already at its end and
// nothing selected, is not laid out again.
void setWordText(QLineEdit* box, const QString& text);

} // namespace quorvane
