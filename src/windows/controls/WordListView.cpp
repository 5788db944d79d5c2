#include "WordListView.h"

#include "QuietScrollBar.h"
#include "WordListDelegate.h"
#include "WordListModel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// Long enough for the press that follows a repeat's release at once, well
// below the time a person takes to press the key again.
constexpr int kX11ReleaseWaitMs = 30;
} // namespace

namespace quorvane {

WordListView::WordListView(WordListModel* model, QWidget* parent)
    : QListView(parent), m_model(model),
      m_releaseWait(QGuiApplication::platformName() == QLatin1String("xcb") ? kX11ReleaseWaitMs
                                                                            : 0) {
    setModel(model);
    setItemDelegate(new WordListDelegate(*model, this));
    QuietScrollBar::installOn(this);
    setUniformItemSizes(true); // 17,000 rows: row heights need not be measured
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(8, 16));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_waitTimer.setSingleShot(true);
    connect(&m_waitTimer, &QTimer::timeout, this, &WordListView::releaseWaitEnded);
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

void WordListView::mousePressEvent(QMouseEvent* e) {
    reportWaitingRelease();
    QListView::mousePressEvent(e);
}

void WordListView::mouseReleaseEvent(QMouseEvent* e) {
    QListView::mouseReleaseEvent(e);
    emit listClicked();
}

void WordListView::keyPressEvent(QKeyEvent* e) {
    if (m_waiting && e->key() == m_waitingKey) { // pressed again at once: a held key
        m_waiting = false;
        m_waitTimer.stop();
    }
    reportWaitingRelease(); // another key: that release was final
    QListView::keyPressEvent(e);
}

void WordListView::keyReleaseEvent(QKeyEvent* e) {
    QListView::keyReleaseEvent(e);
    if (e->isAutoRepeat()) // a held key repeats in the list; only its release counts
        return;
    reportWaitingRelease();
    if (m_releaseWait <= 0) {
        emit keyReleased();
        return;
    }
    m_waiting = true;
    m_waitingKey = e->key();
    m_waitTimer.start(m_releaseWait);
}

void WordListView::focusOutEvent(QFocusEvent* e) {
    reportWaitingRelease();
    QListView::focusOutEvent(e);
}

void WordListView::releaseWaitEnded() {
    // a repeat's press the server has sent may still be queued behind this timer
    QCoreApplication::processEvents();
    if (m_waiting && !m_waitTimer.isActive())
        reportWaitingRelease();
}

void WordListView::reportWaitingRelease() {
    if (!m_waiting)
        return;
    m_waiting = false;
    m_waitTimer.stop();
    emit keyReleased();
}

} // namespace quorvane
