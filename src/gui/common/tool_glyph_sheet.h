#pragma once

#include "view/tool_glyphs.h"

#include <QIcon>
#include <QImage>
#include <QString>

// The tool-bar glyphs drawn once into one picture kept in the data folder:
// every glyph in a row, the same faded for disabled buttons in a second
// row. A start reads the picture instead of drawing the glyphs; a picture
// of another size, program version or glyph revision is drawn again.
class ToolGlyphSheet {
public:
    // `side`: the glyphs' size in device pixels; `dataFolder` where the
    // picture is kept.
    ToolGlyphSheet(int side, QString dataFolder);

    // The icon of a glyph: the sheet's pictures at its size, drawn afresh
    // at any other.
    QIcon Icon(ToolGlyph glyph);

    // The picture's file, and whether this sheet read it (rather than drew it).
    QString File() const;
    bool ReadFromFile() const { return read_; }

private:
    void Load();
    QString Key() const;

    int side_;
    QString folder_;
    QImage sheet_;
    bool loaded_ = false;
    bool read_ = false;
};
