/*
 * A dictionary window built from a WindowDesign: the constructor builds the canvas, controls,
 * keyboard panel and menu, then wires tabs, toolbar, search boxes and clipboard capture. Commands
 * from toolbar buttons and menu items both go through runCommand, which plays the row's sound and
 * then acts itself or hands off to the WindowHost. A direction change replays a fixed step table
 * over the controls. Typing in a search box looks the text up in the Dictionary with that
 * direction's LookupTarget and fills the found-word and meaning boxes. Capture switches keep the
 * import button, the menu check mark, the sound and the ClipboardCapture in step.
 */
#include "DictionaryWindow.h"

#include "ClipboardCapture.h"
#include "DesignBuilder.h"
#include "DesignCanvas.h"
#include "KeyboardPanel.h"
#include "WindowHost.h"
#include "core/design/Twips.h"
#include "platform/WebSite.h"
#include "windows/controls/ArmSciiQt.h"
#include "windows/controls/MeaningText.h"
#include "windows/controls/PictureButton.h"
#include "windows/controls/PictureImage.h"
#include "windows/controls/QuietScrollBar.h"
#include "windows/controls/WordListView.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>

namespace quorvane {

namespace {

// The controls a direction change shows, hides or focuses.
enum class Ctl { Words, WordsArm, Means, MeansArm, ListEnglish, ListArm, Tab0, Tab1, KeyButton };
// EnglishFrame and ArmenianFrame set the search frame's width for that direction; FoldKeyboard
// folds an open keyboard panel.
enum class Step { Show, Hide, Focus, EnglishFrame, ArmenianFrame, FoldKeyboard };
struct DirectionStep {
    Step step;
    Ctl control = Ctl::Words;
};

// The steps of a direction change, in order. A window lacking a control (the
// compact window has no lists) skips its steps.
constexpr DirectionStep kToEnglish[] = {
    {Step::Show, Ctl::Words},    {Step::Show, Ctl::ListEnglish}, {Step::Show, Ctl::Means},
    {Step::Hide, Ctl::WordsArm}, {Step::Hide, Ctl::ListArm},     {Step::Hide, Ctl::MeansArm},
    {Step::Focus, Ctl::Words},   {Step::EnglishFrame},           {Step::Hide, Ctl::KeyButton},
    {Step::FoldKeyboard},        {Step::Hide, Ctl::Tab0},        {Step::Show, Ctl::Tab1},
};
// The keyboard panel is not opened by this change.
constexpr DirectionStep kToArmenian[] = {
    {Step::Hide, Ctl::Words},    {Step::Hide, Ctl::ListEnglish}, {Step::Hide, Ctl::Means},
    {Step::Show, Ctl::WordsArm}, {Step::Show, Ctl::ListArm},     {Step::Show, Ctl::MeansArm},
    {Step::ArmenianFrame},       {Step::Show, Ctl::KeyButton},   {Step::Focus, Ctl::WordsArm},
    {Step::Show, Ctl::Tab0},     {Step::Hide, Ctl::Tab1},
};

// Returns the control's pointer, which is null where the window lacks that control; KeyButton is
// resolved by setDirection instead.
QWidget* widgetOf(const DictionaryControls& c, Ctl ctl) {
    switch (ctl) {
    case Ctl::Words: return c.searchBox;
    case Ctl::WordsArm: return c.armenianSearchBox;
    case Ctl::Means: return c.meaningBox;
    case Ctl::MeansArm: return c.armenianMeaningBox;
    case Ctl::ListEnglish: return c.englishHeadwords;
    case Ctl::ListArm: return c.armenianHeadwords;
    case Ctl::Tab0: return c.tabs[0];
    case Ctl::Tab1: return c.tabs[1];
    case Ctl::KeyButton: return nullptr; // a toolbar button: found by its command
    }
    return nullptr;
}

// Only FixedSingle adds a system menu and a minimize button; any other frame keeps the title and
// close box only.
Qt::WindowFlags flagsOf(WindowFrame frame) {
    // fixed border without a maximize box; the tool-window frame has a close box only
    Qt::WindowFlags f =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (frame == WindowFrame::FixedSingle)
        f |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    return f;
}

void showOutcome(const LookupOutcome& o, QLineEdit* wordData, QPlainTextEdit* means) {
    // The word box changes only when the outcome carries a word, so otherwise it keeps the
    // previous word; the meaning is always replaced.
    if (o.wordData)
        setWordText(wordData, fromArm(*o.wordData));
    setMeaningText(means, meaningForDisplay(o.meaning));
}

} // namespace

DictionaryWindow::DictionaryWindow(const WindowDesign& design, Dictionary& dictionary,
                                   WindowHost& host, QWidget* parent)
    : QMainWindow(parent), m_design(design), m_dictionary(dictionary), m_host(host) {
    setObjectName(QLatin1String(design.objectName));
    setWindowFlags(flagsOf(design.frame));

    auto* client = new DesignCanvas(design.drawn, this);
    client->setObjectName(QStringLiteral("client"));
    // Twips become a fixed pixel size, and the SetFixedSize constraint below makes the window
    // follow the client's size.
    client->setFixedSize(twipsToPixels(design.clientWidth), twipsToPixels(design.clientHeight));
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(design.background));
    client->setPalette(pal);
    client->setAttribute(Qt::WA_OpaquePaintEvent); // it paints all of itself from its cache
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_controls.client = client;

    buildControls(design, client, dictionary, m_controls);
    // Built after the controls because it types into the Armenian search box that buildControls
    // has just filed.
    m_keyboard = new KeyboardPanel(design, this, client, m_controls.armenianSearchBox);
    // The panel's key labels are copied into the controls, so they are reached like the other
    // controls.
    m_controls.keyLabels = m_keyboard->keys();
    for (QPlainTextEdit* means : {m_controls.meaningBox, m_controls.armenianMeaningBox})
        if (means) // refilled on every keystroke
            QuietScrollBar::installOn(means);
    buildMenu();

    // Tab 0 chooses English to Armenian and tab 1 the reverse, through chooseDirection, which also
    // plays the tab sound.
    connect(m_controls.tabs[0], &PictureButton::Click, this,
            [this] { chooseDirection(Direction::EnglishToArmenian); });
    connect(m_controls.tabs[1], &PictureButton::Click, this,
            [this] { chooseDirection(Direction::ArmenianToEnglish); });
    for (const CommandRow& row : design.toolbar)
        connect(m_controls.toolbarButtons[row.index], &PictureButton::Click, this,
                [this, row] { runCommand(row); });
    connect(m_controls.searchBox, &QLineEdit::textChanged, this,
            &DictionaryWindow::englishSearchChanged);
    connect(m_controls.armenianSearchBox, &QLineEdit::textChanged, this,
            &DictionaryWindow::armenianSearchChanged);

    // Owned by the window as its Qt parent; each captured text reaches importText.
    m_capture = new ClipboardCapture(this);
    connect(m_capture, &ClipboardCapture::captured, this, &DictionaryWindow::importText);
    connect(m_controls.captureImage, &PictureImage::MouseDown, this,
            [this] { switchCaptureOff(CaptureOff::Indicator); });
    // Menu shortcuts (Ctrl+E) reach the menu also while a text box has the focus:
    // under X11 a line edit would take Ctrl+E as "end of line".
    for (QWidget* box :
         std::initializer_list<QWidget*>{m_controls.searchBox, m_controls.armenianSearchBox,
                                         m_controls.meaningBox, m_controls.armenianMeaningBox})
        box->installEventFilter(this);

    // load step; the design's tabs say which direction the window starts in
    m_direction = m_controls.tabs[0]->isHidden() ? Direction::EnglishToArmenian
                                                 : Direction::ArmenianToEnglish;
    // The keyboard panel starts folded.
    m_keyboard->panelOpen = false;
    setWindowTitle(QString::fromUtf8(design.caption));
}

DictionaryWindow::~DictionaryWindow() = default;

void DictionaryWindow::buildMenu() {
    // Items are added to the last TopMenu row before them, so the design lists each menu ahead of
    // its items.
    QMenu* menu = nullptr;
    for (const MenuRow& row : m_design.menu) {
        const QString name = controlName(row.name, row.index);
        const QString caption = QString::fromUtf8(row.caption);
        QAction* action = nullptr;
        switch (row.kind) {
        case MenuKind::TopMenu:
            menu = menuBar()->addMenu(caption);
            menu->setObjectName(name);
            m_controls.menus.insert(name, menu);
            // A top menu gets no action or connection; continue skips the action code below.
            continue;
        case MenuKind::Separator: action = menu->addSeparator(); break;
        case MenuKind::Item: action = menu->addAction(caption); break;
        case MenuKind::TopCommand: action = menuBar()->addAction(caption); break;
        }
        action->setObjectName(name);
        action->setVisible(row.visible);
        action->setCheckable(row.checkable);
        if (row.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        // Rows without a command are still filed by name, e.g. separators, so menuItem finds them
        // too.
        if (row.action.command != Command::None)
            connect(action, &QAction::triggered, this, [this, action, r = row.action] {
                // Qt has already flipped a checkable item; the check mark follows
                // capture only, so it is put back before the command reads it
                if (action->isCheckable())
                    action->setChecked(!action->isChecked());
                runCommand(r);
            });
        m_controls.menuItems.insert(name, action);
    }
}

void DictionaryWindow::setLookupTargets(const LookupTarget& english, const LookupTarget& armenian) {
    // Index 0 serves the English search and index 1 the Armenian one.
    m_targets[0] = english;
    m_targets[1] = armenian;
}

void DictionaryWindow::setDirection(Direction dir) {
    m_direction = dir;
    const std::span<const DirectionStep> steps = dir == Direction::EnglishToArmenian
                                                     ? std::span<const DirectionStep>(kToEnglish)
                                                     : std::span<const DirectionStep>(kToArmenian);
    for (const DirectionStep& s : steps) {
        // The keyboard button is found through its command, as its toolbar index comes from the
        // design.
        QWidget* w = s.control == Ctl::KeyButton ? toolbarButton(Command::Keyboard)
                                                 : widgetOf(m_controls, s.control);
        switch (s.step) {
        case Step::Show:
        case Step::Hide:
            // A missing control is skipped, as the compact window has no lists.
            if (w)
                w->setVisible(s.step == Step::Show);
            break;
        case Step::Focus:
            if (w)
                w->setFocus();
            break;
        case Step::EnglishFrame:
        case Step::ArmenianFrame:
            // The frame named by the design gets the chosen direction's width; the canvas repaints
            // only when the width changes.
            m_controls.client->setWidthTwips(QLatin1String(m_design.searchFrame),
                                             s.step == Step::EnglishFrame
                                                 ? m_design.searchFrameWidth
                                                 : m_design.searchFrameWidthArm);
            break;
        case Step::FoldKeyboard:
            // start is called only while the panel is open, where it folds the panel.
            if (m_keyboard->panelOpen)
                m_keyboard->start(); // folds the panel
            break;
        }
    }
}

void DictionaryWindow::chooseDirection(Direction dir) {
    m_host.playSound(Sound::Tab);
    setDirection(dir);
    // The selected-tab images mark the current direction: with English to Armenian, image 0 shows
    // and image 1 hides.
    m_controls.selectedTabs[0]->setVisible(englishToArmenian());
    m_controls.selectedTabs[1]->setVisible(!englishToArmenian());
    // DirectionTab acts only while capture is on; it shows the import button but plays no sound
    // and keeps the clipboard.
    switchCaptureOff(CaptureOff::DirectionTab); // capture belongs to one direction
}

void DictionaryWindow::pressToolbar(Command command) {
    // Every row with the command runs, so a command listed twice in the toolbar runs twice.
    for (const CommandRow& row : m_design.toolbar)
        if (row.command == command)
            runCommand(row);
}

PictureButton* DictionaryWindow::toolbarButton(Command command) const {
    for (const CommandRow& row : m_design.toolbar)
        if (row.command == command)
            return m_controls.toolbarButtons[row.index];
    return nullptr;
}

QAction* DictionaryWindow::menuAction(Command command) const {
    for (const MenuRow& row : m_design.menu)
        if (row.action.command == command)
            return m_controls.menuItems.value(controlName(row.name, row.index));
    return nullptr;
}

void DictionaryWindow::runCommand(const CommandRow& row) {
    // the sound comes first, so it is heard even when a later step does nothing
    if (row.sound != Sound::None)
        m_host.playSound(row.sound);
    switch (row.command) {
    case Command::ChangeWindow:
        // Folded before the host changes to the other window.
        if (m_keyboard->panelOpen)
            m_keyboard->start(); // folds while the window is hidden
        // LeavingWindow shows the import button only when the design's leavingShowsImportButton
        // says so.
        switchCaptureOff(CaptureOff::LeavingWindow);
        m_host.changeWindow(*this, true);
        break;
    case Command::SmallDictionary: m_host.changeWindow(*this, false); break;
    case Command::Export: m_host.openExport(*this); break;
    case Command::Settings: m_host.openSettings(*this); break;
    case Command::About: m_host.openAbout(*this); break;
    case Command::Keyboard: m_keyboard->start(); break;
    case Command::HelpPage: openWebPage(WebPage::Product); break;
    case Command::HomePage: openWebPage(WebPage::Home); break;
    case Command::DonatePage: openWebPage(WebPage::Donate); break;
    case Command::Exit: close(); break;
    case Command::CaptureOn: switchCaptureOn(false); break;
    case Command::CaptureToggle:
        // The check mark tracks capture because the menu lambda restores Qt's flip, so checked
        // means capture is on and the click switches it off.
        if (menuAction(Command::CaptureToggle)->isChecked())
            switchCaptureOff(CaptureOff::MenuItem);
        else
            switchCaptureOn(true);
        break;
    case Command::None: break;
    }
}

void DictionaryWindow::switchCaptureOn(bool fromMenu) {
    if (fromMenu) { // the toolbar's command has played it already
        toolbarButton(Command::CaptureOn)->hide();
        m_host.playSound(Sound::WordImported);
    }
    // switchOn clears the clipboard first, so a text copied earlier is not imported.
    m_capture->switchOn();
    if (QAction* item = menuAction(Command::CaptureToggle))
        item->setChecked(true);
    // Hidden on both paths, so the capture image beneath it shows.
    toolbarButton(Command::CaptureOn)->hide(); // uncovers the red capture image
    m_host.showCaptureNotice(*this);
}

void DictionaryWindow::switchCaptureOff(CaptureOff path) {
    const CaptureOffSteps s = captureOffSteps(path, m_design.leavingShowsImportButton);
    // E.g. DirectionTab while capture is off returns here and leaves button and menu as they are;
    // MenuItem goes on even when capture is off.
    if (s.onlyIfOn && !m_capture->isOn())
        return;
    if (s.showButton)
        toolbarButton(Command::CaptureOn)->show();
    m_capture->switchOff();
    if (QAction* item = menuAction(Command::CaptureToggle))
        item->setChecked(false);
    if (s.sound)
        m_host.playSound(Sound::WordImported);
    // Clearing comes last, after capture is off, so the cleared clipboard is not taken as a new
    // text.
    if (s.clearClipboard)
        m_capture->clearClipboard();
}

void DictionaryWindow::importText(const QString& text) {
    (englishToArmenian() ? m_controls.searchBox : m_controls.armenianSearchBox)->setText(text);
    // Only designs that ask for it bring a minimized window back when a word arrives.
    if (m_design.importRestoresWindow && isMinimized())
        showNormal();
    m_host.playSound(Sound::WordImported);
}

void DictionaryWindow::englishSearchChanged() {
    // The box text is converted with toArm before the lookup, which uses the English target set by
    // setLookupTargets.
    const LookupOutcome o = m_dictionary.lookUp(Direction::EnglishToArmenian,
                                                toArm(m_controls.searchBox->text()), m_targets[0]);
    showOutcome(o, m_controls.foundWord, m_controls.meaningBox);
}

void DictionaryWindow::armenianSearchChanged() {
    const LookupOutcome o = m_dictionary.lookUp(
        Direction::ArmenianToEnglish, toArm(m_controls.armenianSearchBox->text()), m_targets[1]);
    showOutcome(o, m_controls.armenianFoundWord, m_controls.armenianMeaningBox);
}

void DictionaryWindow::clearSearchBoxes() {
    m_controls.searchBox->setText(QString());
    m_controls.armenianSearchBox->setText(QString());
}

bool DictionaryWindow::eventFilter(QObject* watched, QEvent* e) {
    // ShortcutOverride reaches the focused box before any shortcut fires; if the box accepted it,
    // the box would keep the key.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(e);
        // Key and modifiers together are compared with each item's shortcut, e.g. Ctrl+E.
        const QKeySequence pressed(key->keyCombination());
        for (QAction* action : std::as_const(m_controls.menuItems))
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                // Ignoring the override and filtering out the event lets Qt deliver the key as the
                // menu action's shortcut.
                e->ignore(); // not the box's: the shortcut goes to the menu
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, e);
}

void DictionaryWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (m_firstShow) { // centred on the screen when first shown, ready for typing
        m_firstShow = false;
        (englishToArmenian() ? m_controls.searchBox : m_controls.armenianSearchBox)->setFocus();
        // Falls back to the primary screen when the window has no screen yet; the frame geometry
        // is centred in the available area, so the title bar counts too.
        if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            QRect r = frameGeometry();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
    }
}

void DictionaryWindow::closeEvent(QCloseEvent* e) {
    e->accept(); // the close request is never refused
    // The host learns of the close only after the close has been accepted.
    m_host.windowClosed(*this);
}

} // namespace quorvane
