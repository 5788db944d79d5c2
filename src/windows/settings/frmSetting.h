#pragma once
// The settings dialog: the five event sounds, and the colours, size and style of
// the dictionary windows' text, previewed on both windows as they change. OK
// keeps what is shown; Cancel and the title bar's close put back what was there.
#include "core/settings/Appearance.h"
#include "windows/kit/FormControls.h"
#include "windows/kit/FormDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace quorvane {

class PictureImage;
class SettingsHost;

class frmSetting : public FormDialog {
    Q_OBJECT
public:
    frmSetting(SettingsHost& host, QWidget* parent = nullptr);

    PageTabStrip* TabStrip;
    QWidget* PicTab[2]; // the pages "Sounds" and "Appearance"
    QLabel* Label7;
    PictureImage* Image1;
    QCheckBox* Chk_Sounds[5];
    QGroupBox* Frame1;      // "Colors"
    QGroupBox* Frame2;      // "Fonts"
    QLabel* LBL_WordList;   // "Search Box"
    QLabel* LBL_LookUpWord; // "Word List  (only for large dictionary)"
    QLabel* LBL_Mean;       // "Meaning"
    QLabel* lbl_FontSize;
    QLabel* lbl_FontStyle;
    QLabel* lbl_FontColor;
    // 0 search box, 1 word list, 2 meaning, 3 text colour; 4 the text size
    QSlider* Slider_Color[5];
    ColourStrip* PicColor[4];
    QComboBox* Cmb_FontStyle;
    QPushButton* Cmd_Form[3]; // "Reset", "OK", "Cancel"

    // The six appearance values noted at opening; window is the large one.
    const AppearanceCall& noted() const { return m_noted; }

    // Handlers.
    void TabStrip_Click();
    void Slider_Color_Change(int index);
    void PicColor_MouseDown(int index, double twipsX);
    void Cmb_FontStyle_Click();
    void Cmd_Form_Click(int index);

    // The title bar's close and Escape: the noted appearance goes back first.
    void reject() override;

private:
    void Form_Load();
    void applyToBoth(AppearanceCall call);
    void restoreNoted();

    SettingsHost& m_host;
    AppearanceCall m_noted;
};

} // namespace quorvane
