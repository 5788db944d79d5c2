#pragma once
// An image of a window design: a picture at its natural size, with no
// behaviour except the mouse-down a window may give it.
#include <QPixmap>
#include <QWidget>

namespace quorvane {

class PictureImage : public QWidget {
    Q_OBJECT
public:
    explicit PictureImage(const QPixmap& picture, QWidget* parent = nullptr);

signals:
    void MouseDown(int button);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QPixmap m_picture;
};

} // namespace quorvane
