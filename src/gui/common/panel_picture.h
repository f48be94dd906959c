#pragma once

#include "view/anchor_picture.h"

#include <QImage>
#include <QWidget>

// Image1 of the result view: the panel drawing as a picture that keeps
// what the last redraw painted. Reports the mouse position in its own
// pixels so the window can show the design coordinates under it.
class PanelViewPicture : public QWidget {
    Q_OBJECT
public:
    explicit PanelViewPicture(QWidget* parent = nullptr);

    void SetImage(QImage image);
    const QImage& Image() const { return image_; }

signals:
    void mouseMoved(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

// Image2 .. Image6: the picture of one anchor over the panel drawing,
// drawn by its member. It keeps what it was last given: moving it only
// places it anew.
class AnchorPicture : public QWidget {
    Q_OBJECT
public:
    explicit AnchorPicture(QWidget* parent = nullptr);

    void SetPicture(const AnchorPictureCall& call, const AnchorPictureMember& member);
    const AnchorMarker& Marker() const { return call_.Marker; }
    const AnchorPictureCall& Call() const { return call_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AnchorPictureCall call_;
    AnchorPictureMember member_;
};

// The picture of a pin that lightweight concrete adds beside an anchor.
class OverlayPinPicture : public QWidget {
    Q_OBJECT
public:
    explicit OverlayPinPicture(QWidget* parent = nullptr);

    void SetPin(const DesignState* state, const PanelTransform& transform, bool frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DesignState* state_ = nullptr;
    PanelTransform transform_;
    bool frame_ = false;
};
