#pragma once
// Paste in a search box through the desktop clipboard's own reader: Ctrl+V,
// Shift+Insert, the context menu's Paste and a middle click ask for the text
// and put it in when it comes, so a program that owns the clipboard (or the
// primary selection) and never answers cannot freeze the window. The context
// menu is the box's usual one, built without asking the clipboard anything.
// Copy and cut offer the box's own text and stay as they are.
#include "platform/Services.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QAction;
class QLineEdit;
class QMenu;

namespace quorvane {

class SearchBoxPaste : public QObject {
    Q_OBJECT
public:
    // Takes over the box's paste for as long as the box lives.
    static void installOn(QLineEdit* box);

    // The box's context menu, as it shows it on a right click; its Paste waits
    // for the read that the menu starts, and is greyed when that finds no text.
    QMenu* createContextMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit SearchBoxPaste(QLineEdit* box);
    void paste(Clipboard::Source from);
    void menuPaste();
    void arrived(unsigned read, const QString& text);
    void insert(const QString& text);

    QLineEdit* m_box;
    QPointer<Clipboard> m_clipboard;
    unsigned m_read = 0;           // the read this box waits for, if any
    bool m_insert = false;         // its text goes in when it comes (else the menu keeps it)
    std::optional<QString> m_kept; // the menu's text, come before its Paste was chosen
    QPointer<QAction> m_menuPaste;
};

} // namespace quorvane
