#pragma once
// The large dictionary window: search boxes, headword lists and meaning boxes
// for both directions. It owns the four word stores.
#include "data/WordStore.h"
#include "lookup/DirectionLookup.h"

#include <QMainWindow>
#include <QMap>
#include <QTimer>

#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace quorvane {

class DesignCanvas;
class KeyLabel;
class KeyboardSlide;
class PictureButton;
class PictureImage;
class WordListModel;
class WordListView;
struct StartRowTable;

// The four stores of the word tables; row N of a headword store pairs with
// row N of its meaning store. The meaning stores are never shown.
struct WordStores {
    WordStore ListViewEnglish;  // "EA" 101
    WordStore ListView_ArmMean; // "EA" 102
    WordStore ListView_Arm;     // "AE" 101
    WordStore ListView_EngMean; // "AE" 102
};

class frmBigSize : public QMainWindow {
    Q_OBJECT
public:
    explicit frmBigSize(const StartRowTable& startRows, QWidget* parent = nullptr);
    ~frmBigSize() override;

    WordStores& stores() { return m_stores; }
    // Call once the stores are filled, before the window is shown.
    void storesLoaded();

    // The widget that holds every control; its size is the client area.
    DesignCanvas* client() const { return m_client; }

    QLineEdit* Txt_Words;
    QLineEdit* Txt_Words_Arm;
    QPlainTextEdit* Txt_Means;
    QPlainTextEdit* Txt_Means_Arm;
    QLineEdit* Txt_WordData;
    QLineEdit* Txt_WordData_Arm;
    WordListView* ListViewEnglish;
    WordListView* ListView_Arm;
    PictureButton* Cmd_Tab[2];
    PictureButton* Cmd_Toolbar[8];
    PictureImage* Cmd_TabSelected[2];
    PictureImage* IMG_ReadWord_Over;
    KeyLabel* lbl_Key[41];

    QMenu* mnuDics;
    QMenu* mnuHelps;
    QAction* mnuDonate;
    QMap<int, QAction*> mnuDic;  // 1 to 7
    QMap<int, QAction*> mnuHelp; // 3 to 9

    qint16 LastFoundEnglish = 0;
    qint16 LastFoundArmenian = 0;
    bool KeyboardShown = false;

    QTimer Timer_HideSplash;
    QTimer Timer_Resize;
    QTimer Timer1;

    // The window the large window hides when it becomes active.
    void setSplash(QWidget* splash) { m_splash = splash; }

    KeyboardSlide* keyboardSlide() const { return m_slide; }

    // True while English to Armenian is the direction: Cmd_Tab(0) is hidden.
    bool englishToArmenian() const;

    // Handlers.
    void Cmd_Tab_Click(int index);
    void Cmd_Toolbar_Click(int index);
    void Txt_Words_Change();
    void Txt_Words_Arm_Change();
    void ListViewEnglish_Click();
    void ListView_Arm_Click();

signals:
    // The close request was accepted; the application shuts down.
    void closed();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Activate();
    void Timer_HideSplash_Timer();
    void buildMenus();
    void buildPictureControls();

    WordStores m_stores;
    DesignCanvas* m_client;
    KeyboardSlide* m_slide;
    bool m_firstShow = true;
    WordListModel* m_englishModel;
    WordListModel* m_armenianModel;
    std::unique_ptr<DirectionLookup> m_englishLookup;
    std::unique_ptr<DirectionLookup> m_armenianLookup;
    QWidget* m_splash = nullptr;
};

} // namespace quorvane
