#pragma once
// A button drawn entirely from three pictures (normal, hover, down). It learns
// that the mouse has left by polling which widget lies under the screen cursor
// while the cursor is over it, not from leave events.
//
// Size: the button always takes the size of the picture it shows; a resize by
// anyone is undone. When the picture of the current state is empty the button
// keeps whatever size it has, and the cleared surface shows.
//
// The four arguments of MouseMove, MouseUp and MouseDown are references: a
// handler connected directly (the default on one thread) may change them, and
// the button goes on with the changed Button. Do not queue these connections.
//
// Click and DblClick follow Qt's push-button rule: the left button pressed on
// the button and released over it. The second press of a double click gives
// DblClick in place of a second Click. Both come after MouseUp, so the hover
// or normal picture already shows when the handler runs.
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace quorvane {

class CursorProbe;
class PollTimer;

class PictureButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)
    Q_PROPERTY(QPixmap PictureHover READ pictureHover WRITE setPictureHover)
    Q_PROPERTY(QPixmap PictureDown READ pictureDown WRITE setPictureDown)

public:
    enum State : short { Normal = 0, Hover = 1, Down = 2 };

    // 1 ms would keep a core busy. Each tick asks the X server where the cursor
    // is and which window lies there (about 60 us); 50 ms notices a leave well
    // within a blink and keeps a hovered button under 1% of a core.
    static constexpr int HoverPollIntervalMs = 50;

    static constexpr int TwipsPerPixel = 15;

    // Uses the real screen cursor and a QTimer.
    explicit PictureButton(QWidget* parent = nullptr);
    // Null probe or timer gives the real one. The probe may be shared by buttons.
    PictureButton(std::shared_ptr<const CursorProbe> probe, std::unique_ptr<PollTimer> timer,
                  QWidget* parent = nullptr);
    ~PictureButton() override;

    const QPixmap& picture() const { return m_Picture; }
    const QPixmap& pictureHover() const { return m_PictureHover; }
    const QPixmap& pictureDown() const { return m_PictureDown; }
    void setPicture(const QPixmap& m_New_Picture);
    void setPictureHover(const QPixmap& m_New_PictureHover);
    void setPictureDown(const QPixmap& m_New_PictureDown);

    State state() const { return static_cast<State>(m_State); }
    bool inside() const { return m_Inside; }
    const PollTimer* pollTimer() const { return m_Timer1.get(); }

    // True when the widget under the screen cursor is this button; a hidden or
    // disabled button never is.
    bool isCursorOver() const;

    QSize sizeHint() const override;

public slots:
    // Raises Click as a click with the mouse would; for assistive technology.
    void performClick();

signals:
    void Click();
    void DblClick();
    void MouseMove(short& Button, short& Shift, float& X, float& Y);
    void MouseUp(short& Button, short& Shift, float& X, float& Y);
    void MouseDown(short& Button, short& Shift, float& X, float& Y);
    void MouseEnter();
    void MouseLeave();
    // Names the picture property that was written: "Picture", "PictureHover"
    // or "PictureDown".
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowState();
    void pollTick();
    void pressed(QMouseEvent* event, bool secondOfDouble);
    const QPixmap& pictureOf(short state) const;

    QPixmap m_Picture;
    QPixmap m_PictureHover;
    QPixmap m_PictureDown;
    short m_State = Normal;
    bool m_Inside = false;

    short m_Shown = Normal;     // the state whose picture was last put on the surface
    bool m_ClickArmed = false;  // left pressed on the button, not yet released
    bool m_DoubleArmed = false; // ... and that press was the second of a double click

    std::shared_ptr<const CursorProbe> m_Probe;
    std::unique_ptr<PollTimer> m_Timer1;
};

} // namespace quorvane
