#pragma once
// The controls of a dictionary window, by their design names. A window
// without lists or menu has null pointers there.
#include <QMap>
#include <QString>

#include <array>

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace quorvane {

class DesignCanvas;
class KeyLabel;
class PictureButton;
class PictureImage;
class WordListView;

struct DictionaryControls {
    DesignCanvas* client = nullptr; // the client area; the drawn elements are painted on it
    QLineEdit* Txt_Words = nullptr;
    QLineEdit* Txt_Words_Arm = nullptr;
    QPlainTextEdit* Txt_Means = nullptr;
    QPlainTextEdit* Txt_Means_Arm = nullptr;
    QLineEdit* Txt_WordData = nullptr;
    QLineEdit* Txt_WordData_Arm = nullptr;
    WordListView* ListViewEnglish = nullptr;
    WordListView* ListView_Arm = nullptr;
    std::array<PictureButton*, 2> Cmd_Tab{};
    std::array<PictureImage*, 2> Cmd_TabSelected{};
    std::array<PictureButton*, 8> Cmd_Toolbar{};
    PictureImage* captureImage = nullptr; // IMG_ReadWord_Over or IMG_S_ReadWord_Click
    std::array<KeyLabel*, 41> lbl_Key{};
    QMap<QString, QMenu*> menus;       // mnuDics, mnuHelps
    QMap<QString, QAction*> menuItems; // "mnuDic(4)", "mnuDonate", ...

    QAction* menuItem(const char* name, int index = -1) const;
};

} // namespace quorvane
