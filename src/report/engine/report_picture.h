#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;
class QRectF;

// What a picture object of a report page shows: a raster image or a vector
// drawing of the core's painters. Shared by the objects that show it and
// never changed once made.
class ReportPicture {
public:
    virtual ~ReportPicture() = default;
    // The size at which the picture is shown unstretched, in report units.
    virtual QSizeF NaturalSize() const = 0;
    // Draws the picture into `target` (report units), scaled to fill it.
    virtual void Paint(QPainter& painter, const QRectF& target) const = 0;
    // One line for the text dump: kind, size and what it shows.
    virtual QString Describe() const = 0;
};

// A raster image; unstretched it takes the size its resolution gives
// (a 384-dpi image of 640 pixels is 160 units wide).
class RasterPicture : public ReportPicture {
public:
    RasterPicture(QImage image, QString description);
    QSizeF NaturalSize() const override;
    void Paint(QPainter& painter, const QRectF& target) const override;
    QString Describe() const override;
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    QString description_;
};

// A drawing made by a painter function in its own coordinates of `size`;
// it is scaled into the target, so it stays vector in a PDF.
class VectorPicture : public ReportPicture {
public:
    using Painter = std::function<void(QPainter&)>;
    VectorPicture(QSizeF size, Painter paint, QString description);
    QSizeF NaturalSize() const override { return size_; }
    void Paint(QPainter& painter, const QRectF& target) const override;
    QString Describe() const override;

private:
    QSizeF size_;
    Painter paint_;
    QString description_;
};
