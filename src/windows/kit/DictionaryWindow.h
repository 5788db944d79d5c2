#pragma once
// What both dictionary windows are: a client area built from the window's
// design, the search, meaning and found-word boxes of both directions, the
// direction tabs, the toolbar (and menu) commands, the keyboard panel and
// clipboard capture. The large window adds its lists and the splash.
//
// Everything outside the window (the application, the dialogs, the desktop's
// LookUp) asks for what it wants through the window's intents; the controls
// stay inside.
#include "DictionaryControls.h"
#include "core/design/WindowDesign.h"
#include "core/lookup/Dictionary.h"
#include "core/settings/Appearance.h"

#include <QAction>
#include <QMainWindow>
#include <QTimer>

class QMenu;

#include <memory>

namespace quorvane {

class ClipboardCapture;
class PictureButton;
enum class CaptureOff;
class KeyboardPanel;
class WindowHost;

struct Settings;
class WordListView;

// The headword and meaning a window shows in its current direction.
struct DictionaryEntry {
    QString headword;
    QString meaning; // lines separated by "\n", as a meaning box gives them
};

class DictionaryWindow : public QMainWindow {
    Q_OBJECT
public:
    DictionaryWindow(const WindowDesign& design, Dictionary& dictionary, WindowHost& host,
                     QWidget* parent = nullptr);
    ~DictionaryWindow() override;

    const WindowDesign& design() const { return m_design; }
    KeyboardPanel& keyboard() const { return *m_keyboard; }
    ClipboardCapture& capture() const { return *m_capture; }
    WindowHost& host() const { return m_host; }

    // Where the two lookups move a list: the large window's own lists, which
    // the compact window's lookups move too.
    void setLookupTargets(const LookupTarget& english, const LookupTarget& armenian);

    // The window's current direction; its tabs show it.
    bool englishToArmenian() const { return m_direction == Direction::EnglishToArmenian; }
    Direction direction() const { return m_direction; }

    // Intents.

    // Looks `text` up in `dir`: the direction changes as its tab changes it (the
    // tab's sound, capture off), then the text goes into that direction's search box.
    void lookUp(const QString& text, Direction dir);
    // Leaves the window as its toolbar button does, without the sound: the keyboard
    // panel folds, capture stops, and the other window shows (`full`: emptied first).
    void leave(bool full);
    // Out of the minimized state, shown and in front.
    void bringForward();

    // Clipboard capture, switched on from the toolbar (whose command has played
    // the sound) or from the menu item, and off by each of its ways.
    void switchCaptureOn(bool fromMenu);
    void switchCaptureOff(CaptureOff path);

    // The colours, text size and style of `call` on the window's controls: a colour
    // or size of 0 leaves that property as it is; the style is always applied. The
    // controls and frames each value goes to are those the design gives that role.
    void applyAppearance(const AppearanceCall& call);
    // The six appearance values as the window's controls show them, into `s`.
    void readAppearance(Settings& s) const;
    // The boxes and lists take a font family with Armenian letters; size, style and
    // colour stay as they are.
    void useArmenianFont();

    // The entry shown in the current direction.
    DictionaryEntry currentEntry() const;

    // What a direction tab does: the tab sound, the direction, capture off.
    void chooseDirection(Direction dir);
    // What the toolbar button of `command` does; nothing when the window has none.
    void pressToolbar(Command command);
    // A toolbar button's or menu item's command, after its sound.
    void runCommand(const CommandRow& row);
    // The toolbar button and menu item of a command, or null.
    PictureButton* toolbarButton(Command command) const;
    QAction* menuAction(Command command) const;
    // The two lookups, run on each change of a search box's text.
    void englishSearchChanged();
    void armenianSearchChanged();

    // Both search boxes emptied, English first; each runs its lookup.
    void clearSearchBoxes();

protected:
    // The controls, for the window kinds built on this one.
    const DictionaryControls& controls() const { return m_controls; }
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenu();
    void watchSpeech(QMenu& menu, QAction& action);
    // The current entry's headword, spoken.
    void pronounce();
    void setDirection(Direction dir);
    // A text capture took: into the search box of the current direction.
    void importText(const QString& text);

    const WindowDesign& m_design;
    Dictionary& m_dictionary;
    WindowHost& m_host;
    DictionaryControls m_controls;
    KeyboardPanel* m_keyboard = nullptr;
    ClipboardCapture* m_capture = nullptr;
    LookupTarget m_targets[2];
    Direction m_direction = Direction::EnglishToArmenian;
    bool m_firstShow = true;
};

} // namespace quorvane
