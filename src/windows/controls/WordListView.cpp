#include "WordListView.h"

#include "QuietScrollBar.h"
#include "WordListDelegate.h"
#include "WordListModel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace quorvane {

WordListView::WordListView(WordListModel* model, QWidget* parent)
    : QListView(parent), m_model(model) {
    setModel(model);
    setItemDelegate(new WordListDelegate(*model, this));
    QuietScrollBar::installOn(this);
    setUniformItemSizes(true); // 17,000 rows: row heights need not be measured
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(8, 16));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(model, &WordListModel::rowIconChanged, this,
            [this](int row) { viewport()->update(visualRect(m_model->index(row - 1))); });
}

int WordListView::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? 0 : rows.first().row() + 1;
}

void WordListView::selectRow(int row) {
    const QModelIndex i = m_model->index(row - 1);
    if (i.isValid())
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
}

void WordListView::scrollToRow(int row) {
    const QModelIndex i = m_model->index(row - 1);
    if (i.isValid())
        scrollTo(i, QAbstractItemView::PositionAtTop); // the words that follow stay in view
}

void WordListView::setRowIcon(int row, int icon) { m_model->setRowIcon(row, icon); }

QString WordListView::rowText(int row) const { return m_model->rowText(row); }

void WordListView::mouseReleaseEvent(QMouseEvent* e) {
    QListView::mouseReleaseEvent(e);
    emit listClicked();
}

void WordListView::keyReleaseEvent(QKeyEvent* e) {
    QListView::keyReleaseEvent(e);
    if (!e->isAutoRepeat()) // a held key repeats in the list; only its release counts
        emit keyReleased();
}

} // namespace quorvane
