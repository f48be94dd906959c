#pragma once

#include <QWidget>

#include <array>
#include <functional>

// The client area of the main window below its menu: the tool bar of the
// current view at the top and the drawing area (DrawArea, in this widget's
// pixels) with the sketch or the panel view and the fields placed on it.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget* parent = nullptr);

    void SetDrawArea(const std::array<int, 6>& area);
    const std::array<int, 6>& DrawArea() const { return area_; }
    // Draws the sketch or the panel view over the empty sheet.
    void SetPainter(std::function<void(QPainter&)> painter) { painter_ = std::move(painter); }

    // The colour of the empty sheet (tests read it).
    static QColor SheetColour();

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<int, 6> area_{};
    std::function<void(QPainter&)> painter_;
};
