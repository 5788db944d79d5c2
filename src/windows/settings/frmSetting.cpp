#include "frmSetting.h"

#include "SettingsHost.h"
#include "core/settings/Palette.h"
#include "core/settings/SettingsKeys.h"
#include "windows/controls/PictureImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>

#include <cmath>

namespace quorvane {

namespace {

// The thumb's centre over the strip column of its position (position div 15),
// and the slider above the strip, not under it.
void placeOverStrip(DesignSlider* s, const QRect& strip) {
    const QRect design = s->geometry();
    s->setGeometry(design.left(), design.top(), design.width(), strip.top() - design.top());
    const double wanted = double(kColourSliderMax) / kTwipsPerPixel;
    const double span = s->handleCentre(s->maximum()) - s->handleCentre(s->minimum());
    const int width = design.width() + int(std::lround(wanted - span));
    s->resize(width, s->height());
    const double firstColumn = strip.left() + 1 + 0.5; // inside the 1-pixel border
    const int left = int(std::lround(firstColumn - s->handleCentre(s->minimum())));
    s->move(left, s->y());
}

constexpr std::int32_t kNearestToBlack = colourValue({1, 0, 0});

} // namespace

frmSetting::frmSetting(SettingsHost& host, QWidget* parent)
    : FormDialog(settingDesign(), parent), TabStrip(control<PageTabStrip>("TabStrip")),
      Label7(control<QLabel>("Label7")), Image1(control<PictureImage>("Image1")),
      Frame1(control<QGroupBox>("Frame1")), Frame2(control<QGroupBox>("Frame2")),
      LBL_WordList(control<QLabel>("LBL_WordList")),
      LBL_LookUpWord(control<QLabel>("LBL_LookUpWord")), LBL_Mean(control<QLabel>("LBL_Mean")),
      lbl_FontSize(control<QLabel>("lbl_FontSize")),
      lbl_FontStyle(control<QLabel>("lbl_FontStyle")),
      lbl_FontColor(control<QLabel>("lbl_FontColor")),
      Cmb_FontStyle(control<QComboBox>("Cmb_FontStyle")), m_host(host) {
    for (int i = 0; i < 2; ++i)
        PicTab[i] = control<QWidget>("PicTab", i);
    for (int k = 0; k < 5; ++k)
        Chk_Sounds[k] = control<QCheckBox>("Chk_Sounds", k);
    for (int i = 0; i < 4; ++i)
        PicColor[i] = control<ColourStrip>("PicColor", i);
    for (int i = 0; i < 5; ++i)
        Slider_Color[i] = control<QSlider>("Slider_Color", i);
    for (int i = 0; i < 3; ++i) {
        Cmd_Form[i] = control<QPushButton>("Cmd_Form", i);
        connect(Cmd_Form[i], &QPushButton::clicked, this, [this, i] { Cmd_Form_Click(i); });
    }

    for (QSlider* s : Slider_Color) {
        s->setSingleStep(1);
        s->setPageStep(5);
    }
    QLabel* const colourLabels[4] = {LBL_WordList, LBL_LookUpWord, LBL_Mean, lbl_FontColor};
    for (int i = 0; i < 4; ++i) {
        QSlider* s = Slider_Color[i];
        s->setRange(0, kColourSliderMax);
        s->setTickPosition(QSlider::NoTicks);
        colourLabels[i]->setBuddy(s);
        placeOverStrip(static_cast<DesignSlider*>(s), PicColor[i]->geometry());
    }
    const SettingKey& size = settingKey(SettingId::Font_Size);
    QSlider* sizeSlider = Slider_Color[4];
    sizeSlider->setRange(size.dialogMin, size.dialogMax);
    sizeSlider->setValue(size.dialogMin);
    sizeSlider->setTickPosition(QSlider::TicksBelow);
    sizeSlider->setTickInterval(1);
    lbl_FontSize->setBuddy(sizeSlider);
    lbl_FontStyle->setBuddy(Cmb_FontStyle);

    Form_Load();

    connect(TabStrip->tabs(), &QTabBar::currentChanged, this, [this] { TabStrip_Click(); });
    for (int i = 0; i < 4; ++i)
        connect(PicColor[i], &ColourStrip::MouseDown, this,
                [this, i](double x) { PicColor_MouseDown(i, x); });
}

void frmSetting::Form_Load() {
    // The pages are borderless holders from the start. The style box: its four
    // styles, none chosen yet.
    Cmb_FontStyle->setCurrentIndex(-1);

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
