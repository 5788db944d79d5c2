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

class SettingsDialog : public FormDialog {
    Q_OBJECT
public:
    SettingsDialog(SettingsHost& host, QWidget* parent = nullptr);

    PageTabStrip* pageTabs;
    QWidget* pages[2]; // the pages "Sounds" and "Appearance"
    QLabel* soundsTitle;
    PictureImage* soundsPicture;
    QCheckBox* soundBoxes[5];
    QGroupBox* coloursFrame; // "Colors"
    QGroupBox* fontsFrame;   // "Fonts"
    QLabel* searchBoxLabel;  // "Search Box"
    QLabel* wordListLabel;   // "Word List  (only for large dictionary)"
    QLabel* meaningLabel;    // "Meaning"
    QLabel* fontSizeLabel;
    QLabel* fontStyleLabel;
    QLabel* textColourLabel;
    // search box, word list, meaning, text colour: each over its colour strip
    QSlider* colourSliders[4];
    QSlider* fontSizeSlider;
    ColourStrip* colourStrips[4];
    QComboBox* fontStyleBox;
    QPushButton* resetButton;
    QPushButton* okButton;
    QPushButton* cancelButton;

    // The six appearance values noted at opening; window is the large one.
    const AppearanceCall& noted() const { return m_noted; }

    // Handlers.
    void showChosenPage();
    void colourSliderMoved(int index);
    void fontSizeMoved();
    void colourStripPressed(int index, double twipsX);
    void fontStyleChosen();
    void resetClicked();
    void okClicked();
    void cancelClicked();

    // The title bar's close and Escape: the noted appearance goes back first.
    void reject() override;

private:
    void load();
    void applyToBoth(AppearanceCall call);
    void restoreNoted();

    SettingsHost& m_host;
    AppearanceCall m_noted;
};

} // namespace quorvane
