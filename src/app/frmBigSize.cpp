/*
 * Builds the large dictionary window: a fixed-size canvas that holds, for both directions, the
 * search boxes, headword lists and meaning boxes, along with picture buttons, tab images, 41 key
 * labels and the menus. The constructor creates every control first and then places them all by
 * name from the design table, so each name set here must match a row there. Typing in a search box
 * runs that direction's DirectionLookup, and picking in a headword list copies the headword into
 * the search box, which runs the lookup again. Cmd_Tab clicks swap which direction's controls are
 * visible, and activation hides the splash both at once and after a one-second timer.
 */
#include "frmBigSize.h"

#include "BigSizeDesign.h"
#include "DesignCanvas.h"
#include "PictureImage.h"
#include "Twips.h"
#include "armenian/KeyboardKeys.h"
#include "auxiliary/WebSite.h"
#include "controls/PictureButton.h"
#include "lookup/KeyboardSlide.h"
#include "lookup/WordListModel.h"
#include "lookup/WordListView.h"
#include "settings/PlaySound.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>

namespace quorvane {

namespace {

// Frameless line edit in the design font; its object name is what applyDesign later looks up, so
// it must match a design row.
QLineEdit* makeLineEdit(QWidget* parent, const char* name, const QColor& background,
                        bool readOnly) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFrame(false);
    e->setReadOnly(readOnly);
    e->setFont(designFont(9.75));
    QPalette p = e->palette();
    p.setColor(QPalette::Base, background);
    e->setPalette(p);
    return e;
}

// Read-only, frameless meaning box on a pale yellow base; the vertical scroll bar is always shown,
// so the text width stays the same whether or not the meaning overflows.
QPlainTextEdit* makeMeaningBox(QWidget* parent, const char* name) {
    auto* e = new QPlainTextEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFrameShape(QFrame::NoFrame);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    e->setFont(designFont(9.75));
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    e->setPalette(p);
    return e;
}

} // namespace

frmBigSize::frmBigSize(const StartRowTable& startRows, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmBigSize"));
    // fixed single border: minimize and close, no maximize
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_client = new DesignCanvas(bigSizeDrawn(), this);
    m_client->setObjectName(QStringLiteral("client"));
    // The fixed size comes from the twips constants: 8010 twips gives (8010 + 7) / 15 = 534 pixels
    // wide and 6480 gives 432 high.
    m_client->setFixedSize(twipsToPixels(kBigClientWidthTwips), twipsToPixels(kBigClientHeightTwips));
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, QColor(0x4A, 0x7A, 0xC9));
    m_client->setPalette(pal);
    setCentralWidget(m_client);
    // With this constraint the main window takes its size from the fixed client plus the menu bar,
    // so it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Txt_Words = makeLineEdit(m_client, "Txt_Words", Qt::white, false);
    // The Armenian search box takes the window's own Base colour, whereas the English one is
    // white.
    Txt_Words_Arm = makeLineEdit(m_client, "Txt_Words_Arm", palette().color(QPalette::Base), false);
    Txt_Means = makeMeaningBox(m_client, "Txt_Means");
    Txt_Means_Arm = makeMeaningBox(m_client, "Txt_Means_Arm");
    // Both word-data boxes are read-only, painted in the button face colour, and start with the
    // same centred text.
    const QColor buttonFace = palette().color(QPalette::Button);
    Txt_WordData = makeLineEdit(m_client, "Txt_WordData", buttonFace, true);
    Txt_WordData_Arm = makeLineEdit(m_client, "Txt_WordData_Arm", buttonFace, true);
    for (QLineEdit* e : {Txt_WordData, Txt_WordData_Arm}) {
        e->setAlignment(Qt::AlignCenter);
        e->setText(QStringLiteral(" Word found "));
    }
    Txt_Words->setAccessibleName(QStringLiteral("English word"));
    Txt_Words_Arm->setAccessibleName(QStringLiteral("Armenian word"));
    Txt_Means->setAccessibleName(QStringLiteral("Armenian meaning"));
    Txt_Means_Arm->setAccessibleName(QStringLiteral("English meaning"));

    // Each model reads one headword store held in m_stores; the meaning stores get no model and
    // are reached only through the lookups.
    m_englishModel = new WordListModel(m_stores.ListViewEnglish, this);
    m_armenianModel = new WordListModel(m_stores.ListView_Arm, this);
    ListViewEnglish = new WordListView(m_englishModel, m_client);
    ListViewEnglish->setObjectName(QStringLiteral("ListViewEnglish"));
    ListViewEnglish->setAccessibleName(QStringLiteral("English headwords"));
    ListView_Arm = new WordListView(m_armenianModel, m_client);
    ListView_Arm->setObjectName(QStringLiteral("ListView_Arm"));
    ListView_Arm->setAccessibleName(QStringLiteral("Armenian headwords"));
    for (WordListView* l : {ListViewEnglish, ListView_Arm})
        l->setFont(designFont(9.75));

    // The picture controls must exist before the raise loops below, which walk Cmd_Tab and
    // Cmd_Toolbar.
    buildPictureControls();
    // Each of the 41 key labels passes its own index, together with the Armenian search box, to
    // lbl_Key_Click.
    for (int i = 0; i < 41; ++i) {
        lbl_Key[i] = new KeyLabel(i, m_client);
        connect(lbl_Key[i], &KeyLabel::Click, this, [this](int index) { lbl_Key_Click(Txt_Words_Arm, index); });
    }
    // windowed controls lie above the images
    for (QWidget* w : std::initializer_list<QWidget*>{Txt_Words, Txt_Words_Arm, Txt_Means, Txt_Means_Arm,
                                                      ListViewEnglish, ListView_Arm})
        w->raise();
    // Buttons are raised after the text and list controls, so where they overlap the buttons end
    // up on top.
    for (PictureButton* b : Cmd_Tab)
        b->raise();
    for (PictureButton* b : Cmd_Toolbar)
        b->raise();
    // Placement runs only once every named control exists; the names of rows that found no control
    // are returned and ignored here.
    applyDesign(m_client, bigSizeDesign());
    buildMenus();

    // Tab order runs through the English search box, list and meaning box, then the same three
    // controls for Armenian.
    setTabOrder(Txt_Words, Txt_Words_Arm);
    setTabOrder(Txt_Words_Arm, ListViewEnglish);
    setTabOrder(ListViewEnglish, Txt_Means);
    setTabOrder(Txt_Means, ListView_Arm);
    setTabOrder(ListView_Arm, Txt_Means_Arm);

    // Each lookup pairs a headword store with its meaning store, the visible list, that
    // direction's last-found counter and the shared start rows.
    m_englishLookup = std::make_unique<DirectionLookup>(
        Direction::EnglishToArmenian, m_stores.ListViewEnglish, m_stores.ListView_ArmMean,
        ListViewEnglish, &LastFoundEnglish, startRows);
    m_armenianLookup = std::make_unique<DirectionLookup>(
        Direction::ArmenianToEnglish, m_stores.ListView_Arm, m_stores.ListView_EngMean,
        ListView_Arm, &LastFoundArmenian, startRows);

    // The text signals are connected only after both lookups exist, since their handlers call
    // through m_englishLookup and m_armenianLookup.
    connect(Txt_Words, &QLineEdit::textChanged, this, &frmBigSize::Txt_Words_Change);
    connect(Txt_Words_Arm, &QLineEdit::textChanged, this, &frmBigSize::Txt_Words_Arm_Change);
    // A mouse click and a key release in a list take the same path, so moving the selection with
    // the keyboard also fills the search box.
    connect(ListViewEnglish, &WordListView::listClicked, this, &frmBigSize::ListViewEnglish_Click);
    connect(ListViewEnglish, &WordListView::keyReleased, this, &frmBigSize::ListViewEnglish_Click);
    connect(ListView_Arm, &WordListView::listClicked, this, &frmBigSize::ListView_Arm_Click);
    connect(ListView_Arm, &WordListView::keyReleased, this, &frmBigSize::ListView_Arm_Click);

    m_slide = new KeyboardSlide(this, m_client, KeyboardShown, Timer_Resize, 7260, 9855,
                                twipsToPixels(kBigClientHeightTwips), this);

    // Form_Activate starts this single-shot timer, and when it fires its handler hides the splash.
    Timer_HideSplash.setInterval(1000);
    Timer_HideSplash.setSingleShot(true);
    connect(&Timer_HideSplash, &QTimer::timeout, this, &frmBigSize::Timer_HideSplash_Timer);

    // load step
    KeyboardShown = false;
    setWindowTitle(QStringLiteral("Quorvane"));
}

frmBigSize::~frmBigSize() = default;

// Makes one widget per art row. Rows with a hover picture become picture buttons, filed under
// Cmd_Tab or Cmd_Toolbar. Rows without one become images, filed under Cmd_TabSelected when indexed
// and as IMG_ReadWord_Over otherwise. The lines after the loop dereference Cmd_Toolbar 6 and 7,
// IMG_ReadWord_Over and both Cmd_TabSelected entries, so the art table must supply them.
void frmBigSize::buildPictureControls() {
    for (const ControlArt& art : bigSizeArt()) {
        const QString name = controlName(art.name, art.index);
        QWidget* w = nullptr;
        if (art.hover) {
            auto* b = new PictureButton(m_client);
            b->setPicture(designPicture(art.picture));
            b->setPictureHover(designPicture(art.hover));
            b->setPictureDown(designPicture(art.down));
            // Any button row not named Cmd_Tab is stored in Cmd_Toolbar at its own index.
            if (QLatin1String(art.name) == QLatin1String("Cmd_Tab")) {
                Cmd_Tab[art.index] = b;
                // The lambda captures the index by value, so each button reports its own slot.
                connect(b, &PictureButton::Click, this, [this, i = art.index] { Cmd_Tab_Click(i); });
            } else {
                Cmd_Toolbar[art.index] = b;
                connect(b, &PictureButton::Click, this, [this, i = art.index] { Cmd_Toolbar_Click(i); });
            }
            w = b;
        } else {
            auto* img = new PictureImage(designPicture(art.picture), m_client);
            if (art.index >= 0)
                Cmd_TabSelected[art.index] = img;
            else
                IMG_ReadWord_Over = img;
            w = img;
        }
        // The object name is set here, before applyDesign searches the children for it.
        w->setObjectName(name);
        w->setAccessibleName(QString::fromUtf8(art.accessibleName));
        w->setAccessibleDescription(QString::fromUtf8(art.accessibleDescription));
    }
    Cmd_Toolbar[6]->setToolTip(QStringLiteral("Armenian Keyboard"));
    // The tooltip shows the address of the page that Cmd_Toolbar_Click opens for index 7.
    Cmd_Toolbar[7]->setToolTip(webPageAddress(1));
    // the images lie beneath every windowed control
    IMG_ReadWord_Over->lower();
    for (PictureImage* img : Cmd_TabSelected)
        img->lower();
}

void frmBigSize::buildMenus() {
    // Adds one action, or a separator when the caption is "-". The action is named after the menu
    // with its last letter dropped, so mnuDics gives mnuDic(4), and stored in the map under that
    // index. Separators are stored too, so the indices match the captions.
    auto add = [](QMenu* menu, QMap<int, QAction*>& array, int index, const QString& caption) {
        QAction* a = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        a->setObjectName(QStringLiteral("%1(%2)").arg(menu->objectName().chopped(1)).arg(index));
        array.insert(index, a);
        return a;
    };
    // The menu's object name is set before any add call, because add derives every action's name
    // from it.
    mnuDics = menuBar()->addMenu(QStringLiteral("&Dictionary"));
    mnuDics->setObjectName(QStringLiteral("mnuDics"));
    add(mnuDics, mnuDic, 1, QStringLiteral("Small Dictionary"));
    add(mnuDics, mnuDic, 2, QStringLiteral("-"));
    add(mnuDics, mnuDic, 3, QStringLiteral("Export Word..."));
    add(mnuDics, mnuDic, 4, QStringLiteral("Import Word..."))->setCheckable(true);
    add(mnuDics, mnuDic, 5, QStringLiteral("S&etting"));
    add(mnuDics, mnuDic, 6, QStringLiteral("-"));
    QAction* exit = add(mnuDics, mnuDic, 7, QStringLiteral("&Exit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    mnuHelps = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelps->setObjectName(QStringLiteral("mnuHelps"));
    // The first two help entries are built but hidden, and the help map starts at index 3.
    add(mnuHelps, mnuHelp, 3, QStringLiteral("Alphabets..."))->setVisible(false);
    add(mnuHelps, mnuHelp, 4, QStringLiteral("-"))->setVisible(false);
    add(mnuHelps, mnuHelp, 5, QStringLiteral("&Check for Updates"));
    add(mnuHelps, mnuHelp, 6, QStringLiteral("&Visit Homepage"));
    add(mnuHelps, mnuHelp, 7, QStringLiteral("&Other Products..."));
    add(mnuHelps, mnuHelp, 8, QStringLiteral("-"));
    add(mnuHelps, mnuHelp, 9, QStringLiteral("About..."));
    connect(mnuHelp[5], &QAction::triggered, this, [] { OpenWebPage(4); });
    connect(mnuHelp[6], &QAction::triggered, this, [] { OpenWebPage(1); });
    connect(mnuHelp[7], &QAction::triggered, this, [] { OpenWebPage(1); });

    mnuDonate = menuBar()->addAction(QStringLiteral("&Donate"));
    mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
    connect(mnuDonate, &QAction::triggered, this, [] { OpenWebPage(3); });
}

// The direction is not stored anywhere; it is read from the tab buttons, since showing the English
// controls also hides Cmd_Tab(0).
bool frmBigSize::englishToArmenian() const { return Cmd_Tab[0]->isHidden(); }

// Index 0 shows the English controls, widens the search frame and hides the keyboard button,
// folding the keyboard if it is out. Index 1 shows the Armenian controls with the narrower frame
// and the keyboard button. The clicked tab is hidden and the other shown. The selected-tab images
// then follow Cmd_Tab(0): image 0 shows while English to Armenian is the direction.
void frmBigSize::Cmd_Tab_Click(int index) {
    PlayEventSound(3);
    if (index == 0) {
        Txt_Words->show();
        ListViewEnglish->show();
        Txt_Means->show();
        Txt_Words_Arm->hide();
        ListView_Arm->hide();
        Txt_Means_Arm->hide();
        Txt_Words->setFocus();
        m_client->setWidthTwips(QStringLiteral("Shape_Txt_Words"), kBigSearchFrameWidth);
        Cmd_Toolbar[6]->hide();
        if (KeyboardShown)
            m_slide->start(); // folds the panel
        Cmd_Tab[0]->hide();
        Cmd_Tab[1]->show();
    }
    if (index == 1) {
        Txt_Words->hide();
        ListViewEnglish->hide();
        Txt_Means->hide();
        Txt_Words_Arm->show();
        ListView_Arm->show();
        Txt_Means_Arm->show();
        m_client->setWidthTwips(QStringLiteral("Shape_Txt_Words"), kBigSearchFrameWidthArm);
        Cmd_Toolbar[6]->show();
        Txt_Words_Arm->setFocus();
        Cmd_Tab[0]->show();
        Cmd_Tab[1]->hide();
    }
    Cmd_TabSelected[0]->setVisible(Cmd_Tab[0]->isHidden());
    Cmd_TabSelected[1]->setVisible(!Cmd_Tab[0]->isHidden());
    // Stopping Timer1 also unchecks the Import Word entry (mnuDic 4) and shows Cmd_Toolbar(2)
    // again.
    if (Timer1.isActive()) { // switching direction ends clipboard capture
        Timer1.stop();
        mnuDic[4]->setChecked(false);
        Cmd_Toolbar[2]->show();
    }
}

// Only indexes 4, 6 and 7 act here; 4 and 6 play sound 2 first, while 7 opens its page without a
// sound.
void frmBigSize::Cmd_Toolbar_Click(int index) {
    switch (index) {
    case 4:
        PlayEventSound(2);
        OpenWebPage(4);
        break;
    case 6:
        PlayEventSound(2);
        m_slide->start();
        break;
    case 7:
        OpenWebPage(1);
        break;
    default:
        // the compact window, export, capture, settings and about box are wired
        // where they are built
        break;
    }
}

void frmBigSize::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (m_firstShow) { // centred on the screen when first shown, ready for typing
        m_firstShow = false;
        (englishToArmenian() ? Txt_Words : Txt_Words_Arm)->setFocus();
        // The window's own screen is preferred and the primary screen is the fallback; with
        // neither, the window is not moved.
        if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            // The frame geometry includes the title bar and borders, so the whole window, not just
            // its client area, is centred.
            QRect r = frameGeometry();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
    }
}

// The models read the stores when reloaded, so the lists show nothing until the stores are filled
// and this is called.
void frmBigSize::storesLoaded() {
    m_englishModel->reload();
    m_armenianModel->reload();
}

// Each run gets the search box, meaning box and word-data box of its own direction.
void frmBigSize::Txt_Words_Change() {
    m_englishLookup->run({Txt_Words, Txt_Means, Txt_WordData});
}

void frmBigSize::Txt_Words_Arm_Change() {
    m_armenianLookup->run({Txt_Words_Arm, Txt_Means_Arm, Txt_WordData_Arm});
}

// selectedRow counts from 1, and 0 means no selection, which is skipped; the model row is one
// less, so selected row 3 reads model row 2. Setting the text fires textChanged, which runs the
// lookup.
void frmBigSize::ListViewEnglish_Click() {
    if (const int row = ListViewEnglish->selectedRow())
        Txt_Words->setText(m_englishModel->data(m_englishModel->index(row - 1), Qt::DisplayRole).toString());
}

void frmBigSize::ListView_Arm_Click() {
    if (const int row = ListView_Arm->selectedRow())
        Txt_Words_Arm->setText(m_armenianModel->data(m_armenianModel->index(row - 1), Qt::DisplayRole).toString());
}

// The splash is hidden at once if shown, and the timer's handler hides it again a second later.
void frmBigSize::Form_Activate() {
    if (!Timer_HideSplash.isActive()) // enabling a running timer does not restart it
        Timer_HideSplash.start();
    if (m_splash && m_splash->isVisible())
        m_splash->hide();
}

void frmBigSize::Timer_HideSplash_Timer() {
    if (m_splash && m_splash->isVisible())
        m_splash->hide();
    Timer_HideSplash.stop();
}

// Only activation changes that leave this window active run Form_Activate; losing activation does
// nothing.
void frmBigSize::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

// closed is emitted on every close, including the one triggered by the Dictionary menu's Exit
// entry.
void frmBigSize::closeEvent(QCloseEvent* e) {
    e->accept(); // the close request is never refused
    emit closed();
}

} // namespace quorvane
