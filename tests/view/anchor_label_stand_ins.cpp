// The frame's label functions and pixel size as these tests need them
// while the frame is not in the core yet: the number and the pair as plain
// texts with their top left corner at the given point.

#include "view/anchor_picture.h"

#include "base/truncate.h"

#include <QPainter>

QSize AnchorPictureSize::Pixels() const
{
    return {TruncateToInt(W + float(Margin)), TruncateToInt(H + float(Margin))};
}

void PaintAnchorNumber(QPainter& painter, const AnchorPictureCall& call, QPointF at)
{
    if (call.Marker.Number != 0)
        PanelText(painter, at.toPoint(), QString::number(call.Marker.Number), call.Font, call.PenColour);
}

void PaintAnchorResultPair(QPainter& painter, const AnchorPictureCall& call, QPointF at)
{
    if (call.ResultText)
        PanelText(painter, at.toPoint(), QStringLiteral("S/P"), call.Font, call.PenColour);
}
