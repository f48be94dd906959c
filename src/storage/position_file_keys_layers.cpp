// The keys of the layers, the facing layer, the units and the openings of
// the position file, in writing order.

#include "storage/position_file_keys.h"

namespace {

// Builds two ordered tables that tie position file keys to fields of the design state: first the
// layers and units, then the openings. Each row gives section, key, field and encoding, and where
// needed an index range, a special rule and a group name. Row order is also reading order, since
// the position reader copies the tables into one list and walks it from front to back. A row that
// depends on an earlier value, such as the version or an opening count, must therefore stay behind
// it.
constexpr const char* kBearing = "PS_Tragschichtwerte";
// Section names are looked up as spelled here, so a changed letter would leave the stored values
// unfound.
constexpr const char* kFacing = "PS_Vorsatsschichtwerte";
constexpr const char* kUnits = "PS_Masseinheit";
constexpr const char* kOpenings = "PS_Aussparungen";

constexpr KeyEncoding kInt = KeyEncoding::Integer;
// From version 32000 on the reader divides the number by StorageFactor; with a factor of 10000,
// 125000 is read as 12.5. Older files are divided by 1 and hold 12.5 as such.
constexpr KeyEncoding kScaled = KeyEncoding::Scaled;
constexpr KeyEncoding kText = KeyEncoding::Text;
// The reader turns 1 into 1 and every other whole number into 0, then queues the tick for the edge
// given by the field's index: FuL = 1 ticks edge 1, as it fills JointCheckBoxes[1].
constexpr KeyEncoding kCheck = KeyEncoding::CheckBox;

// Opening i of a list held from slot 1, for i = 1 to the count.
KeyRange Openings(const char* count)
{
    KeyRange r;
    r.Rank = 1;
    // The range keeps just the name of the count field, so its end is looked up when the rows are
    // walked, not when the table is built. The name must equal the Field text of an Integer row
    // letter by letter.
    r.LastField[0] = count;
    return r;
}

// Vertex j of polygonal opening i.
KeyRange Vertices()
{
    KeyRange r;
    r.Rank = 2;
    r.LastField[0] = "PolyOpeningCount";
    // The empty brackets take the outer index i, so each opening has its own inner end. With
    // PolyOpeningCount 2 and vertex counts 3 and 4, the walk covers (1,1) to (1,3) and (2,1) to
    // (2,4), seven vertices.
    r.LastField[1] = "PolyOpeningVertexCount[]";
    return r;
}

}  // namespace

// Prog_Ver_Num has to stay the first row. Reading it sets the divisor for scaled values, which is
// 1 until then, so a length read earlier from a scaled file would come out 10000 times too large.
std::vector<PositionKey> LayerAndUnitKeys()
{
    return {
        {kBearing, "Prog_Ver_Num", nullptr, kInt, {}, kSpecialProgramVersion},
        {kBearing, "Holi", "HeightLeft", kScaled},
        {kBearing, "Hoeh", "HeightRight", kScaled},
        {kBearing, "Lges", "PanelLength", kScaled},
        {kBearing, "Firs", "RidgeHeight", kScaled},
        {kBearing, "Fiab", "RidgeX", kScaled},
        {kBearing, "Firj", "RidgeInTs", kScaled},
        {kBearing, "Bges", "TsThickness", kScaled},
        {kBearing, "Damm", "InsulationThickness", kScaled},
        {kBearing, "Vors", "VsThickness", kScaled},
        {kBearing, "DInd", "DesignClasses[0]", kInt},

        {kFacing, "Ubli", "VsOffsetLeft", kScaled},
        {kFacing, "Ubre", "VsOffsetRight", kScaled},
        {kFacing, "Ubul", "VsOffsetBottomLeft", kScaled},
        {kFacing, "Ubur", "VsOffsetBottomRight", kScaled},
        {kFacing, "Ubol", "VsOffsetTopLeft", kScaled},
        {kFacing, "Ubom", "VsRidgeHeight", kScaled},
        {kFacing, "Ubor", "VsOffsetTopRight", kScaled},
        {kFacing, "Fiabv", "VsRidgeX", kScaled},
        {kFacing, "Firvj", "RidgeInVs", kScaled},
        // The corner-return switches are whole numbers held as int: 1 is
        // stored as 10000 like the float switches around them.
        {kFacing, "Umel", "CornerReturnLeft", kScaled},
        {kFacing, "Umbl", "CornerReturnLeftWidth", kScaled},
        {kFacing, "Vorl", "CornerReturnLeftDepth", kScaled},
        {kFacing, "Umer", "CornerReturnRight", kScaled},
        {kFacing, "Umbr", "CornerReturnRightWidth", kScaled},
        {kFacing, "Vorr", "CornerReturnRightDepth", kScaled},
        {kFacing, "Vovb", "BottomDetailA", kScaled},
        {kFacing, "Vovo", "BottomDetailB", kScaled},
        {kFacing, "Vuvb", "BottomDetailC", kScaled},
        {kFacing, "Vuvo", "BottomDetailD", kScaled},
        {kFacing, "Fell", "BottomDetailE", kScaled},
        {kFacing, "Felb", "BottomDetailF", kScaled},
        {kFacing, "Luntj", "BottomDetailOn", kScaled},
        {kFacing, "Gewi", "FacingLayerWeight[0]", kScaled},
        {kFacing, "WY_Max", "FlatAnchorLoadLimit", kScaled},
        {kFacing, "QPT_Max", "SleeveAnchorLoadLimit", kScaled},
        {kFacing, "Schwx", "FacingLayerCentroid[0]", kScaled},
        {kFacing, "Schwy", "FacingLayerCentroid[1]", kScaled},
        {kFacing, "Schwz", "FacingLayerCentroid[2]", kScaled},
        // CheckBox1, CheckBox6, CheckBox2, CheckBox8, CheckBox7.
        {kFacing, "FuM", "JointCheckBoxes[0]", kCheck},
        {kFacing, "FuL", "JointCheckBoxes[1]", kCheck},
        {kFacing, "FuO", "JointCheckBoxes[2]", kCheck},
        {kFacing, "FuR", "JointCheckBoxes[3]", kCheck},
        {kFacing, "FuU", "JointCheckBoxes[4]", kCheck},

        {kUnits, "Bear_Nummer", "ProjectHeader[0]", kText},
        {kUnits, "Bauvorhaben", "ProjectHeader[1]", kText},
        {kUnits, "Bemerkung", "ProjectHeader[2]", kText},
        {kUnits, "Firma", "ProjectHeader[3]", kText},
        {kUnits, "Bearbeiter", "ProjectHeader[4]", kText},
        {kUnits, "Massgl", "DisplayPrecision", kInt},
        {kUnits, "Massnk", "DisplayDigits", kInt},
        {kUnits, "Massein", "LengthUnit", kInt},
        {kUnits, "Mfaktor", "UnitChangeFactor", kScaled},
        {kUnits, "HJ_AnkerJ", "HjAnchorState[0]", kInt},
        {kUnits, "HJ_AnkerAn", "HjAnchorState[1]", kInt},
        {kUnits, "HJ_AnkArtN", "HjAnchorArticle", kText},
        {kUnits, "HJ_AnkerBr", "HjAnchorDimensions[1]", kScaled},
    };
}

// Each count row stands before the rows it bounds, and APE before APVX and APVY because it ends
// their inner index. ARX must open the round group: the reader tests the group's first key for
// that name and, once the whole group is read, builds the polygons of the round openings.
std::vector<PositionKey> OpeningKeys()
{
    const KeyRange rect = Openings("RectOpeningCount");
    const KeyRange round = Openings("RoundOpeningCount");
    const KeyRange poly = Openings("PolyOpeningCount");
    const KeyRange vertex = Vertices();
    return {
        {kOpenings, "Ausa", "RectOpeningCount", kInt},
        {kOpenings, "AMas", "RectDimsOn", kInt},
        {kOpenings, "AX", "RectOpenings[].X", kScaled, rect, nullptr, "rect"},
        {kOpenings, "AY", "RectOpenings[].Y", kScaled, rect, nullptr, "rect"},
        {kOpenings, "AL", "RectOpenings[].Length", kScaled, rect, nullptr, "rect"},
        {kOpenings, "AH", "RectOpenings[].Height", kScaled, rect, nullptr, "rect"},
        {kOpenings, "ALage", "RectOpeningLayer[]", kInt, rect, nullptr, "rect"},
        {kOpenings, "AHJ", "RectOpeningHj[]", kInt, rect, nullptr, "rect"},

        {kOpenings, "AusaR", "RoundOpeningCount", kInt},
        {kOpenings, "ARMas", "RoundDimsOn", kInt},
        {kOpenings, "ARX", "RoundOpenings[].X", kScaled, round, nullptr, "round"},
        {kOpenings, "ARY", "RoundOpenings[].Y", kScaled, round, nullptr, "round"},
        {kOpenings, "ARD", "RoundOpenings[].Diameter", kScaled, round, nullptr, "round"},
        {kOpenings, "ARA", "RoundOpenings[].StartAngle", kScaled, round, nullptr, "round"},
        {kOpenings, "ARE", "RoundOpenings[].EndAngle", kScaled, round, nullptr, "round"},
        {kOpenings, "ARLage", "RoundOpeningLayer[]", kInt, round, nullptr, "round"},
        {kOpenings, "ARHJ", "RoundOpeningHj[]", kInt, round, nullptr, "round"},

        {kOpenings, "AusaP", "PolyOpeningCount", kInt},
        {kOpenings, "APMas", "PolyDimsOn", kInt},
        {kOpenings, "APX", "PolyOpenings[].X", kScaled, poly, nullptr, "poly"},
        {kOpenings, "APY", "PolyOpenings[].Y", kScaled, poly, nullptr, "poly"},
        {kOpenings, "APE", "PolyOpeningVertexCount[]", kInt, poly, nullptr, "poly"},
        {kOpenings, "APLage", "PolyOpeningLayer[]", kInt, poly, nullptr, "poly"},
        {kOpenings, "APHJ", "PolyOpeningHj[]", kInt, poly, nullptr, "poly"},
        {kOpenings, "APVX", "PolyOpeningVertices[][].X", kScaled, vertex, nullptr, "poly"},
        {kOpenings, "APVY", "PolyOpeningVertices[][].Y", kScaled, vertex, nullptr, "poly"},
    };
}
