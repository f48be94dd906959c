#pragma once

// The companion's pictures, drawn here: the two tool-button glyphs, the
// logo, and the pictures of the about box.

#include <QIcon>
#include <QPixmap>

namespace brelt {

QIcon ImportGlyph();
QIcon ExitGlyph();
QPixmap Logo(int language);
// A sandwich panel's section with its anchor; `fundamentals` adds the
// load arrows of the design.
QPixmap AboutPicture(QSize size, bool fundamentals, int language);

}  // namespace brelt
