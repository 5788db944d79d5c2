#pragma once
// Filling a read-only text box on every keystroke.
#include <QString>

class QPlainTextEdit;

namespace quorvane {

// As setPlainText(): the box shows `text` from its start with nothing selected.
// The same text again is not laid out and repainted again.
void setMeaningText(QPlainTextEdit* box, const QString& text);

} // namespace quorvane
