#include "SettingsDialog.h"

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

SettingsDialog::SettingsDialog(SettingsHost& host, QWidget* parent)
    : FormDialog(settingsDialogDesign(), parent), pageTabs(control<PageTabStrip>("TabStrip")),
      soundsTitle(control<QLabel>("Label7")), soundsPicture(control<PictureImage>("Image1")),
      coloursFrame(control<QGroupBox>("Frame1")), fontsFrame(control<QGroupBox>("Frame2")),
      searchBoxLabel(control<QLabel>("LBL_WordList")),
      wordListLabel(control<QLabel>("LBL_LookUpWord")), meaningLabel(control<QLabel>("LBL_Mean")),
      fontSizeLabel(control<QLabel>("lbl_FontSize")),
      fontStyleLabel(control<QLabel>("lbl_FontStyle")),
      textColourLabel(control<QLabel>("lbl_FontColor")),
      fontStyleBox(control<QComboBox>("Cmb_FontStyle")), m_host(host) {
    for (int i = 0; i < 2; ++i)
        pages[i] = control<QWidget>("PicTab", i);
    for (int k = 0; k < 5; ++k)
        soundBoxes[k] = control<QCheckBox>("Chk_Sounds", k);
    for (int i = 0; i < 4; ++i)
        colourStrips[i] = control<ColourStrip>("PicColor", i);
    for (int i = 0; i < 4; ++i)
        colourSliders[i] = control<QSlider>("Slider_Color", i);
    fontSizeSlider = control<QSlider>("Slider_Color", 4);
    resetButton = control<QPushButton>("Cmd_Form", 0);
    okButton = control<QPushButton>("Cmd_Form", 1);
    cancelButton = control<QPushButton>("Cmd_Form", 2);
    connect(resetButton, &QPushButton::clicked, this, &SettingsDialog::resetClicked);
    connect(okButton, &QPushButton::clicked, this, &SettingsDialog::okClicked);
    connect(cancelButton, &QPushButton::clicked, this, &SettingsDialog::cancelClicked);

    for (QSlider* s :
         {colourSliders[0], colourSliders[1], colourSliders[2], colourSliders[3], fontSizeSlider}) {
        s->setSingleStep(1);
        s->setPageStep(5);
    }
    QLabel* const colourLabels[4] = {searchBoxLabel, wordListLabel, meaningLabel, textColourLabel};
    for (int i = 0; i < 4; ++i) {
        QSlider* s = colourSliders[i];
        s->setRange(0, kColourSliderMax);
        s->setTickPosition(QSlider::NoTicks);
        colourLabels[i]->setBuddy(s);
        placeOverStrip(static_cast<DesignSlider*>(s), colourStrips[i]->geometry());
    }
    const SettingKey& size = settingKey(SettingId::Font_Size);
    QSlider* sizeSlider = fontSizeSlider;
    sizeSlider->setRange(size.dialogMin, size.dialogMax);
    sizeSlider->setValue(size.dialogMin);
    sizeSlider->setTickPosition(QSlider::TicksBelow);
    sizeSlider->setTickInterval(1);
    fontSizeLabel->setBuddy(sizeSlider);
    fontStyleLabel->setBuddy(fontStyleBox);

    load();

    connect(pageTabs->tabs(), &QTabBar::currentChanged, this, [this] { showChosenPage(); });
    for (int i = 0; i < 4; ++i)
        connect(colourStrips[i], &ColourStrip::MouseDown, this,
                [this, i](double x) { colourStripPressed(i, x); });
}

void SettingsDialog::load() {
    // The pages are borderless holders from the start. The style box: its four
    // styles, none chosen yet.
    fontStyleBox->setCurrentIndex(-1);

    // Changes from here on are previewed, the opening's own included.
    for (int i = 0; i < 4; ++i)
        connect(colourSliders[i], &QSlider::valueChanged, this,
                [this, i] { colourSliderMoved(i); });
    connect(fontSizeSlider, &QSlider::valueChanged, this, &SettingsDialog::fontSizeMoved);
    connect(fontStyleBox, &QComboBox::currentIndexChanged, this, [this] { fontStyleChosen(); });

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
        colourSliders[i]->setValue(palettePosition(colours[i]));
    // A size the slider cannot show leaves it where it is: opening changes nothing.
    if (m_noted.fontSize >= fontSizeSlider->minimum() &&
        m_noted.fontSize <= fontSizeSlider->maximum())
        fontSizeSlider->setValue(m_noted.fontSize);
    if (m_noted.styleCode >= 0 && m_noted.styleCode < fontStyleBox->count())
        fontStyleBox->setCurrentIndex(m_noted.styleCode);

    for (std::size_t k = 0; k < kSoundKeys.size(); ++k)
        soundBoxes[k]->setChecked(settingValue(now, kSoundKeys[k]) != 0);

    showChosenPage(); // the page of the selected tab, "Sounds"
}

void SettingsDialog::showChosenPage() {
    const int tab = pageTabs->tabs()->currentIndex();
    pages[0]->setVisible(tab == 0);
    pages[1]->setVisible(tab == 1);
}

void SettingsDialog::applyToBoth(AppearanceCall call) {
    call.window = kLargeWindow;
    m_host.applyAppearance(call);
    call.window = kCompactWindow;
    m_host.applyAppearance(call);
}

void SettingsDialog::colourSliderMoved(int index) {
    AppearanceCall call;
    call.styleCode = static_cast<std::int16_t>(fontStyleBox->currentIndex());
    const std::int32_t colour = paletteColour(colourSliders[index]->value());
    switch (index) {
    case 0: call.searchBoxColour = colour; break;
    case 1: call.wordListColour = colour; break;
    case 2: call.meaningColour = colour; break;
    default: call.fontColour = colour; break;
    }
    applyToBoth(call);
}

void SettingsDialog::fontSizeMoved() {
    AppearanceCall call;
    call.styleCode = static_cast<std::int16_t>(fontStyleBox->currentIndex());
    call.fontSize = static_cast<std::int16_t>(fontSizeSlider->value());
    applyToBoth(call);
}

void SettingsDialog::colourStripPressed(int index, double twipsX) {
    colourSliders[index]->setValue(paletteSliderPosition(twipsX));
}

void SettingsDialog::fontStyleChosen() {
    AppearanceCall call;
    call.styleCode = static_cast<std::int16_t>(fontStyleBox->currentIndex());
    applyToBoth(call);
}

void SettingsDialog::restoreNoted() {
    // Black is 0, which leaves a colour as it is: put back the nearest colour
    // that can be applied, or a previewed colour would stay after Cancel.
    AppearanceCall call = m_noted;
    for (std::int32_t* c :
         {&call.searchBoxColour, &call.wordListColour, &call.meaningColour, &call.fontColour})
        if (*c == 0)
            *c = kNearestToBlack;
    applyToBoth(call);
}

void SettingsDialog::resetClicked() {
    for (QCheckBox* c : soundBoxes)
        c->setChecked(true);
    for (int i = 0; i < 4; ++i)
        colourSliders[i]->setValue(kResetColourPositions[i]);
    fontSizeSlider->setValue(kResetFontSize);
    fontStyleBox->setCurrentIndex(kResetStyleCode);
}

void SettingsDialog::okClicked() {
    Settings s = m_host.currentSettings();
    for (std::size_t k = 0; k < kSoundKeys.size(); ++k) {
        const Qt::CheckState state = soundBoxes[k]->checkState();
        if (state != Qt::PartiallyChecked) // the grayed state leaves its flag
            setSettingValue(s, kSoundKeys[k], state == Qt::Checked);
    }
    m_host.setSoundFlags(s);
    accept();
}

void SettingsDialog::cancelClicked() {
    restoreNoted();
    QDialog::reject();
}

void SettingsDialog::reject() {
    restoreNoted();
    QDialog::reject();
}

} // namespace quorvane
