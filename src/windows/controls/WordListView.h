#pragma once
// A visible headword list: rows in load order, one selected row, and the
// click and key-release events that browsing reacts to.
#include "core/lookup/HeadwordList.h"

#include <QListView>

namespace quorvane {

class WordListModel;

class WordListView : public QListView, public HeadwordList {
    Q_OBJECT
public:
    explicit WordListView(WordListModel* model, QWidget* parent = nullptr);

    WordListModel* wordModel() const { return m_model; }

    // 1-based row numbers; 0 when no row is selected.
    int selectedRow() const override;
    void selectRow(int row) override;
    void scrollToRow(int row) override;
    void setRowIcon(int row, int icon) override;
    // The text a row shows.
    QString rowText(int row) const;

signals:
    void listClicked();
    void keyReleased();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    WordListModel* m_model;
};

} // namespace quorvane
