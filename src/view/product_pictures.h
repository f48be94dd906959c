#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <array>

// Pictures drawn by the program itself: the product range shown in the
// "Our products" window and the maker's logo. No image files are shipped.

inline constexpr int kPortfolioWidth = 856;
inline constexpr int kPortfolioHeight = 450;
inline constexpr int kLogoWidth = 160;
inline constexpr int kLogoHeight = 22;

// Distance of the insulation hatch lines, measured along a row of pixels.
inline constexpr int kHatchSpacing = 8;

inline const QColor kConcreteColor{0xb0, 0xb0, 0xb0};
inline const QColor kConcreteOutline{0x6e, 0x6e, 0x6e};
inline const QColor kInsulationColor{0xf2, 0xd1, 0x6b};
inline const QColor kInsulationHatch{0xc4, 0x9b, 0x2a};
inline const QColor kSteelColor{0x6d, 0x7b, 0x86};
inline const QColor kAccentBlue{0x1e, 0x6b, 0xb8};
inline const QColor kLogoBlue{0x14, 0x3a, 0x66};

inline constexpr int kProductCount = 5;

// Where things sit in the portfolio picture; tiles 0..4 are the products
// (truss, sleeve, flat anchor, connector pin, hook anchor), tile 5 the legend.
struct PortfolioLayout {
    QRect title;  // title and subtitle
    QRect rule;   // the accent rule under the title
    std::array<QRect, kProductCount + 1> tiles;
};
PortfolioLayout MakePortfolioLayout();

// Inside one tile: the illustration above, the caption below.
QRect TileDrawingRect(const QRect& tile);
QRect TileCaptionRect(const QRect& tile);

// The panel section of an illustration, facing layer on top.
struct SectionBands {
    QRect facing;
    QRect insulation;
    QRect loadBearing;
};
SectionBands MakeSectionBands(const QRect& drawing);

// A pixel of the insulation that no anchor and no hatch line touches.
QPoint InsulationSamplePoint(const SectionBands& bands);

// The product range picture, white background. language 1 German,
// anything else English; only the texts differ.
QImage DrawProductPortfolio(int language);

// The maker's logo as the window shows it; the same in both languages.
QImage DrawMakerLogo(int language);
