#include "gui/common/panel_picture.h"

#include <QMouseEvent>
#include <QPainter>

PanelViewPicture::PanelViewPicture(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelViewPicture::SetImage(QImage image)
{
    image_ = std::move(image);
    update();
}

void PanelViewPicture::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), Qt::white);
    p.drawImage(QPoint(0, 0), image_);
}

void PanelViewPicture::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

AnchorPicture::AnchorPicture(QWidget* parent) : QWidget(parent)
{
    // The panel drawing shows through round the marker.
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void AnchorPicture::SetMarker(const AnchorMarker& marker, int colour, int penWidth)
{
    marker_ = marker;
    colour_ = colour;
    penWidth_ = penWidth;
    update();
}

void AnchorPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintAnchorMarker(p, marker_, colour_, penWidth_);
}
