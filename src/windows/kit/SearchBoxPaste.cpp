#include "SearchBoxPaste.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <utility>

namespace quorvane {

namespace {

// A menu entry's shortcut as Qt's own edit menu shows it. (Qt leaves it out
// also when an application shortcut has the same keys; the windows have none.)
QString shortcutText(QKeySequence::StandardKey key) {
    if (key == QKeySequence::UnknownKey ||
        QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        return {};
    return QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
}

// Qt's own paste is an undo step of its own. Moving the cursor is what ends
// a step, so the cursor goes one place aside and back, the selection kept.
void endUndoStep(QLineEdit* box) {
    const bool mark = box->hasSelectedText();
    if (box->cursorPosition() > 0) {
        box->cursorBackward(mark);
        box->cursorForward(mark);
    } else if (!box->text().isEmpty()) {
        box->cursorForward(mark);
        box->cursorBackward(mark);
    }
}

} // namespace

void SearchBoxPaste::installOn(QLineEdit* box) { box->installEventFilter(new SearchBoxPaste(box)); }

SearchBoxPaste::SearchBoxPaste(QLineEdit* box)
    : QObject(box), m_box(box), m_clipboard(services().clipboard) {
    if (m_clipboard)
        connect(m_clipboard, &Clipboard::pasteRead, this, &SearchBoxPaste::arrived);
}

bool SearchBoxPaste::eventFilter(QObject* watched, QEvent* e) {
    if (watched != m_box || m_box->isReadOnly())
        return QObject::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (!key->matches(QKeySequence::Paste))
            break;
        // where Ctrl+Shift+Insert is a paste (KDE's keys), it pastes the selection
        const bool primary = key->key() == Qt::Key_Insert &&
                             key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        if (!primary || (m_clipboard && m_clipboard->hasPrimary()))
            paste(primary ? Clipboard::Source::Primary : Clipboard::Source::Clipboard);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton)
            break;
        // the press has put the cursor where the click was
        if (m_clipboard && m_clipboard->hasPrimary()) {
            m_box->deselect();
            paste(Clipboard::Source::Primary);
        }
        return true;
    case QEvent::ContextMenu: {
        QMenu* menu = createContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
        return true;
    }
    default: break;
    }
    return QObject::eventFilter(watched, e);
}

QMenu* SearchBoxPaste::createContextMenu() {
    auto* menu = new QMenu(m_box);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool editable = !m_box->isReadOnly();
    const bool selected = m_box->hasSelectedText() && m_box->echoMode() == QLineEdit::Normal;
    auto add = [menu](const char* text, QKeySequence::StandardKey key, const char* icon,
                      bool enabled) {
        QAction* a = menu->addAction(QLineEdit::tr(text) + shortcutText(key));
        a->setEnabled(enabled);
        if (const QIcon i = QIcon::fromTheme(QLatin1String(icon)); !i.isNull())
            a->setIcon(i);
        return a;
    };
    if (editable) {
        connect(add("&Undo", QKeySequence::Undo, "edit-undo", m_box->isUndoAvailable()),
                &QAction::triggered, m_box, &QLineEdit::undo);
        connect(add("&Redo", QKeySequence::Redo, "edit-redo", m_box->isRedoAvailable()),
                &QAction::triggered, m_box, &QLineEdit::redo);
        menu->addSeparator();
        connect(add("Cu&t", QKeySequence::Cut, "edit-cut", selected), &QAction::triggered, m_box,
                &QLineEdit::cut);
    }
    connect(add("&Copy", QKeySequence::Copy, "edit-copy", selected), &QAction::triggered, m_box,
            &QLineEdit::copy);
    if (editable) {
        // until the read has the text, the menu does not know whether there is any
        m_menuPaste = add("&Paste", QKeySequence::Paste, "edit-paste", true);
        connect(m_menuPaste, &QAction::triggered, this, &SearchBoxPaste::menuPaste);
        m_read = m_clipboard ? m_clipboard->readForPaste(Clipboard::Source::Clipboard) : 0;
        m_insert = false;
        m_kept.reset();
        connect(add("Delete", QKeySequence::UnknownKey, "edit-delete",
                    !m_box->text().isEmpty() && m_box->hasSelectedText()),
                &QAction::triggered, m_box, &QLineEdit::del);
    }
    if (!menu->isEmpty())
        menu->addSeparator();
    const bool allSelected = !m_box->text().isEmpty() && m_box->selectionStart() == 0 &&
                             m_box->selectionLength() == m_box->text().size();
    connect(add("Select All", QKeySequence::SelectAll, "edit-select-all",
                !m_box->text().isEmpty() && !allSelected),
            &QAction::triggered, m_box, &QLineEdit::selectAll);
    return menu;
}

void SearchBoxPaste::paste(Clipboard::Source from) {
    if (!m_clipboard)
        return;
    m_read = m_clipboard->readForPaste(from); // a paste still waiting is given up
    m_insert = true;
    m_kept.reset();
}

void SearchBoxPaste::menuPaste() {
    if (m_kept) { // the menu's read is done
        const QString text = *std::exchange(m_kept, std::nullopt);
        m_read = 0;
        insert(text);
    } else if (m_read) {
        m_insert = true;
    }
}

void SearchBoxPaste::arrived(unsigned read, const QString& text) {
    if (read != m_read)
        return;
    if (m_insert) {
        m_read = 0;
        insert(text);
    } else if (m_menuPaste) { // the menu is still open
        m_kept = text;
        m_menuPaste->setEnabled(!text.isEmpty());
    } else {
        m_read = 0;
    }
}

void SearchBoxPaste::insert(const QString& text) {
    // at the cursor as it is now, over the selection as it is now; the box
    // keeps what fits its maximum length, and its change runs the lookup
    if (text.isEmpty() || m_box->isReadOnly())
        return;
    endUndoStep(m_box);
    m_box->insert(text);
    endUndoStep(m_box);
}

} // namespace quorvane
