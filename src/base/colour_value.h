#pragma once

#include <QColor>

// Colours as the state and the files keep them: 0xBBGGRR.
inline QColor ColourFromValue(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline int ColourValue(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}
