#include "PictureImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorvane {

PictureImage::PictureImage(const QPixmap& picture, QWidget* parent)
    : QWidget(parent), m_picture(picture) {
    if (!picture.isNull())
        setFixedSize(picture.deviceIndependentSize().toSize());
}

void PictureImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

void PictureImage::mousePressEvent(QMouseEvent* e) { emit MouseDown(int(e->button())); }

} // namespace quorvane
