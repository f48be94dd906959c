/*
 * Three widgets that paint themselves whole from what they were last given: a finished image, an
 * anchor's call and member, or a pin's design state and transform. Each setter stores its data and
 * calls update(), so the drawing happens later, in a paintEvent that first covers the ground with
 * white.
 */
#include "gui/common/panel_picture.h"

#include "view/overlay_pin_picture.h"

#include <QMouseEvent>
#include <QPainter>

PanelViewPicture::PanelViewPicture(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and mouseMoved would
    // stay silent on plain hovering.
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
    // The picture is wiped white before its anchor is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void AnchorPicture::SetPicture(const AnchorPictureCall& call, const AnchorPictureMember& member)
{
    call_ = call;
    member_ = member;
    update();
}

void AnchorPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (call_.State != nullptr)
        PaintAnchorPicture(p, call_, member_);
}

OverlayPinPicture::OverlayPinPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OverlayPinPicture::SetPin(const DesignState* state, const PanelTransform& transform, bool frame)
{
    // Only the pointer is kept, so the state has to stay alive until another SetPin replaces it;
    // null leaves the widget white.
    state_ = state;
    transform_ = transform;
    frame_ = frame;
    update();
}

void OverlayPinPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (state_ != nullptr)
        PaintOverlayPinPicture(p, *state_, transform_, size(), frame_);
}
