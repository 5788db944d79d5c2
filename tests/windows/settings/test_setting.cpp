// The settings dialog: its design, the opening from the current settings, the
// preview calls of every slider, strip and style change, Reset, OK, Cancel and
// the title bar's close, also on the two real dictionary windows. Screenshots
// go to the build tree.
#include "FakeServices.h"
#include "FormChecks.h"
#include "RunModal.h"
#include "TestWindows.h"
#include "core/settings/Palette.h"
#include "core/settings/SettingsKeys.h"
#include "windows/app/LargeWindow.h"
#include "windows/compact/CompactWindow.h"
#include "windows/controls/PictureImage.h"
#include "windows/controls/WordListView.h"
#include "windows/kit/KeyboardKeys.h"
#include "windows/settings/SettingsDialog.h"
#include "windows/settings/SettingsHost.h"
#include "windows/settings/Values.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QtTest>

#include <functional>
#include <vector>

using namespace quorvane;

namespace {

// Formats a call as the window, a colon, then the four colours, the size and the style, separated
// by spaces. The tests compare lists of these strings, so an expected call matches only when all
// seven fields match.
QString str(const AppearanceCall& c) {
    return QStringLiteral("%1: %2 %3 %4 %5 %6 %7")
        .arg(c.window)
        .arg(c.searchBoxColour)
        .arg(c.wordListColour)
        .arg(c.meaningColour)
        .arg(c.fontColour)
        .arg(c.fontSize)
        .arg(c.styleCode);
}

// Both windows' calls for one preview or restore.
QStringList both(std::int32_t search, std::int32_t list, std::int32_t meaning, std::int32_t text,
                 int size, int style) {
    // Builds the large window's call first, then the same six values for the compact window. The
    // dialog is expected to send each change to both windows in that order, so a swapped order
    // fails every list comparison. Size and style are narrowed to the int16 fields of
    // AppearanceCall.
    AppearanceCall c{kLargeWindow,
                     search,
                     list,
                     meaning,
                     text,
                     static_cast<std::int16_t>(size),
                     static_cast<std::int16_t>(style)};
    QStringList out{str(c)};
    c.window = kCompactWindow;
    out << str(c);
    return out;
}

// The expected preview of one colour slider: only that slider's slot holds
// paletteColour(position), and the other colours and the size stay 0. For example, colourCalls(2,
// kMeaningAt, -1) gives both(0, 0, paletteColour(3899), 0, 0, -1).
QStringList colourCalls(int slider, int position, int style) {
    std::int32_t v[4] = {0, 0, 0, 0};
    v[slider] = paletteColour(position);
    return both(v[0], v[1], v[2], v[3], 0, style);
}

// Colour values as whole numbers, the form colourValue and AppearanceCall use. reset() expects
// kWhite for the search box and word list, kMeaning for the meaning and kNearBlack for the text
// colour.
constexpr std::int32_t kWhite = 16777215;
constexpr std::int32_t kMeaning = 61183;
constexpr std::int32_t kNearBlack = 657930;
// The last strip positions of the default meaning colour and of red: the strip
// repeats each in the column after its anchor.
constexpr int kMeaningAt = 3899;
// Where opening() expects the word list slider when the word list colour is colourValue({255, 0,
// 0}).
constexpr int kRedAt = 29;

// Every RecordingHost starts its `now` from these, so each test opens the dialog on the default
// settings unless it edits `now` first.
Settings defaults() { return defaultSettings(); }

// Records what the dialog asks; currentSettings gives `now`.
class RecordingHost : public SettingsHost {
public:
    // Records only and changes no window, so every preview and restore can be checked as a list of
    // strings.
    void applyAppearance(const AppearanceCall& call) override { calls << str(call); }
    // The dialog reads this when it is constructed, so tests set `now` before they build the
    // dialog.
    Settings currentSettings() override { return now; }
    // Keeps every Settings passed in, so ok() can count the calls. It also copies the five sound
    // flags into `now`, which is how ok() reads the result through its pointers into `now`.
    void setSoundFlags(const Settings& s) override {
        flagsSet << s;
        now.Sound_WordImported = s.Sound_WordImported;
        now.Sound_Button = s.Sound_Button;
        now.Sound_Tabs = s.Sound_Tabs;
        now.Sound_SmallSizeDic = s.Sound_SmallSizeDic;
        now.Sound_LargeSizeDic = s.Sound_LargeSizeDic;
    }
    // One string per call, in arrival order. Tests clear it after opening to see only later
    // previews.
    QStringList calls;
    // Holds one entry per setSoundFlags call. Opening, Reset and closing without OK must leave it
    // empty.
    QList<Settings> flagsSet;
    // What currentSettings hands to the dialog. Only the sound flags are written back into it.
    Settings now = defaults();
};

// The application's part on two real dictionary windows.
class WindowsHost : public RecordingHost {
public:
    // Holds references only, so both windows must outlive the host. The tests keep the windows in
    // the fixture and the host on the stack.
    WindowsHost(DictionaryWindow& big, DictionaryWindow& mini) : m_large(big), m_compact(mini) {}
    // Records the call as the base class does, then applies it to whichever real window the call
    // names.
    void applyAppearance(const AppearanceCall& call) override {
        RecordingHost::applyAppearance(call);
        // Any window value other than kLargeWindow goes to the compact window.
        quorvane::applyAppearance(call.window == kLargeWindow ? m_large : m_compact, call);
    }
    // Starts from `now` for the sound flags, then overwrites the appearance with what the large
    // window shows. The dialog therefore opens from the large window's live state rather than from
    // stored settings.
    Settings currentSettings() override {
        Settings s = now;
        readAppearance(m_large, s);
        return s;
    }

private:
    DictionaryWindow& m_large;
    DictionaryWindow& m_compact;
};

// The four colour sliders, then the size slider.
QSlider* sliderAt(const SettingsDialog& d, int i) {
    // Index 0 to 3 picks a colour slider and 4 picks the size slider. Callers stay within 0 to 4.
    return i < 4 ? d.colourSliders[i] : d.fontSizeSlider;
}

// The width of the text in the widget's own font, plus `reserved` pixels for a frame or arrow,
// must not exceed the widget's width. textsFit reserves 8 pixels for the buttons.
bool fitsOneLine(const QWidget* w, const QString& text, int reserved = 0) {
    return w->fontMetrics().horizontalAdvance(text) + reserved <= w->width();
}

// Where the thumb's centre is, in the strip's coordinates.
double thumbOverStrip(const QSlider* s, const QWidget* strip) {
    // Mirrors the slider's own state in a style option, so the style computes the handle rectangle
    // the same way it paints it.
    QStyleOptionSlider o;
    o.initFrom(s);
    o.orientation = s->orientation();
    o.minimum = s->minimum();
    o.maximum = s->maximum();
    o.sliderPosition = o.sliderValue = s->value();
    o.tickPosition = s->tickPosition();
    o.subControls = QStyle::SC_All;
    // The handle rectangle in the slider's coordinates at its current value.
    const QRect h = s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, s);
    // Maps the handle's centre into the strip's parent, which design() checks is also the slider's
    // parent, then subtracts the strip's x. This gives pixels from the strip's left edge, border
    // included.
    return s->mapTo(strip->parentWidget(), h.toRectF().center()).x() - strip->x();
}

} // namespace

// Lets QFETCH and addColumn carry Settings values in the data-driven tests.
Q_DECLARE_METATYPE(quorvane::Settings)

class TestSetting : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and gives it fresh fake services and a fresh recording host.
    void init();
    // Runs after each test function and tears the fixture down in dependency order.
    void cleanup();

    // Checks the design: object names, fonts, buddies, slider ranges, strip geometry and the focus
    // order.
    void design();
    void textsFit();
    void tabsChooseThePage();
    void slidersSitOverTheirStrips();
    void forAssistiveTechnology();

    void opening_data();
    void opening();
    void colourSliderPreview_data();
    void colourSliderPreview();
    void sizeAndStylePreview();
    void stripPressMovesItsSlider_data();
    void stripPressMovesItsSlider();
    void reset();
    void ok_data();
    void ok();
    void restoreOnClose_data();
    void restoreOnClose();

    void onTheTwoWindows_data();
    void onTheTwoWindows();
    void wordListSliderRecoloursTheLargeWindowOnly();
    void blackTextComesBackOnCancel();

    void screenshots();

private:
    // Creates the dictionary and both real windows, then applies the default appearance to them.
    void buildWindows();
    // Replaced before each test function and destroyed last in cleanup().
    std::unique_ptr<FakeServices> m_fake;
    // Reassigned in init(), so its calls, its flags and `now` go back to the defaults for each
    // test function.
    RecordingHost m_host;
    std::unique_ptr<Dictionary> m_dictionary;
    // The host the real windows are built with. It is separate from the settings hosts.
    TestHost m_windowHost;
    // Built only by buildWindows. It must outlive the compact window, which takes two of its
    // lists.
    std::unique_ptr<LargeWindow> m_large;
    std::unique_ptr<CompactWindow> m_compact;
};

void TestSetting::init() {
    // Fresh services for each test function, so one function's state cannot carry into the next.
    m_fake = std::make_unique<FakeServices>();
    // Copy-assigns a new host, clearing recorded calls and flags and restoring default settings.
    m_host = RecordingHost();
}

void TestSetting::cleanup() {
    // The compact window goes first because it was built on the large window's lists. The windows
    // go before the dictionary they reference, and the services go last.
    m_compact.reset();
    m_large.reset();
    m_dictionary.reset();
    m_fake.reset();
}

void TestSetting::buildWindows() {
    m_dictionary = std::make_unique<Dictionary>(shippedStartRows());
    m_large = std::make_unique<LargeWindow>(*m_dictionary, m_windowHost);
    // The compact window takes the large window's lists 0 and 1, so it depends on the large window
    // staying alive.
    m_compact = std::make_unique<CompactWindow>(*m_dictionary, m_windowHost, m_large->listOf(0),
                                                m_large->listOf(1));
    // as the settings load leaves them
    for (const AppearanceCall& c : loadAppearanceCalls(defaults()))
        quorvane::applyAppearance(c.window == kLargeWindow
                                      ? static_cast<DictionaryWindow&>(*m_large)
                                      : static_cast<DictionaryWindow&>(*m_compact),
                                  c);
}

// The dialog records its opening calls into m_host, but this test checks only the widgets.
void TestSetting::design() {
    SettingsDialog d(m_host);
    checkFormDesign(d, settingsDialogDesign());
    d.hide();

    // the members are the design's controls
    std::vector<std::pair<QString, QWidget*>> members = {{"TabStrip", d.pageTabs},
                                                         {"Label7", d.soundsTitle},
                                                         {"Image1", d.soundsPicture},
                                                         {"Frame1", d.coloursFrame},
                                                         {"Frame2", d.fontsFrame},
                                                         {"LBL_WordList", d.searchBoxLabel},
                                                         {"LBL_LookUpWord", d.wordListLabel},
                                                         {"LBL_Mean", d.meaningLabel},
                                                         {"lbl_FontSize", d.fontSizeLabel},
                                                         {"lbl_FontStyle", d.fontStyleLabel},
                                                         {"lbl_FontColor", d.textColourLabel},
                                                         {"Cmb_FontStyle", d.fontStyleBox}};
    // Adds members named "Name(i)" for each element of a member array. For example, the four
    // colour strips become PicColor(0) to PicColor(3).
    const auto addArray = [&](const char* name, auto& array) {
        for (int i = 0; i < int(std::size(array)); ++i)
            members.emplace_back(QString("%1(%2)").arg(name).arg(i), array[i]);
    };
    addArray("PicTab", d.pages);
    addArray("Chk_Sounds", d.soundBoxes);
    addArray("Slider_Color", d.colourSliders);
    addArray("PicColor", d.colourStrips);
    // The size slider carries on the colour sliders' numbering as index 4. Cmd_Form 0, 1 and 2 are
    // Reset, OK and Cancel.
    members.emplace_back("Slider_Color(4)", d.fontSizeSlider);
    members.emplace_back("Cmd_Form(0)", d.resetButton);
    members.emplace_back("Cmd_Form(1)", d.okButton);
    members.emplace_back("Cmd_Form(2)", d.cancelButton);
    // Each object name must lead to exactly that member, so renaming either side breaks this
    // check.
    for (const auto& [name, member] : members)
        QCOMPARE(d.findChild<QWidget*>(name), member);

    for (const QWidget* page : d.pages)
        QVERIFY(!page->autoFillBackground()); // borderless, the page shows through
    // The two frames are bold, while the labels inside them must not be.
    QVERIFY(d.coloursFrame->font().bold() && d.fontsFrame->font().bold());
    for (const QLabel* l : {d.searchBoxLabel, d.wordListLabel, d.meaningLabel, d.fontSizeLabel,
                            d.fontStyleLabel, d.textColourLabel}) {
        QVERIFY2(!l->font().bold(), qPrintable(l->objectName()));
        QCOMPARE(l->cursor().shape(), Qt::ArrowCursor);
    }
    // The buddies tie each label to its control. forAssistiveTechnology checks the meaning label's
    // buddy as well.
    QCOMPARE(d.searchBoxLabel->buddy(), d.colourSliders[0]);
    QCOMPARE(d.textColourLabel->buddy(), d.colourSliders[3]);
    QCOMPARE(d.fontSizeLabel->buddy(), d.fontSizeSlider);
    QCOMPARE(d.fontStyleLabel->buddy(), d.fontStyleBox);

    // All five sliders share the step sizes and cursor. Only the colour sliders, i from 0 to 3,
    // have the 0 to 4790 range and a strip.
    for (int i = 0; i < 5; ++i) {
        QSlider* s = sliderAt(d, i);
        QCOMPARE(s->singleStep(), 1);
        QCOMPARE(s->pageStep(), 5);
        QCOMPARE(s->cursor().shape(), Qt::ArrowCursor);
        if (i == 4)
            continue;
        QCOMPARE(s->minimum(), 0);
        QCOMPARE(s->maximum(), 4790);
        QCOMPARE(s->tickPosition(), QSlider::NoTicks);
        ColourStrip* c = d.colourStrips[i];
        QCOMPARE(c->parentWidget(), s->parentWidget());
        // The slider must end above its strip's top edge, so the thumb never covers a colour.
        QVERIFY(s->geometry().bottom() < c->geometry().top()); // above its strip, not over it
        QCOMPARE(c->size(), QSize(322, 10)); // the 320 x 8 strip in a 1-pixel border
        // The strips show the hand pointer, while sliders and labels keep the arrow.
        QCOMPARE(c->cursor().shape(), handPointer().shape());
    }
    // The size slider runs from 8 to 16 with a tick at every step, so it has nine positions.
    QSlider* size = d.fontSizeSlider;
    QCOMPARE(size->minimum(), 8);
    QCOMPARE(size->maximum(), 16);
    QCOMPARE(size->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(size->tickInterval(), 1);

    // Tahoma 8.25 throughout, or the nearest face this desktop has
    for (QWidget* w : d.findChildren<QWidget*>()) {
        // Skips windows, unnamed widgets, Qt's internal "qt_" children, and the picture and strip
        // controls, which carry no text.
        if (w->isWindow() || w->objectName().isEmpty() || w->objectName().startsWith("qt_") ||
            qobject_cast<PictureImage*>(w) || qobject_cast<ColourStrip*>(w))
            continue;
        // Checks the requested font's point size and first family. These are what the dialog sets,
        // not the face the desktop resolves.
        QCOMPARE(w->font().pointSizeF(), 8.25);
        QCOMPARE(w->font().families().value(0), QString("Tahoma"));
    }

    // opening: OK has the focus; then Cancel, Reset, the tabs, the check boxes from
    // the last up, the sliders and the style box
    d.show();
    // The focus check must wait until the dialog is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.focusWidget(), d.okButton);
    // After the tab bar, the check boxes are expected from index 4 down to 0, then the sliders and
    // the style box.
    QList<QWidget*> order = {d.okButton, d.cancelButton, d.resetButton, d.pageTabs->tabs()};
    for (int k = 4; k >= 0; --k)
        order << d.soundBoxes[k];
    order << d.colourSliders[0] << d.colourSliders[1] << d.colourSliders[2] << d.colourSliders[3]
          << d.fontSizeSlider << d.fontStyleBox;
    QList<QWidget*> chain;
    QWidget* w = d.okButton;
    // Walks the focus chain once around, starting and ending at OK. It keeps only widgets that
    // take Tab focus and leaves out the tab bar's own children.
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->parentWidget() != d.pageTabs->tabs())
            chain << w;
        w = w->nextInFocusChain();
    } while (w != d.okButton);
    QCOMPARE(chain, order);
}

// Checks that every text fits its control in the dialog's fonts.
void TestSetting::textsFit() {
    SettingsDialog d(m_host);
    for (QLabel* l : d.findChildren<QLabel*>()) {
        // Each label's text must fit on one line, and its line height must fit the label's height.
        QVERIFY2(fitsOneLine(l, l->text()), qPrintable(l->objectName()));
        QVERIFY2(l->fontMetrics().height() <= l->height(), qPrintable(l->objectName()));
    }
    for (QCheckBox* c : d.soundBoxes) {
        // A check box's preferred width and height must fit within its actual size.
        QVERIFY2(c->sizeHint().width() <= c->width(), qPrintable(c->text()));
        QVERIFY(c->height() >= c->sizeHint().height());
    }
    for (QPushButton* b : {d.resetButton, d.okButton, d.cancelButton})
        QVERIFY(fitsOneLine(b, b->text(), 8));
    // Each style item's text plus 24 pixels for the arrow must fit the combo box's width.
    for (int i = 0; i < d.fontStyleBox->count(); ++i)
        QVERIFY(d.fontStyleBox->fontMetrics().horizontalAdvance(d.fontStyleBox->itemText(i)) + 24 <=
                d.fontStyleBox->width());
    // the tabs stay clear of the pages that lie over the strip's page area
    const QRect tabs = d.pageTabs->tabs()->geometry().translated(d.pageTabs->pos());
    QVERIFY2(
        tabs.bottom() < d.pages[0]->y(),
        qPrintable(
            QString("tabs end at %1, pages start at %2").arg(tabs.bottom()).arg(d.pages[0]->y())));
    const QFontMetrics tm = d.pageTabs->tabs()->fontMetrics();
    // Both tab titles must fit inside their tab rectangles.
    for (int i = 0; i < 2; ++i)
        QVERIFY(tm.horizontalAdvance(d.pageTabs->tabs()->tabText(i)) <=
                d.pageTabs->tabs()->tabRect(i).width());
    // everything within its parent
    for (QWidget* w : d.findChildren<QWidget*>()) {
        // Skips other windows, hidden widgets, the dialog itself and the tab bar's children.
        if (w->window() != &d || w->isHidden() || !w->parentWidget() ||
            w->parentWidget() == d.pageTabs->tabs()) // its scroll buttons, unused
            continue;
        // A failure names the widget, its class and its parent's class.
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()),
                 qPrintable(w->objectName() + w->metaObject()->className() +
                            w->parentWidget()->metaObject()->className()));
    }
}

// Checks that the tabs switch the visible page without sending any preview.
void TestSetting::tabsChooseThePage() {
    SettingsDialog d(m_host);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTabBar* tabs = d.pageTabs->tabs();
    // The dialog opens on the first page, with the second hidden.
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(d.pages[0]->isVisible());
    QVERIFY(!d.pages[1]->isVisible());
    // Clicks 1, 0, 1, so both directions and a return are checked.
    for (int tab : {1, 0, 1}) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        QCOMPARE(tabs->currentIndex(), tab);
        QCOMPARE(d.pages[0]->isVisible(), tab == 0);
        QCOMPARE(d.pages[1]->isVisible(), tab == 1);
    }
    // Opening the defaults sends six calls on two windows, which is 12 strings (see opening_data).
    // Tab clicks must add none.
    QVERIFY(m_host.calls.size() <= 12); // the opening's own; tabs preview nothing
    const QStringList before = m_host.calls;
    // Setting the tab from code must not record anything either.
    tabs->setCurrentIndex(0);
    QCOMPARE(m_host.calls, before);
}

// Checks that each colour slider's thumb sits over the strip column for its value.
void TestSetting::slidersSitOverTheirStrips() {
    SettingsDialog d(m_host);
    // Selects the appearance page before showing, so the sliders are laid out and visible.
    d.pageTabs->tabs()->setCurrentIndex(1);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (int i = 0; i < 4; ++i) {
        QSlider* s = d.colourSliders[i];
        QVERIFY(s->geometry().bottom() < d.colourStrips[i]->y()); // the thumb hides no colour
        for (int position : {0, 1500, 3870, 4550, 4790}) {
            s->setValue(position);
            // stripPressMovesItsSlider's data put column 258 at 3870, which is 15 positions per
            // column. At 1500 the thumb should be over column 100, centred at 100.5.
            const double column = position / kTwipsPerPixel;
            // Subtracts the strip's one-pixel border, so x counts columns of colour. The tolerance
            // is one pixel either side of the column's centre.
            const double x = thumbOverStrip(s, d.colourStrips[i]) - 1; // inside the border
            QVERIFY2(
                qAbs(x - (column + 0.5)) <= 1.0,
                qPrintable(
                    QString("slider %1 at %2: thumb over column %3").arg(i).arg(position).arg(x)));
        }
    }
}

// Checks the accessible names and descriptions of the sliders, strips, style box and picture.
void TestSetting::forAssistiveTechnology() {
    SettingsDialog d(m_host);
    QList<QWidget*> named = {d.colourSliders[0], d.colourSliders[1], d.colourSliders[2],
                             d.colourSliders[3], d.fontSizeSlider,   d.colourStrips[0],
                             d.colourStrips[1],  d.colourStrips[2],  d.colourStrips[3],
                             d.fontStyleBox,     d.soundsPicture};
    QSet<QString> names;
    for (QWidget* w : named) {
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(!w->accessibleDescription().isEmpty(), qPrintable(w->objectName()));
        names.insert(w->accessibleName());
    }
    // The set holds one entry per distinct name. Equal counts mean all 11 controls have different
    // names.
    QCOMPARE(names.size(), named.size()); // each told apart
    // The interface must exist and report the meaning slider's role and name.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(d.colourSliders[2]);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Slider);
    QCOMPARE(a->text(QAccessible::Name), QString("Meaning colour"));
    // the labels lead to their controls
    QCOMPARE(d.meaningLabel->buddy(), d.colourSliders[2]);
    QCOMPARE(d.fontStyleLabel->buddy(), d.fontStyleBox);
    QCOMPARE(d.fontSizeLabel->buddy(), d.fontSizeSlider);
}

// Opening data: the settings in `now`, the slider and style positions expected, and the calls
// expected during construction.
void TestSetting::opening_data() {
    QTest::addColumn<Settings>("now");
    QTest::addColumn<QList<int>>("sliders"); // four colour sliders, then the size
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("calls");

    const Settings d = defaults();
    // With the defaults, the opening sends 12 strings: each colour slider's preview in slider
    // order, then the size, then the style. Every call but the last carries style -1.
    QTest::newRow("defaults") << d << QList<int>{4649, 4649, kMeaningAt, 4790, 10} << 0
                              << (QStringList()
                                  << colourCalls(0, 4649, -1) << colourCalls(1, 4649, -1)
                                  << colourCalls(2, kMeaningAt, -1) << colourCalls(3, 4790, -1)
                                  << both(0, 0, 0, 0, 10, -1) << both(0, 0, 0, 0, 0, 0));

    Settings off = d;
    // A search box colour not on the strip leaves slider 0 at 0 and sends no call for it. The size
    // of 8 also sends none, since the slider is already at its minimum.
    off.Color_SearchBox = 0x123456; // hand-edited, not on the strip
    off.Color_WordList = colourValue({255, 0, 0});
    off.Font_Size = 8;
    off.Font_Style = 3;
    QTest::newRow("colour not on the strip, red, size 8, bold italic")
        << off << QList<int>{0, kRedAt, kMeaningAt, 4790, 8} << 3
        << (QStringList() << colourCalls(1, kRedAt, -1) << colourCalls(2, kMeaningAt, -1)
                          << colourCalls(3, 4790, -1) << both(0, 0, 0, 0, 0, 3));

    Settings fraction = d;
    // A fractional size puts the slider at 10 and sends a size call of 10. opening() checks that
    // noted() carries the size made whole.
    fraction.Font_Size = 9.75;
    fraction.Font_Style = 2;
    QTest::newRow("size 9.75 is noted as 10")
        << fraction << QList<int>{4649, 4649, kMeaningAt, 4790, 10} << 2
        << (QStringList() << colourCalls(0, 4649, -1) << colourCalls(1, 4649, -1)
                          << colourCalls(2, kMeaningAt, -1) << colourCalls(3, 4790, -1)
                          << both(0, 0, 0, 0, 10, -1) << both(0, 0, 0, 0, 0, 2));

    // Sizes 20 and 4 fall outside 8 to 16, and 0x010203 is on no strip. No colour or size call is
    // sent, the size slider stays at 8, and only the style call of 1 remains.
    for (double big : {20.0, 4.0}) {
        Settings outside = d;
        outside.Color_SearchBox = outside.Color_WordList = outside.Color_Meaning =
            outside.Font_Color = 0x010203;
        outside.Font_Size = big;
        outside.Font_Style = 1;
        QTest::addRow("size %g stays off the slider", big)
            << outside << QList<int>{0, 0, 0, 0, 8} << 1 << both(0, 0, 0, 0, 0, 1);
    }
}

// Checks the positions, calls and noted values the dialog takes from `now` when it is built.
void TestSetting::opening() {
    QFETCH(Settings, now);
    QFETCH(QList<int>, sliders);
    QFETCH(int, style);
    QFETCH(QStringList, calls);
    // Must be set before construction, because the dialog reads currentSettings while it is being
    // built.
    m_host.now = now;
    SettingsDialog d(m_host);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(sliderAt(d, i)->value(), sliders[i]);
    QCOMPARE(d.fontStyleBox->currentIndex(), style);
    QCOMPARE(m_host.calls, calls);
    // Opening never writes the sound flags.
    QVERIFY(m_host.flagsSet.isEmpty());
    // noted() holds the six values from `now` with the size made whole, tagged for the large
    // window.
    QCOMPARE(d.noted(), (AppearanceCall{kLargeWindow, now.Color_SearchBox, now.Color_WordList,
                                        now.Color_Meaning, now.Font_Color,
                                        wholeFontSize(now.Font_Size), now.Font_Style}));
}

// Data for moving one colour slider by value or by key, and whether that move should preview.
void TestSetting::colourSliderPreview_data() {
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("previews");
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("slider %d set", i) << i << 0 << "set" << 1500 << true;
        QTest::addRow("slider %d at its left end", i) << i << 2 << "set" << 0 << true;
        // The text colour slider opens at 4790, so setting it to 4790 changes nothing and previews
        // nothing.
        QTest::addRow("slider %d at its right end", i) << i << 3 << "set" << 4790 << (i != 3);
    }
    // keyboard steps from the opening places 4649 (search box) and 4790 (text colour)
    QTest::newRow("Right arrow") << 0 << 1 << "Right" << 4650 << true;
    QTest::newRow("Page Up") << 0 << 0 << "PageUp" << 4654 << true;
    QTest::newRow("Page Down") << 0 << 0 << "PageDown" << 4644 << true;
    QTest::newRow("Home") << 3 << 0 << "Home" << 0 << true;
    QTest::newRow("Left arrow") << 3 << 0 << "Left" << 4789 << true;
    QTest::newRow("Right arrow at the end") << 3 << 0 << "Right" << 4790 << false;
}

// Moves one colour slider and compares the preview it sends with the expected call.
void TestSetting::colourSliderPreview() {
    QFETCH(int, slider);
    QFETCH(int, style);
    QFETCH(QString, how);
    QFETCH(int, position);
    QFETCH(bool, previews);
    SettingsDialog d(m_host);
    // Sets the style before clearing the record, so the expected preview carries it.
    d.fontStyleBox->setCurrentIndex(style);
    // Drops the opening's calls, so only the slider's preview remains.
    m_host.calls.clear();
    QSlider* s = d.colourSliders[slider];
    if (how == "set") {
        s->setValue(position);
    } else {
        // Any other name maps to Left.
        const Qt::Key key = how == "Right"      ? Qt::Key_Right
                            : how == "PageUp"   ? Qt::Key_PageUp
                            : how == "PageDown" ? Qt::Key_PageDown
                            : how == "Home"     ? Qt::Key_Home
                                                : Qt::Key_Left;
        QTest::keyClick(s, key);
    }
    QCOMPARE(s->value(), position);
    // a slider already there changes nothing and previews nothing
    QCOMPARE(m_host.calls, previews ? colourCalls(slider, position, style) : QStringList());
}

// Checks what the size slider and the style box preview.
void TestSetting::sizeAndStylePreview() {
    SettingsDialog d(m_host);
    m_host.calls.clear();
    // A size preview carries the size with every colour at 0 and the current style.
    d.fontSizeSlider->setValue(16);
    QCOMPARE(m_host.calls, both(0, 0, 0, 0, 16, 0));
    m_host.calls.clear();
    // Page Up at 16 changes nothing. Left then gives 15, so exactly one call reaches each window.
    QTest::keyClick(d.fontSizeSlider, Qt::Key_PageUp); // at the end already
    QTest::keyClick(d.fontSizeSlider, Qt::Key_Left);
    QCOMPARE(m_host.calls, both(0, 0, 0, 0, 15, 0));
    // Each style change previews the style alone, with size 0.
    for (int style : {3, 1, 2, 0}) {
        m_host.calls.clear();
        d.fontStyleBox->setCurrentIndex(style);
        QCOMPARE(m_host.calls, both(0, 0, 0, 0, 0, style));
    }
    // the size carries the style chosen
    d.fontStyleBox->setCurrentIndex(3);
    m_host.calls.clear();
    d.fontSizeSlider->setValue(8);
    QCOMPARE(m_host.calls, both(0, 0, 0, 0, 8, 3));
    // chosen from the list with the keyboard
    m_host.calls.clear();
    // Keyboard input needs the box shown and focused. Up from index 3 selects 2.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.fontStyleBox->setFocus();
    QTest::keyClick(d.fontStyleBox, Qt::Key_Up);
    QCOMPARE(m_host.calls, both(0, 0, 0, 0, 0, 2));
}

// Data for pressing a strip. x counts pixels from the strip's left edge, border included, so the
// column is x-1 and the position is 15 per column.
void TestSetting::stripPressMovesItsSlider_data() {
    QTest::addColumn<int>("strip");
    QTest::addColumn<int>("x"); // pixels in the strip, its border included
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("position");
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("strip %d, first column", i) << i << 1 << Qt::LeftButton << 0;
        QTest::addRow("strip %d, column 258", i) << i << 259 << Qt::LeftButton << 3870;
    }
    // Pixel 0 is the border and still gives position 0.
    QTest::newRow("left border") << 0 << 0 << Qt::LeftButton << 0;
    // x=320 is column 319, which gives 319*15 = 4785.
    QTest::newRow("last column") << 1 << 320 << Qt::LeftButton << 4785;
    // x=321 would be column 320, or 4800, which is past the slider's maximum, so the slider is
    // held at 4790.
    QTest::newRow("right border, beyond the slider's end") << 2 << 321 << Qt::LeftButton << 4790;
    // x=301 is column 300, which gives 4500.
    QTest::newRow("white column") << 0 << 301 << Qt::LeftButton << 4500;
    // The right button also moves the slider: x=101 is column 100, which gives 1500.
    QTest::newRow("right button") << 3 << 101 << Qt::RightButton << 1500;
}

// Presses a strip and checks that only its slider moves and that one preview is sent.
void TestSetting::stripPressMovesItsSlider() {
    QFETCH(int, strip);
    QFETCH(int, x);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, position);
    SettingsDialog d(m_host);
    // The strips are on the second page, which must be visible to take the press.
    d.pageTabs->tabs()->setCurrentIndex(1);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    m_host.calls.clear();
    QList<int> before;
    for (int i = 0; i < 5; ++i)
        before << sliderAt(d, i)->value();
    // y=5 is the middle of the 10-pixel strip.
    QTest::mousePress(d.colourStrips[strip], button, {}, QPoint(x, 5));
    QCOMPARE(d.colourSliders[strip]->value(), position);
    QCOMPARE(m_host.calls, colourCalls(strip, position, 0));
    // The press must move no other slider, including the size slider.
    for (int other = 0; other < 5; ++other)
        if (other != strip)
            QCOMPARE(sliderAt(d, other)->value(), before[other]);
    // Release adds nothing: the two strings are the press's call on each window.
    QTest::mouseRelease(d.colourStrips[strip], button, {}, QPoint(x, 5));
    QCOMPARE(m_host.calls.size(), 2);
}

// Checks that Reset returns every control to its default without touching the sound flags.
void TestSetting::reset() {
    // Two flags off and style 1 at opening show that Reset ticks every box and puts the style back
    // to 0.
    m_host.now.Sound_Button = m_host.now.Sound_Tabs = false;
    m_host.now.Font_Style = 1;
    SettingsDialog d(m_host);
    d.colourSliders[0]->setValue(100);
    d.fontSizeSlider->setValue(14);
    d.soundBoxes[0]->setChecked(false);
    m_host.calls.clear();
    // runModal clicks Reset inside the dialog's loop. kLeftOpen means no button ended it.
    const int result = runModal(d, [&] { QTest::mouseClick(d.resetButton, Qt::LeftButton); });
    QCOMPARE(result, kLeftOpen); // Reset leaves the dialog open
    for (QCheckBox* c : d.soundBoxes)
        QVERIFY(c->isChecked());
    // Reset puts the meaning slider at 3870, while opening on the same colour gives kMeaningAt,
    // 3899.
    const QList<int> expected = {4550, 4550, 3870, 4700, 10};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(sliderAt(d, i)->value(), expected[i]);
    QCOMPARE(d.fontStyleBox->currentIndex(), 0);
    // Each Reset call carries its full colour value and the style still shown, 1, until the last
    // call sets the style to 0.
    QCOMPARE(m_host.calls, QStringList()
                               << both(kWhite, 0, 0, 0, 0, 1) << both(0, kWhite, 0, 0, 0, 1)
                               << both(0, 0, kMeaning, 0, 0, 1) << both(0, 0, 0, kNearBlack, 0, 1)
                               << both(0, 0, 0, 0, 10, 1) << both(0, 0, 0, 0, 0, 0));
    // Reset alone writes no flags, so `now` keeps Sound_Button off.
    QVERIFY(m_host.flagsSet.isEmpty()); // flags only on OK
    QCOMPARE(m_host.now.Sound_Button, false);
}

// In `boxes`, an empty list leaves every box as it opened.
void TestSetting::ok_data() {
    QTest::addColumn<QList<int>>("flagsBefore");
    QTest::addColumn<QList<int>>("boxes"); // 0 clear, 1 ticked, 2 grayed
    QTest::addColumn<QList<int>>("flagsAfter");
    QTest::addColumn<bool>("resetFirst");
    QTest::newRow("unchanged") << QList<int>{1, 0, 1, 0, 1} << QList<int>{}
                               << QList<int>{1, 0, 1, 0, 1} << false;
    QTest::newRow("all off") << QList<int>{1, 1, 1, 1, 1} << QList<int>{0, 0, 0, 0, 0}
                             << QList<int>{0, 0, 0, 0, 0} << false;
    QTest::newRow("each its own") << QList<int>{0, 0, 0, 0, 0} << QList<int>{1, 0, 1, 1, 0}
                                  << QList<int>{1, 0, 1, 1, 0} << false;
    // A grayed box leaves its flag as it was before. Boxes 0, 1 and 4 keep 1, 0 and 1, while boxes
    // 2 and 3 take 0 and 1.
    QTest::newRow("grayed leaves the flag")
        << QList<int>{1, 0, 1, 0, 1} << QList<int>{2, 2, 0, 1, 2} << QList<int>{1, 0, 0, 1, 1}
        << false;
    // Reset ticks every box, so OK turns all five flags on.
    QTest::newRow("Reset, then OK")
        << QList<int>{0, 0, 0, 0, 0} << QList<int>{} << QList<int>{1, 1, 1, 1, 1} << true;
}

// Checks that OK writes the sound flags once and sends no appearance calls.
void TestSetting::ok() {
    QFETCH(QList<int>, flagsBefore);
    QFETCH(QList<int>, boxes);
    QFETCH(QList<int>, flagsAfter);
    QFETCH(bool, resetFirst);
    // Pointers into `now`: the dialog reads the flags from here, and setSoundFlags writes them
    // back here.
    bool* flags[5] = {&m_host.now.Sound_WordImported, &m_host.now.Sound_Button,
                      &m_host.now.Sound_Tabs, &m_host.now.Sound_SmallSizeDic,
                      &m_host.now.Sound_LargeSizeDic};
    for (int k = 0; k < 5; ++k)
        *flags[k] = flagsBefore[k];
    SettingsDialog d(m_host);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(d.soundBoxes[k]->isChecked(), bool(flagsBefore[k]));
    for (int k = 0; k < boxes.size(); ++k) {
        // Turns on the third state before the box is set to it.
        if (boxes[k] == 2)
            d.soundBoxes[k]->setTristate(true);
        d.soundBoxes[k]->setCheckState(boxes[k] == 2   ? Qt::PartiallyChecked
                                       : boxes[k] == 1 ? Qt::Checked
                                                       : Qt::Unchecked);
    }
    const int result = runModal(d, [&] {
        if (resetFirst)
            QTest::mouseClick(d.resetButton, Qt::LeftButton);
        // Cleared after any Reset, so only OK's calls are checked.
        m_host.calls.clear();
        QTest::mouseClick(d.okButton, Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // OK keeps the appearance as it was previewed and sends nothing.
    QVERIFY(m_host.calls.isEmpty()); // the appearance stays as previewed
    QCOMPARE(m_host.flagsSet.size(), 1);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(*flags[k], bool(flagsAfter[k]));
}

// Three ways to close the dialog without OK.
void TestSetting::restoreOnClose_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("close box") << "close";
    QTest::newRow("Escape") << "Escape";
}

// Checks that closing without OK restores the noted values once and writes no flags.
void TestSetting::restoreOnClose() {
    QFETCH(QString, how);
    // An off-strip colour, a fractional size and style 2 make the restored call differ from
    // Reset's defaults.
    m_host.now.Color_SearchBox = 0x123456;
    m_host.now.Font_Size = 9.75;
    m_host.now.Font_Style = 2;
    m_host.now.Sound_Tabs = false;
    SettingsDialog d(m_host);
    const int result = runModal(d, [&] {
        // Reset previews the defaults on both windows, and the box is unticked, before the dialog
        // is closed.
        QTest::mouseClick(d.resetButton, Qt::LeftButton); // Reset
        d.soundBoxes[4]->setChecked(false);
        m_host.calls.clear();
        if (how == "Cancel")
            QTest::mouseClick(d.cancelButton, Qt::LeftButton);
        else if (how == "close")
            d.close();
        else
            QTest::keyClick(&d, Qt::Key_Escape);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!d.isVisible());
    // the noted six, once, on both windows
    QCOMPARE(m_host.calls, both(0x123456, kWhite, kMeaning, kNearBlack, 10, 2));
    QVERIFY(m_host.flagsSet.isEmpty());
}

// Each row is one or two button words. The last word picks how the dialog ends.
void TestSetting::onTheTwoWindows_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("close box") << "close";
    QTest::newRow("Reset, then Cancel") << "Reset Cancel";
    QTest::newRow("Reset, then OK") << "Reset OK";
}

// Runs the dialog on the real windows and checks what each way of closing leaves on them.
void TestSetting::onTheTwoWindows() {
    QFETCH(QString, how);
    buildWindows();
    WindowsHost host(*m_large, *m_compact);
    // something other than the defaults on both windows
    const AppearanceCall other{kLargeWindow,
                               paletteColour(1500),
                               paletteColour(2000),
                               paletteColour(100),
                               paletteColour(3000),
                               14,
                               3};
    for (const std::int16_t w : {kLargeWindow, kCompactWindow}) {
        AppearanceCall c = other;
        c.window = w;
        quorvane::applyAppearance(
            w == kLargeWindow ? static_cast<DictionaryWindow&>(*m_large) : *m_compact, c);
    }
    Settings opening, openingMini;
    readAppearance(*m_large, opening);
    readAppearance(*m_compact, openingMini);

    // Constructing the dialog must leave both windows showing what they showed before.
    SettingsDialog d(host, m_large.get());
    Settings afterOpening, afterOpeningMini;
    readAppearance(*m_large, afterOpening);
    readAppearance(*m_compact, afterOpeningMini);
    QCOMPARE(afterOpening, opening);
    QCOMPARE(afterOpeningMini, openingMini);

    bool previewed = false;
    // Either Reset or four control changes, then a check that the compact window shows the preview
    // before the dialog ends.
    runModal(d, [&] {
        if (how.startsWith("Reset")) {
            QTest::mouseClick(d.resetButton, Qt::LeftButton);
        } else {
            d.colourSliders[0]->setValue(4700);
            d.colourSliders[3]->setValue(4550);
            d.fontSizeSlider->setValue(9);
            d.fontStyleBox->setCurrentIndex(1);
        }
        Settings shown;
        readAppearance(*m_compact, shown);
        previewed = shown != openingMini;
        // The last word of `how`, so "Reset OK" ends with OK.
        const QString button = how.section(' ', -1);
        if (button == "close")
            d.close();
        else
            QTest::mouseClick(button == "OK" ? d.okButton : d.cancelButton, Qt::LeftButton);
    });
    QVERIFY(previewed);
    Settings big, mini;
    readAppearance(*m_large, big);
    readAppearance(*m_compact, mini);
    // After Reset and OK both windows show the defaults. The word list colour is checked on the
    // large window only.
    if (how == "Reset OK") {
        for (const Settings& s : {big, mini}) {
            QCOMPARE(s.Color_SearchBox, kWhite);
            QCOMPARE(s.Color_Meaning, kMeaning);
            QCOMPARE(s.Font_Color, kNearBlack);
            QCOMPARE(wholeFontSize(s.Font_Size), std::int16_t(10));
            QCOMPARE(s.Font_Style, std::int16_t(0));
        }
        QCOMPARE(big.Color_WordList, kWhite);
    } else if (how == "OK") {
        QCOMPARE(big.Color_SearchBox, paletteColour(4700));
        QCOMPARE(mini.Color_SearchBox, paletteColour(4700));
        QCOMPARE(big.Font_Color, paletteColour(4550));
        QCOMPARE(mini.Font_Color, paletteColour(4550));
        QCOMPARE(wholeFontSize(mini.Font_Size), std::int16_t(9));
        QCOMPARE(big.Font_Style, std::int16_t(1));
        QCOMPARE(big.Color_WordList, opening.Color_WordList);
    } else {
        QCOMPARE(big, opening);
        QCOMPARE(mini, openingMini);
    }
}

// The word list slider changes only the large window's word list colour.
void TestSetting::wordListSliderRecoloursTheLargeWindowOnly() {
    buildWindows();
    WindowsHost host(*m_large, *m_compact);
    SettingsDialog d(host);
    Settings big0, mini0;
    readAppearance(*m_large, big0);
    readAppearance(*m_compact, mini0);
    // Keeps a copy to show the compact meaning box's palette is untouched.
    const QPalette miniMeaning = m_compact->controls().meaningBox->palette();
    d.colourSliders[1]->setValue(2000);
    Settings big1, mini1;
    readAppearance(*m_large, big1);
    readAppearance(*m_compact, mini1);
    QCOMPARE(big1.Color_WordList, paletteColour(2000));
    // The large window's Armenian headword list shows the new colour as its Base.
    const QColor arm = m_large->controls().armenianHeadwords->palette().color(QPalette::Base);
    QCOMPARE(colourValue({arm.red(), arm.green(), arm.blue()}), paletteColour(2000));
    // Once the word list field is put back, the large window must match its opening state field
    // for field.
    big1.Color_WordList = big0.Color_WordList;
    QCOMPARE(big1, big0);
    QCOMPARE(mini1, mini0);
    QCOMPARE(m_compact->controls().meaningBox->palette(), miniMeaning);
}

void TestSetting::blackTextComesBackOnCancel() {
    // A text colour the load left alone (not a number in the file) is the design's
    // black: 0 would leave the previewed colour, so the nearest colour goes back.
    buildWindows();
    WindowsHost host(*m_large, *m_compact);
    // Black text on the search and meaning boxes of both windows, as described in the comment
    // above.
    for (DictionaryWindow* w : {static_cast<DictionaryWindow*>(m_large.get()),
                                static_cast<DictionaryWindow*>(m_compact.get())})
        for (QWidget* box : {static_cast<QWidget*>(w->controls().searchBox),
                             static_cast<QWidget*>(w->controls().meaningBox)}) {
            QPalette p = box->palette();
            p.setColor(QPalette::Text, Qt::black);
            box->setPalette(p);
        }
    SettingsDialog d(host);
    // Black is noted as 0, and the text colour slider stays at 0.
    QCOMPARE(d.noted().fontColour, 0);
    QCOMPARE(d.colourSliders[3]->value(), 0); // black is not on the strip
    runModal(d, [&] {
        d.colourSliders[3]->setValue(1500);
        QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    });
    // The last two strings are the restore, one per window. Its text colour is colourValue({1, 0,
    // 0}), not 0.
    QCOMPARE(host.calls.mid(host.calls.size() - 2),
             both(kWhite, kWhite, kMeaning, colourValue({1, 0, 0}), 10, 0));
    for (DictionaryWindow* w : {static_cast<DictionaryWindow*>(m_large.get()),
                                static_cast<DictionaryWindow*>(m_compact.get())}) {
        // The restored text must be black or within one step of black in red.
        const QColor text = w->controls().meaningBox->palette().color(QPalette::Text);
        QVERIFY2(text.red() <= 1 && text.green() == 0 && text.blue() == 0, qPrintable(text.name()));
    }
}

// Saves a shot of each page, with a ticked box cleared and the style and size changed from the
// defaults.
void TestSetting::screenshots() {
    const QString dir = QStringLiteral(SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(dir));
    m_host.now.Sound_Tabs = false;
    m_host.now.Font_Style = 2;
    m_host.now.Font_Size = 12;
    SettingsDialog d(m_host);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The first page as the dialog opens.
    QVERIFY(d.grab().save(dir + "/settings-sounds.png"));
    // Clicking the second tab shows the appearance page for the second shot.
    QTest::mouseClick(d.pageTabs->tabs(), Qt::LeftButton, {},
                      d.pageTabs->tabs()->tabRect(1).center());
    QVERIFY(d.pages[1]->isVisible());
    QVERIFY(d.grab().save(dir + "/settings-appearance.png"));
}

// Creates the application and runs every private slot of TestSetting.
QTEST_MAIN(TestSetting)
#include "test_setting.moc"
