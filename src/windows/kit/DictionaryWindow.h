#pragma once
// What both dictionary windows are: a client area built from the window's
// design, the search, meaning and found-word boxes of both directions, the
// direction tabs, the toolbar (and menu) commands, the keyboard panel and
// clipboard capture. The large window adds its lists and the splash.
#include "DictionaryControls.h"
#include "core/design/WindowDesign.h"
#include "core/lookup/Dictionary.h"

#include <QAction>
#include <QMainWindow>
#include <QTimer>

#include <memory>

namespace quorvane {

class ClipboardCapture;
class PictureButton;
enum class CaptureOff;
class KeyboardPanel;
class WindowHost;

class DictionaryWindow : public QMainWindow {
    Q_OBJECT
public:
    DictionaryWindow(const WindowDesign& design, Dictionary& dictionary, WindowHost& host,
                     QWidget* parent = nullptr);
    ~DictionaryWindow() override;

    const WindowDesign& design() const { return m_design; }
    // Every control of the window, by its design name.
    const DictionaryControls& controls() const { return m_controls; }
    KeyboardPanel& keyboard() const { return *m_keyboard; }
    ClipboardCapture& capture() const { return *m_capture; }
    WindowHost& host() const { return m_host; }

    // Where the two lookups move a list: the large window's own lists, which
    // the compact window's lookups move too.
    void setLookupTargets(const LookupTarget& english, const LookupTarget& armenian);

    // The window's current direction; its tabs show it.
    bool englishToArmenian() const { return m_direction == Direction::EnglishToArmenian; }
    Direction direction() const { return m_direction; }

    // Clipboard capture, switched on from the toolbar (whose command has played
    // the sound) or from the menu item, and off by each of its ways.
    void switchCaptureOn(bool fromMenu);
    void switchCaptureOff(CaptureOff path);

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
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenu();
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
