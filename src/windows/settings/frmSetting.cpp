#include "frmSetting.h"

#include "SettingsHost.h"
#include "core/design/Twips.h"
#include "core/settings/Palette.h"
#include "core/settings/SettingsKeys.h"
#include "windows/controls/PictureImage.h"
#include "windows/kit/DesignBuilder.h"
#include "windows/kit/KeyboardKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// The design's Tahoma 8.25, or the nearest narrow sans-serif face.
QFont tahoma(bool bold = false) {
    QFont f;
    f.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, const QRect& r) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    l->setFont(tahoma());
    return l;
}

// A design row is one line of the old dialog font, lower than some Qt controls:
// grow it about its middle so nothing is cut.
QRect designRow(QRect r, const QSize& hint) {
    const int grow = std::max(0, hint.height() - r.height());
    return r.adjusted(0, -grow / 2, 0, grow - grow / 2);
}

// A slider whose thumb can be measured, to line it up with its colour strip.
class DesignSlider : public QSlider {
public:
    explicit DesignSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}
    double handleCentre(int value) const {
        QStyleOptionSlider o;
        initStyleOption(&o);
        o.sliderPosition = o.sliderValue = value;
        return style()
            ->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, this)
            .toRectF()
            .center()
            .x();
    }
};

// The thumb's centre over the strip column of its position (position div 15),
// and the slider above the strip, not under it.
void placeOverStrip(DesignSlider* s, const QRect& design, const QRect& strip) {
    s->setGeometry(design.left(), design.top(), design.width(), strip.top() - design.top());
    const double wanted = double(kColourSliderMax) / kTwipsPerPixel;
    const double span = s->handleCentre(s->maximum()) - s->handleCentre(s->minimum());
    const int width = design.width() + int(std::lround(wanted - span));
    s->resize(width, s->height());
    const double firstColumn = strip.left() + 1 + 0.5; // inside the 1-pixel border
    const int left = int(std::lround(firstColumn - s->handleCentre(s->minimum())));
    s->move(left, s->y());
}

// The design's tabs are one line of Tahoma high: the pages lie just below them.
class DesignTabBar : public QTabBar {
public:
    DesignTabBar(int height, QWidget* parent) : QTabBar(parent), m_height(height) {}

protected:
    QSize tabSizeHint(int index) const override {
        const QSize hint = QTabBar::tabSizeHint(index);
        return {hint.width(), std::min(hint.height(), m_height)};
    }

private:
    int m_height;
};

constexpr const char* kSoundTexts[5] = {"When word imported", "Buttons sound", "Tabs change",
                                        "Change to small dictionary", "Change to large dictionary"};
constexpr const char* kColourNames[4] = {"Search box colour", "Word list colour", "Meaning colour",
                                         "Text colour"};
constexpr const char* kStyles[4] = {"Regular", "Italic", "Bold", "Bold Italic"};

constexpr std::int32_t kNearestToBlack = colourValue({1, 0, 0});

// From the strip's top to the pages' top.
constexpr int kTabsHeight = twipsToPixels(450) - twipsToPixels(120);

} // namespace

SettingsTabStrip::SettingsTabStrip(QWidget* parent)
    : QWidget(parent), m_tabs(new DesignTabBar(kTabsHeight, this)) {
    m_tabs->setObjectName(QStringLiteral("TabStrip.tabs"));
    m_tabs->setFont(tahoma());
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
}

QRect SettingsTabStrip::pageArea() const {
    const int top = m_tabs->sizeHint().height();
    return QRect(0, top, width(), height() - top);
}

void SettingsTabStrip::resizeEvent(QResizeEvent*) { placeTabs(); }

void SettingsTabStrip::placeTabs() {
    m_tabs->setGeometry(2, 0, width() - 4, m_tabs->sizeHint().height());
}

void SettingsTabStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionTabWidgetFrame o;
    o.initFrom(this);
    o.rect = pageArea();
    o.shape = QTabBar::RoundedNorth;
    o.tabBarSize = m_tabs->size();
    o.tabBarRect = m_tabs->geometry();
    o.selectedTabRect = m_tabs->tabRect(m_tabs->currentIndex()).translated(m_tabs->pos());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &o, &p, this);
}

ColourStrip::ColourStrip(const QPixmap& strip, QWidget* parent) : QWidget(parent), m_strip(strip) {
    setCursor(handPointer());
}

void ColourStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawPixmap(1, 1, m_strip);
}

void ColourStrip::mousePressEvent(QMouseEvent* e) {
    e->accept();
    emit MouseDown((e->position().x() - 1) * kTwipsPerPixel);
}

frmSetting::frmSetting(SettingsHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_host(host) {
    setObjectName(QStringLiteral("frmSetting"));
    setWindowTitle(QStringLiteral("Setting"));
    const QSize client(twipsToPixels(6135), twipsToPixels(6855));
    setFixedSize(client);
    setFont(tahoma());

    TabStrip = new SettingsTabStrip(this);
    TabStrip->setObjectName(QStringLiteral("TabStrip"));
    TabStrip->setGeometry(twipsRect(120, 120, 5895, 6135));
    TabStrip->tabs()->addTab(QStringLiteral("Sounds"));
    TabStrip->tabs()->addTab(QStringLiteral("Appearance"));
    TabStrip->placeTabs();
    TabStrip->tabs()->setAccessibleName(QStringLiteral("Settings pages"));

    const char* pageNames[2] = {"Sounds", "Appearance"};
    for (int i = 1; i >= 0; --i) { // the Sounds page on top
        auto* page = new QWidget(this);
        page->setObjectName(controlName("PicTab", i));
        page->setGeometry(twipsRect(150, 450, 5800, 5750));
        page->setAccessibleName(QString::fromLatin1(pageNames[i]));
        PicTab[i] = page;
    }

    // The Sounds page.
    Label7 = makeLabel(PicTab[0], "Label7",
                       "To change sounds, click a program event in the following list.",
                       twipsRect(240, 240, 5535, 255));
    Image1 = new PictureImage(designPicture("settings_sounds"), PicTab[0]);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(twipsRect(1680, 960, 2130, 1935).topLeft());
    Image1->setAccessibleName(QStringLiteral("Sounds"));
    Image1->setAccessibleDescription(QStringLiteral("Picture of a loudspeaker"));
    for (int k = 0; k < 5; ++k) {
        auto* c = new QCheckBox(QString::fromLatin1(kSoundTexts[k]), PicTab[0]);
        c->setObjectName(controlName("Chk_Sounds", k));
        c->setFont(tahoma());
        c->setGeometry(designRow(twipsRect(600, 3600 + 360 * k, 4455, 255), c->sizeHint()));
        c->setAccessibleDescription(QStringLiteral("Play a sound for this event"));
        Chk_Sounds[k] = c;
    }

    // The Appearance page.
    Frame1 = new QGroupBox(QStringLiteral("Colors"), PicTab[1]);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(tahoma(true));
    Frame1->setGeometry(twipsRect(100, 100, 5585, 3255));
    Frame2 = new QGroupBox(QStringLiteral("Fonts"), PicTab[1]);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFont(tahoma(true));
    Frame2->setGeometry(twipsRect(100, 3450, 5585, 2175));

    LBL_WordList = makeLabel(Frame1, "LBL_WordList", "Search Box", twipsRect(300, 360, 1095, 255));
    LBL_LookUpWord = makeLabel(Frame1, "LBL_LookUpWord", "Word List  (only for large dictionary)",
                               twipsRect(300, 1320, 3495, 255));
    LBL_Mean = makeLabel(Frame1, "LBL_Mean", "Meaning", twipsRect(300, 2280, 1095, 255));
    lbl_FontSize = makeLabel(Frame2, "lbl_FontSize", "Size", twipsRect(300, 360, 1095, 255));
    lbl_FontStyle =
        makeLabel(Frame2, "lbl_FontStyle", "Font Style", twipsRect(3600, 360, 1095, 255));
    lbl_FontColor = makeLabel(Frame2, "lbl_FontColor", "Color", twipsRect(300, 1200, 1095, 255));

    struct ColourRow {
        QGroupBox* frame;
        QRect slider, strip;
        QLabel* label;
    };
    const ColourRow rows[4] = {
        {Frame1, twipsRect(165, 600, 5235, 555), twipsRect(365, 960, 4830, 150), LBL_WordList},
        {Frame1, twipsRect(160, 1560, 5235, 555), twipsRect(365, 1920, 4830, 150), LBL_LookUpWord},
        {Frame1, twipsRect(160, 2520, 5235, 555), twipsRect(365, 2880, 4830, 150), LBL_Mean},
        {Frame2, twipsRect(165, 1440, 5235, 555), twipsRect(360, 1800, 4830, 150), lbl_FontColor}};
    const QPixmap strip = designPicture("colour_strip");
    for (int i = 0; i < 4; ++i) {
        auto* s = new DesignSlider(rows[i].frame);
        s->setObjectName(controlName("Slider_Color", i));
        s->setRange(0, kColourSliderMax);
        s->setSingleStep(1);
        s->setPageStep(5);
        s->setTickPosition(QSlider::NoTicks);
        s->setAccessibleName(QString::fromLatin1(kColourNames[i]));
        s->setAccessibleDescription(
            QStringLiteral("Position on the colour strip below; the dictionary windows "
                           "show the colour at once"));
        rows[i].label->setBuddy(s);
        auto* c = new ColourStrip(strip, rows[i].frame);
        c->setObjectName(controlName("PicColor", i));
        c->setGeometry(rows[i].strip);
        c->setAccessibleName(QString::fromLatin1(kColourNames[i]) + QStringLiteral(" strip"));
        c->setAccessibleDescription(QStringLiteral("Colours from red round to red, then white "
                                                   "and near-black; a click moves the slider "
                                                   "above to that colour"));
        placeOverStrip(s, rows[i].slider, rows[i].strip);
        Slider_Color[i] = s;
        PicColor[i] = c;
    }
    const SettingKey& size = settingKey(SettingId::Font_Size);
    auto* sizeSlider = new QSlider(Qt::Horizontal, Frame2);
    sizeSlider->setObjectName(controlName("Slider_Color", 4));
    sizeSlider->setGeometry(twipsRect(165, 600, 3075, 555));
    sizeSlider->setRange(size.dialogMin, size.dialogMax);
    sizeSlider->setValue(size.dialogMin);
    sizeSlider->setSingleStep(1);
    sizeSlider->setPageStep(5);
    sizeSlider->setTickPosition(QSlider::TicksBelow);
    sizeSlider->setTickInterval(1);
    sizeSlider->setAccessibleName(QStringLiteral("Text size"));
    sizeSlider->setAccessibleDescription(
        QStringLiteral("Size of the dictionary windows' text in points"));
    lbl_FontSize->setBuddy(sizeSlider);
    Slider_Color[4] = sizeSlider;

    Cmb_FontStyle = new QComboBox(Frame2);
    Cmb_FontStyle->setObjectName(QStringLiteral("Cmb_FontStyle"));
    Cmb_FontStyle->setFont(tahoma());
    Cmb_FontStyle->setAccessibleName(QStringLiteral("Font style"));
    Cmb_FontStyle->setAccessibleDescription(
        QStringLiteral("Style of the dictionary windows' text"));
    lbl_FontStyle->setBuddy(Cmb_FontStyle);

    const char* buttons[3] = {"Reset", "OK", "Cancel"};
    const char* buttonTips[3] = {"Put back the default sounds and appearance",
                                 "Keep these settings and close",
                                 "Put back the appearance of the opening and close"};
    const int buttonLeft[3] = {120, 3240, 4680};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(buttons[i]), this);
        b->setObjectName(controlName("Cmd_Form", i));
        b->setFont(tahoma());
        b->setGeometry(twipsRect(buttonLeft[i], 6360, 1335, 375));
        b->setAccessibleDescription(QString::fromLatin1(buttonTips[i]));
        connect(b, &QPushButton::clicked, this, [this, i] { Cmd_Form_Click(i); });
        Cmd_Form[i] = b;
    }

    // Tab order as designed: OK, Cancel, Reset, the tabs, the check boxes from
    // the last up, then the sliders and the style box.
    QList<QWidget*> order = {Cmd_Form[1], Cmd_Form[2], Cmd_Form[0], TabStrip->tabs()};
    for (int k = 4; k >= 0; --k)
        order << Chk_Sounds[k];
    order << Slider_Color[0] << Slider_Color[1] << Slider_Color[2] << Slider_Color[3]
          << Slider_Color[4] << Cmb_FontStyle;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    Cmd_Form[1]->setFocus();

    // The client area's corner at a fixed point of the screen.
    const QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = s ? s->geometry().topLeft() : QPoint();
    setGeometry(QRect(origin + twipsRect(2280, 1965, 0, 0).topLeft(), client));

    Form_Load();

    connect(TabStrip->tabs(), &QTabBar::currentChanged, this, [this] { TabStrip_Click(); });
    for (int i = 0; i < 4; ++i)
        connect(PicColor[i], &ColourStrip::MouseDown, this,
                [this, i](double x) { PicColor_MouseDown(i, x); });
}

void frmSetting::Form_Load() {
    // The pages are borderless holders from the start. The style box: its four
    // styles, none chosen yet, as high as its text needs.
    for (const char* style : kStyles)
        Cmb_FontStyle->addItem(QString::fromLatin1(style));
    Cmb_FontStyle->setCurrentIndex(-1); // nothing chosen yet
    Cmb_FontStyle->setGeometry(
        designRow(twipsRect(3600, 600, 1695, 315), Cmb_FontStyle->sizeHint()));

    // Changes from here on are previewed, the opening's own included.
    for (int i = 0; i < 5; ++i)
        connect(Slider_Color[i], &QSlider::valueChanged, this,
                [this, i] { Slider_Color_Change(i); });
    connect(Cmb_FontStyle, &QComboBox::currentIndexChanged, this,
            [this] { Cmb_FontStyle_Click(); });

    const Settings now = m_host.currentSettings();
    m_noted.window = kLargeWindow;
    m_noted.searchBoxColour = now.Color_SearchBox;
    m_noted.wordListColour = now.Color_WordList;
    m_noted.meaningColour = now.Color_Meaning;
    m_noted.fontColour = now.Font_Color;
    m_noted.fontSize = wholeFontSize(now.Font_Size);
    m_noted.styleCode = now.Font_Style;

    // Each slider at the last strip position of its colour; a colour not on the
    // strip leaves it at 0. The moves preview the same colour again.
    const std::int32_t colours[4] = {m_noted.searchBoxColour, m_noted.wordListColour,
                                     m_noted.meaningColour, m_noted.fontColour};
    for (int i = 0; i < 4; ++i)
        Slider_Color[i]->setValue(palettePosition(colours[i]));
    // A size the slider cannot show leaves it where it is: opening changes nothing.
    if (m_noted.fontSize >= Slider_Color[4]->minimum() &&
        m_noted.fontSize <= Slider_Color[4]->maximum())
        Slider_Color[4]->setValue(m_noted.fontSize);
    if (m_noted.styleCode >= 0 && m_noted.styleCode < Cmb_FontStyle->count())
        Cmb_FontStyle->setCurrentIndex(m_noted.styleCode);

    for (std::size_t k = 0; k < kSoundKeys.size(); ++k)
        Chk_Sounds[k]->setChecked(settingValue(now, kSoundKeys[k]) != 0);

    TabStrip_Click(); // the page of the selected tab, "Sounds"
}

void frmSetting::TabStrip_Click() {
    const int tab = TabStrip->tabs()->currentIndex();
    PicTab[0]->setVisible(tab == 0);
    PicTab[1]->setVisible(tab == 1);
}

void frmSetting::applyToBoth(AppearanceCall call) {
    call.window = kLargeWindow;
    m_host.applyAppearance(call);
    call.window = kCompactWindow;
    m_host.applyAppearance(call);
}

void frmSetting::Slider_Color_Change(int index) {
    AppearanceCall call;
    call.styleCode = static_cast<std::int16_t>(Cmb_FontStyle->currentIndex());
    const int value = Slider_Color[index]->value();
    switch (index) {
    case 0: call.searchBoxColour = paletteColour(value); break;
    case 1: call.wordListColour = paletteColour(value); break;
    case 2: call.meaningColour = paletteColour(value); break;
    case 3: call.fontColour = paletteColour(value); break;
    default: call.fontSize = static_cast<std::int16_t>(value); break;
    }
    applyToBoth(call);
}

void frmSetting::PicColor_MouseDown(int index, double twipsX) {
    Slider_Color[index]->setValue(paletteSliderPosition(twipsX));
}

void frmSetting::Cmb_FontStyle_Click() {
    AppearanceCall call;
    call.styleCode = static_cast<std::int16_t>(Cmb_FontStyle->currentIndex());
    applyToBoth(call);
}

void frmSetting::restoreNoted() {
    // Black is 0, which leaves a colour as it is: put back the nearest colour
    // that can be applied, or a previewed colour would stay after Cancel.
    AppearanceCall call = m_noted;
    for (std::int32_t* c :
         {&call.searchBoxColour, &call.wordListColour, &call.meaningColour, &call.fontColour})
        if (*c == 0)
            *c = kNearestToBlack;
    applyToBoth(call);
}

void frmSetting::Cmd_Form_Click(int index) {
    switch (index) {
    case 0:
        for (QCheckBox* c : Chk_Sounds)
            c->setChecked(true);
        for (int i = 0; i < 4; ++i)
            Slider_Color[i]->setValue(kResetColourPositions[i]);
        Slider_Color[4]->setValue(kResetFontSize);
        Cmb_FontStyle->setCurrentIndex(kResetStyleCode);
        break;
    case 1: {
        Settings s = m_host.currentSettings();
        for (std::size_t k = 0; k < kSoundKeys.size(); ++k) {
            const Qt::CheckState state = Chk_Sounds[k]->checkState();
            if (state != Qt::PartiallyChecked) // the grayed state leaves its flag
                setSettingValue(s, kSoundKeys[k], state == Qt::Checked);
        }
        m_host.setSoundFlags(s);
        accept();
        break;
    }
    case 2:
        restoreNoted();
        QDialog::reject();
        break;
    default: break;
    }
}

void frmSetting::reject() {
    restoreNoted();
    QDialog::reject();
}

} // namespace quorvane
