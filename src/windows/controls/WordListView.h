#pragma once
// A visible headword list: rows in load order, one selected row, and the
// click and key-release events that browsing reacts to.
#include "core/lookup/HeadwordList.h"

#include <QListView>
#include <QTimer>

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

    // How long a key release waits for a press of the same key, which shows it
    // was a repeat of a held key; 0 reports every release at once. Under X11 a
    // repeat's release is not always marked as one when the machine is busy.
    void setReleaseWait(int ms) { m_releaseWait = ms; }
    int releaseWait() const { return m_releaseWait; }
    // Whether a release is waiting for that press now.
    bool releaseWaiting() const { return m_waiting; }

signals:
    void listClicked();
    // The final release of a key: a held key's repeats are not reported.
    void keyReleased();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void releaseWaitEnded();
    // Reports a waiting release now: what follows it is no repeat of its key.
    void reportWaitingRelease();

    WordListModel* m_model;
    int m_releaseWait;
    QTimer m_waitTimer;
    int m_waitingKey = 0; // the released key being waited on
    bool m_waiting = false;
};

} // namespace quorvane
