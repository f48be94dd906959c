#pragma once

#include <QRectF>

class QImage;
class QPainter;
class QString;

// The printed picture of the 3D view: an A4 portrait page with 10 mm
// margins and a frame of 190 x 173 mm at the top left; the picture fills
// the frame as far as its own proportions allow. `dotsPerInch` is the
// painter's resolution. `title` (the project and the position) stands
// under the picture. Returns the rectangle drawn into (device units).
QRectF PaintPicturePage(QPainter& painter, int dotsPerInch, const QImage& picture, const QString& title = {});
