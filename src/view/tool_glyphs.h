#pragma once

#include <QIcon>
#include <QImage>

// The pictures of the main window's tool-bar buttons, drawn by code so that
// they stay sharp at every size and need no image files.
// clang-format off
enum class ToolGlyph {
  Lock, Unlock, NewPosition, OpenPosition, CopyPosition, Import2D, Import3D, Export2D, Export3D, View3D,
  RidgeInBearingLayer, RidgeInFacingLayer, RectOpening, RoundOpening, PolygonOpening, HjAnchor,
  Settings, Calculate, CalculateWithStock, PrinterSetup, PrintAll, PdfAll, Print, SavePdf, PagePreview,
  Homepage, Exit, Quantity, DeletePosition, PartsList, UValueSettings, AddAnchor, BackToInput, Undo, Redo
};
// clang-format on

// Number of glyphs, for loops over all of them.
inline constexpr int kToolGlyphCount = static_cast<int>(ToolGlyph::Redo) + 1;

// The enum name ("Lock", "PdfAll", ...), for logs and the contact sheet.
const char* ToolGlyphName(ToolGlyph glyph);

// Draws one glyph into a transparent square image of `sizePx` pixels (antialiased).
QImage DrawToolGlyph(ToolGlyph glyph, int sizePx);

// A drawn glyph as a disabled button shows it: faded grey.
QImage FadedToolGlyph(const QImage& glyph);

// Raised whenever a glyph is drawn differently, so that pictures of the
// glyphs kept from an earlier run are drawn again.
inline constexpr int kToolGlyphRevision = 1;

// An icon with the glyph at 24 and 48 pixels (sharp on high-DPI screens).
QIcon ToolGlyphIcon(ToolGlyph glyph);
