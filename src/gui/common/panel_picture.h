#pragma once

#include "view/anchor_markers.h"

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

// Image2 .. Image6: the picture of one anchor over the panel drawing.
class AnchorPicture : public QWidget {
    Q_OBJECT
public:
    explicit AnchorPicture(QWidget* parent = nullptr);

    void SetMarker(const AnchorMarker& marker, int colour, int penWidth);
    const AnchorMarker& Marker() const { return marker_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AnchorMarker marker_;
    int colour_ = 0;
    int penWidth_ = 1;
};
