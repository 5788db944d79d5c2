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
    QLineEdit* searchBox = nullptr;
    QLineEdit* armenianSearchBox = nullptr;
    QPlainTextEdit* meaningBox = nullptr;
    QPlainTextEdit* armenianMeaningBox = nullptr;
    QLineEdit* foundWord = nullptr;
    QLineEdit* armenianFoundWord = nullptr;
    WordListView* englishHeadwords = nullptr;
    WordListView* armenianHeadwords = nullptr;
    std::array<PictureButton*, 2> tabs{};
    std::array<PictureImage*, 2> selectedTabs{};
    std::array<PictureButton*, 8> toolbarButtons{};
    PictureImage* captureImage = nullptr; // IMG_ReadWord_Over or IMG_S_ReadWord_Click
    std::array<KeyLabel*, 41> keyLabels{};
    QMap<QString, QMenu*> menus;       // mnuDics, mnuHelps
    QMap<QString, QAction*> menuItems; // "mnuDic(4)", "mnuDonate", ...

    QAction* menuItem(const char* name, int index = -1) const;
};

} // namespace quorvane
