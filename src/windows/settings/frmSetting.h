#pragma once
// The settings dialog: the five event sounds, and the colours, size and style of
// the dictionary windows' text, previewed on both windows as they change. OK
// keeps what is shown; Cancel and the title bar's close put back what was there.
#include "core/settings/Appearance.h"

#include <QDialog>
#include <QPixmap>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabBar;

namespace quorvane {

class PictureImage;
class SettingsHost;

// A tab strip: its row of tabs over a framed page area. The pages are the
// dialog's own picture holders lying over that area.
class SettingsTabStrip : public QWidget {
    Q_OBJECT
public:
    explicit SettingsTabStrip(QWidget* parent = nullptr);
    QTabBar* tabs() const { return m_tabs; }
    // The page area below the tabs, in the strip's coordinates.
    QRect pageArea() const;
    // The tabs across the top, as high as they need.
    void placeTabs();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QTabBar* m_tabs;
};

// A colour strip in a 1-pixel border, showing the hand pointer. A press reports
// its horizontal place in twips from the picture's left edge.
class ColourStrip : public QWidget {
    Q_OBJECT
public:
    explicit ColourStrip(const QPixmap& strip, QWidget* parent = nullptr);

signals:
    void MouseDown(double twipsX);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QPixmap m_strip;
};

class frmSetting : public QDialog {
    Q_OBJECT
public:
    frmSetting(SettingsHost& host, QWidget* parent = nullptr);

    SettingsTabStrip* TabStrip;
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
