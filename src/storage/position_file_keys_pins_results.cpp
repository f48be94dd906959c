// The keys of the pins, the design settings and the design results of the
// position file, in writing order.

#include "storage/position_file_keys.h"

namespace {

// Builds two ordered key tables: pins with design settings, and design results. The position
// reader appends them in that order after the layer, opening and anchor keys, and stores each
// value before it turns to the next key. Later rows lean on this: count fields end index ranges,
// and selector fields such as PinDiameterClass and KrtType choose array elements. Small range
// builders describe the repeated rows, and group names tie rows that alternate index by index. The
// result table is joined from three pieces, and its last row also tells the reader where a
// complete undo snapshot ends.
constexpr const char* kPins = "PS_Nadeln";
constexpr const char* kSettings = "PS_Einstellungen";
constexpr const char* kResults = "PS_Ergebnisse";

// The reader takes these as whole numbers and does not divide them, even where the field is a
// float: NadsMin = 5 stores 5 in PinDiameterMin for old and new files alike. A field that ends an
// index range needs this encoding, because the reader looks for count fields among Integer rows
// only.
constexpr KeyEncoding kInt = KeyEncoding::Integer;
// A missing key leaves the field as it was, while an empty or non-numeric value stops the load.
// From version 32000 on, a comma in the number is refused too.
constexpr KeyEncoding kScaled = KeyEncoding::Scaled;
// The reader cuts the fraction off both before and after the division. With a factor of 10000,
// 20000 gives 2 and 19999 gives 1, whatever number type the field has, so a state or table index
// stays whole. Files older than version 32000 are divided by 1, so a stored 2 stays 2.
constexpr KeyEncoding kScaledInt = KeyEncoding::ScaledInteger;
constexpr KeyEncoding kText = KeyEncoding::Text;

// Keys whose element is chosen by the current value of another field: the
// first "[]" of Field takes that value, the remaining "[]" take the key
// indices in order.
constexpr const char* kAtKrtType = "AtKrtType";                            // KrtType (1..4)
// The free index comes from the selector and the literal one stays: with PinDiameterClass 2,
// PinCapacityIndex[][1] becomes PinCapacityIndex[2][1]. The choice is made when the row is
// reached, so NadTyp, which fills the selector, has to be read before IndNadZ and IndNadD. It is,
// because the pin keys precede the results.
constexpr const char* kAtPinDiameterClass = "AtPinDiameterClass";          // PinDiameterClass (0..2)
// StyrStr fills this selector and stands ahead of NadEmaxDV and NadEmaxZV in the results. Placed
// after them, both values would land at the strip width the state held before the load. With
// InsulationStripWidth 3, NadEmaxDV goes to PinMaxSpacing[1][3].
constexpr const char* kAtInsulationStripWidth = "AtInsulationStripWidth";  // InsulationStripWidth (0..6)

// Single cells of the working design tables (not fields of the design
// state), picked by indices that the file stores before them. Written from
// the cell, read back into the same cell.
// PinCapacityTable[PinDiameterClass][PinCapacityIndex[PinDiameterClass][0]]
constexpr const char* kPinCapacityTension = "PinCapacityTension";
// PinCapacityTable[PinDiameterClass][PinCapacityIndex[PinDiameterClass][1]]
constexpr const char* kPinCapacityCompression = "PinCapacityCompression";
// KrtFTable[key index (type 1..4)][DesignClasses[0]]
constexpr const char* kKrtFTableCell = "KrtFTableCell";
// KrtVTable1 / KrtVTable2 [KrtType][KrtCapacityIndex.Anchor[KrtType]]
constexpr const char* kKrtVTable1Cell = "KrtVTable1Cell";
// V_krt2 uses this name with a null Field. The position reader returns from such a row before it
// looks up a value, so loading changes no table cell through it. For KrtType 3 the cell is
// KrtVTable2[3][KrtCapacityIndex.Anchor[3]], and KRTInd, which holds those indices, stands above
// V_krt2 in the table.
constexpr const char* kKrtVTable2Cell = "KrtVTable2Cell";
// DlxEmaxTable[DesignClasses[0]][DlxDiameterIndex]
constexpr const char* kDlxEmaxTableCell = "DlxEmaxTableCell";
// DlxNRdTable[DesignClasses[0]][DlxDiameterIndex][DesignClasses[1]]
constexpr const char* kDlxNRdTableCell = "DlxNRdTableCell";

// Repeated keys written together, index by index.
constexpr const char* kGridGroup = "PinGrid";
// The four rows that share this name alternate pin by pin: NZX1, NZY1, NAZ1, NAS1, then NZX2 and
// so on. Rows of one group must stand side by side, since the reader handles a group as one
// unbroken stretch of the table.
constexpr const char* kSinglesGroup = "SinglePins";
constexpr const char* kExtrasGroup = "ExtraPins";
// Pairs the computed and the chosen height of each index: H_krt1, H_krtV1, H_krt2, H_krtV2, up to
// index 4.
constexpr const char* kKrtHeightsGroup = "KrtHeights";
// A group may mix encodings: five of these rows are scaled and WYnNVMlcOut is an undivided whole
// number, as each row is decoded by its own encoding.
constexpr const char* kLightweightGroup = "WYlc";
constexpr const char* kSteelGroup = "WYs";

// Index i = first..last, the field held at the same index.
KeyRange Fixed(int first, int last)
{
    KeyRange r;
    r.Rank = 1;
    r.First[0] = first;
    // Both ends belong to the range, so Fixed(2, 6) gives five keys, LastAnt2 to LastAnt6.
    // LastField stays unset, which marks the end as a fixed number and not a count. The snapshot
    // check relies on that when it appends Last[0] to the name of the last key.
    r.Last[0] = last;
    return r;
}

// Index i = 1 to the value of a count field.
KeyRange Counted(const char* count)
{
    KeyRange r;
    r.Rank = 1;
    // The reader resolves the count when it reaches the rows, so NZA = 3 gives NZX1 to NZX3. A
    // count below zero or above what the list can take makes the load fail instead of shortening
    // the list. That check depends on this text matching the Field of the count row exactly.
    r.LastField[0] = count;
    return r;
}

// Pin grid cell (row, column), rows and columns from 1 to PinGridSize.
KeyRange GridCells()
{
    KeyRange r;
    r.Rank = 2;
    // Index 0 is the row, so its end is PinGridSize[0], filled by Nany; the columns end at
    // PinGridSize[1], filled by Nanx. With Nany = 3 and Nanx = 2 the walk goes (1,1), (1,2), (2,1)
    // and on to (3,2), six cells. With the two names swapped, the same file would be read as 2
    // rows of 3.
    r.LastField[0] = "PinGridSize[0]";
    r.LastField[1] = "PinGridSize[1]";
    return r;
}

}  // namespace

// Sets up the three count-driven ranges first and hands each to the rows of its group, so that
// these rows walk the same indices. The pin rows also prepare the results, whose pin capacity rows
// pick their element by the PinDiameterClass read here.
std::vector<PositionKey> PinAndSettingKeys()
{
    const KeyRange grid = GridCells();
    const KeyRange singles = Counted("SinglePinCount");
    const KeyRange extras = Counted("ExtraPinCount");
    // Several rows act on what was read before them. Nanx, Nany, NZA and LC_NZA precede the pin
    // lists they bound. ZusLastX precedes ZusLastY, because the latter queues both coordinates for
    // display. BetonRohDichte applies the concrete kind, so LCBetJ stands above it; this step may
    // override anchor and pin choices already read, while rows below it, such as BetonGuete, win
    // over what it set. Moving a row across BetonRohDichte can thus change which value survives.
    return {
        // The language of the session that wrote the file; a position read
        // in the other language keeps the user's.
        {kPins, "Sprache", "LanguageFlag", kInt, {}, kSpecialWrittenOnly},
        {kPins, "NadTyp", "PinDiameterClass", kInt},
        {kPins, "Nadanz", "ActivePinCount", kInt},
        {kPins, "NadBez", "ArticleNumbers[14]", kText},
        {kPins, "NadEBTN", "PartNumbers[0]", kText},
        {kPins, "NadArtN", "ArticleNumbers[0]", kText},
        {kPins, "hnomV", "PinEmbedment[0]", kScaled},
        {kPins, "hnomT", "PinEmbedment[1]", kScaled},
        {kPins, "Naty", "PinType", kInt},
        {kPins, "NalgBerJ", "PinLengthComputed", kInt},
        {kPins, "Nalg", "PinLength", kScaled},
        {kPins, "NalgV", "PinLengthPreset", kScaled, {}, kSpecialPinLengthPreset},
        {kPins, "Natolx", "PinSearchRange[0]", kScaled},
        {kPins, "Natoly", "PinSearchRange[1]", kScaled},
        {kPins, "Maxl", "PinMaxSpacingLimit", kScaled},
        {kPins, "Minl", "PinMinSpacing", kScaled},
        // Edge distances and spacings are held (vertical/y, horizontal/x).
        {kPins, "Raby", "PinEdgeDistance[0]", kScaled},
        {kPins, "Rabx", "PinEdgeDistance[1]", kScaled},
        {kPins, "Nanx", "PinGridSize[1]", kInt},
        {kPins, "Nany", "PinGridSize[0]", kInt},
        {kPins, "Nalx", "PinSpacing[1]", kScaled},
        {kPins, "Naly", "PinSpacing[0]", kScaled},
        // The largest spacings are held (x, y).
        {kPins, "Nalxmax", "PinSpacingMax[0]", kScaled},
        {kPins, "Nalymax", "PinSpacingMax[1]", kScaled},
        {kPins, "NZA", "SinglePinCount", kInt},
        {kPins, "LC_NZA", "ExtraPinCount", kInt},
        // Row by row, the four keys of each cell together.
        {kPins, "NX", "PinGrid.X[][]", kScaled, grid, nullptr, kGridGroup},
        {kPins, "NY", "PinGrid.Y[][]", kScaled, grid, nullptr, kGridGroup},
        {kPins, "NA", "PinGrid.State[][]", kScaledInt, grid, nullptr, kGridGroup},
        {kPins, "NS", "PinGrid.StiffnessSteps[][]", kScaledInt, grid, nullptr, kGridGroup},
        {kPins, "NZX", "SinglePin[].X", kScaled, singles, nullptr, kSinglesGroup},
        {kPins, "NZY", "SinglePin[].Y", kScaled, singles, nullptr, kSinglesGroup},
        {kPins, "NAZ", "SinglePin[].State", kScaledInt, singles, nullptr, kSinglesGroup},
        {kPins, "NAS", "SinglePin[].StiffnessSteps", kScaledInt, singles, nullptr, kSinglesGroup},
        {kPins, "LC_NadX", "ExtraPinX[]", kScaled, extras, nullptr, kExtrasGroup},
        {kPins, "LC_NadY", "ExtraPinY[]", kScaled, extras, nullptr, kExtrasGroup},
        {kPins, "NadRast", "PinGridSpacingMode", kInt},
        {kPins, "NadStep", "PinGridSpacing", kScaled},
        // A whole number of millimetres (4, 5 or 6) held as a float.
        {kPins, "NadsMin", "PinDiameterMin", kInt},
        {kPins, "MatubX", "PinGridOffset[0]", kScaled},
        {kPins, "MatubY", "PinGridOffset[1]", kScaled},

        {kSettings, "ZusLast", "ExtraLoad[0]", kScaled},
        {kSettings, "ZusLastX", "ExtraLoad[1]", kScaled},
        {kSettings, "ZusLastY", "ExtraLoad[2]", kScaled},
        {kSettings, "Schichten", "LayerCount", kInt},
        {kSettings, "BInd", "ConcreteClassIndex", kInt},
        {kSettings, "LCBetJ", "LightweightConcrete", kInt},
        {kSettings, "BetonWichte", "ConcreteUnitWeight", kScaled},
        {kSettings, "BetonRohDichte", "ConcreteDensity", kScaled},
        {kSettings, "BetonGuete", "ConcreteGrade", kText},
        {kSettings, "Bede", "ConcreteCover", kScaled},
        {kSettings, "DeltaT", "TemperatureDifference", kScaled},
        {kSettings, "WindCB", "WindLoadMode", kInt},
        {kSettings, "WindBeiw", "VelocityPressure", kScaled},
        {kSettings, "WZon", "WindZone", kInt},
        {kSettings, "GelKat", "TerrainCategory", kInt},
        {kSettings, "BWLage", "AltitudeMode", kInt},
        {kSettings, "BWLageH", "SiteHeights[0]", kScaled},
        {kSettings, "GebHo", "SiteHeights[1]", kScaled},
        {kSettings, "lamVors", "LayerConductivity[0]", kScaled},
        {kSettings, "lamDamm", "LayerConductivity[3]", kScaled},
        {kSettings, "lamBges", "LayerConductivity[4]", kScaled},
        {kSettings, "lamAnk", "JointConductivity[0]", kScaled},
        {kSettings, "Rsi", "SurfaceResistance[0]", kScaled},
        {kSettings, "Rse", "SurfaceResistance[1]", kScaled},
        {kSettings, "WStrom", "HeatFlowDirection", kInt},
        {kSettings, "FugAusfH", "JointDesign[0]", kInt},
        {kSettings, "FugAusfV", "JointDesign[1]", kInt},
        {kSettings, "lamDH", "JointInsulation[0]", kScaled},
        {kSettings, "lamDV", "JointInsulation[1]", kScaled},
        {kSettings, "FugBrH", "JointInsulation[2]", kScaled},
        {kSettings, "FugBrV", "JointInsulation[3]", kScaled},
    };
}

// Joins a literal list, 24 rows generated from a name table and a second literal list, in the
// order the keys have in the file. Each call builds a new vector: the reader calls it for its key
// list, and the snapshot check calls it again to learn the last key.
std::vector<PositionKey> ResultKeys()
{
    // Anchor slots, KRT types and bearing points 1..4, held from index 1.
    const KeyRange four = Fixed(1, 4);
    // Rows with kAtKrtType put the current KrtType into the first free index and the row's own
    // index into the next. With KrtType 3 and slot 2, KrtBearingShear.Reduced[1][][][0] becomes
    // Reduced[1][3][2][0]. TraVEdsZKRT1 has no range and names slot 1 in its field text, so it is
    // a single key.
    std::vector<PositionKey> keys = {
        // UValueSummary: [0] undisturbed wall, [3] addition method, [4] standard summary.
        {kResults, "UswGebAd", "UValueSummary[3]", kScaled},
        {kResults, "UGebDIN", "UValueSummary[4]", kScaled},
        {kResults, "UGeb", "UValueSummary[0]", kScaled},
        {kResults, "Wdd", "WindPressureValues[0]", kScaled},
        {kResults, "Wsd", "WindPressureValues[1]", kScaled},
        {kResults, "NadTLmax", "TemperatureForces[0]", kScaled},
        {kResults, "TorTLmax", "TemperatureForces[1]", kScaled},
        {kResults, "TraTLmax", "BearingTemperatureForce[]", kScaled, four},

        // Pins. PinMaxSpacing rows: [0] tension, [1] compression; element 0
        // is the governing value. PinCapacityIndex columns: [0] tension,
        // [1] compression.
        {kResults, "NadMaxAbst", "PinMaxDistance", kScaledInt},
        {kResults, "NadEmaxD", "PinMaxSpacing[1][0]", kScaled},
        {kResults, "StyrStr", "InsulationStripWidth", kInt},
        {kResults, "NadEmaxDV", "PinMaxSpacing[1][]", kScaled, {}, kAtInsulationStripWidth},
        {kResults, "NadEmaxZ", "PinMaxSpacing[0][0]", kScaled},
        {kResults, "NadEmaxZV", "PinMaxSpacing[0][]", kScaled, {}, kAtInsulationStripWidth},
        {kResults, "IndNadZ", "PinCapacityIndex[][0]", kScaledInt, {}, kAtPinDiameterClass},
        {kResults, "IndNadD", "PinCapacityIndex[][1]", kScaledInt, {}, kAtPinDiameterClass},
        {kResults, "NadNRdZ", nullptr, kScaled, {}, kPinCapacityTension},
        {kResults, "NadNRdD", nullptr, kScaled, {}, kPinCapacityCompression},
        // PinDesignForce: [0] compression, [1] tension.
        {kResults, "NadNEdZ", "PinDesignForce[1]", kScaled},
        {kResults, "NadNEdD", "PinDesignForce[0]", kScaled},
        {kResults, "LC_ZozarIzz", "SlotPinCount[]", kInt, Fixed(1, 5)},

        // KRT heights, distances and indices.
        {kResults, "Hv", "KrtEmbedmentVs[]", kScaled, four},
        {kResults, "Ht", "KrtEmbedmentTs[]", kScaled, four},
        {kResults, "H_krt", "KrtHeights.Computed[]", kScaled, four, nullptr, kKrtHeightsGroup},
        {kResults, "H_krtV", "KrtHeights.Chosen[]", kScaled, four, nullptr, kKrtHeightsGroup},
        {kResults, "AnkMaxAbstTra", "AnchorMaxDistanceBearing", kScaled},
        {kResults, "AnkMaxAbstTor", "AnchorMaxDistanceTorsion", kScaled},
        {kResults, "KRTIndTra", "KrtCapacityIndex.Bearing[]", kScaledInt, four},
        {kResults, "KRTIndTor", "KrtCapacityIndex.Torsion[]", kScaledInt, four},
        {kResults, "KRTInd", "KrtCapacityIndex.Anchor[]", kScaledInt, four},
        {kResults, "F_krt", nullptr, kScaled, four, kKrtFTableCell},
        // TorsionDesignForce: [0] compression, [1] tension.
        {kResults, "TorNEdD", "TorsionDesignForce[0]", kScaled},

        // KRT resistances and design shears of the type in use. The reduced
        // values [kind][type][slot][value] and, for the torsion anchor,
        // [kind][type][value]: value 0 (c, D), 1 (c, Z), 2 (s, D), 3 (s, Z);
        // the load-bearing (s, Z) value is the same for every slot and is
        // taken from slot 1.
        {kResults, "NRdcKRT1", "KrtResistance.NRdcKRT1[]", kScaled, {}, kAtKrtType},
        {kResults, "NRdcKRT2", "KrtResistance.NRdcKRT2[]", kScaled, {}, kAtKrtType},
        {kResults, "VRdcKRT1", "KrtResistance.VRdcKRT1[]", kScaled, {}, kAtKrtType},
        {kResults, "VRdcKRT2", "KrtResistance.VRdcKRT2[]", kScaled, {}, kAtKrtType},
        {kResults, "TraVEdcDKRT1", "KrtBearingShear.Reduced[1][][][0]", kScaled, four, kAtKrtType},
        {kResults, "TraVEdcDKRT2", "KrtBearingShear.Reduced[2][][][0]", kScaled, four, kAtKrtType},
        {kResults, "TorVEdcDKRT1", "KrtTorsionShear.Reduced[1][][0]", kScaled, {}, kAtKrtType},
        {kResults, "TorVEdcDKRT2", "KrtTorsionShear.Reduced[2][][0]", kScaled, {}, kAtKrtType},
        {kResults, "TorNEdZ", "TorsionDesignForce[1]", kScaled},
        // BearingDesignForce: [slot][0] compression, [slot][1] tension.
        {kResults, "traNEdD", "BearingDesignForce[][0]", kScaled, four},
        {kResults, "traNEdZ", "BearingDesignForce[][1]", kScaled, four},
        {kResults, "TraVEdcZKRT1", "KrtBearingShear.Reduced[1][][][1]", kScaled, four, kAtKrtType},
        {kResults, "TraVEdcZKRT2", "KrtBearingShear.Reduced[2][][][1]", kScaled, four, kAtKrtType},
        {kResults, "TorVEdcZKRT1", "KrtTorsionShear.Reduced[1][][1]", kScaled, {}, kAtKrtType},
        {kResults, "TorVEdcZKRT2", "KrtTorsionShear.Reduced[2][][1]", kScaled, {}, kAtKrtType},
        {kResults, "V_krt1", nullptr, kScaled, {}, kKrtVTable1Cell},
        {kResults, "V_krt2", nullptr, kScaled, {}, kKrtVTable2Cell},
        {kResults, "TraVEdsDKRT1", "KrtBearingShear.Reduced[1][][][2]", kScaled, four, kAtKrtType},
        {kResults, "TraVEdsDKRT2", "KrtBearingShear.Reduced[2][][][2]", kScaled, four, kAtKrtType},
        {kResults, "TorVEdsDKRT1", "KrtTorsionShear.Reduced[1][][2]", kScaled, {}, kAtKrtType},
        {kResults, "TorVEdsDKRT2", "KrtTorsionShear.Reduced[2][][2]", kScaled, {}, kAtKrtType},
        {kResults, "TraVEdsZKRT1", "KrtBearingShear.Reduced[1][][1][3]", kScaled, {}, kAtKrtType},
        {kResults, "TraVEdsZKRT2", "KrtBearingShear.Reduced[2][][1][3]", kScaled, {}, kAtKrtType},
        {kResults, "TorVEdsZKRT1", "KrtTorsionShear.Reduced[1][][3]", kScaled, {}, kAtKrtType},
        {kResults, "TorVEdsZKRT2", "KrtTorsionShear.Reduced[2][][3]", kScaled, {}, kAtKrtType},
        // Anchor pictures 2..6, held at the same index.
        {kResults, "LastAnt", "AnchorLoadShare[]", kScaled, Fixed(2, 6)},
        {kResults, "TraVRdKRT1", "KrtBearingShear.Kind1[]", kScaled, {}, kAtKrtType},
        {kResults, "TraVRdKRT2", "KrtBearingShear.Kind2[]", kScaled, {}, kAtKrtType},
        {kResults, "TorVRdKRT1", "KrtTorsionShear.Kind1[]", kScaled, {}, kAtKrtType},
        {kResults, "TorVRdKRT2", "KrtTorsionShear.Kind2[]", kScaled, {}, kAtKrtType},
        {kResults, "KRTtorQ", "KrtTorsionShare", kScaled},
        {kResults, "KRTInteraktion", "KrtInteraction[]", kScaled, four, kSpecialInteraction},

        // Wind actions. TemperatureForces [2] suction, [3] pressure; the
        // torsion and slot actions are held (pressure, suction).
        {kResults, "WSed", "TemperatureForces[2]", kScaled},
        {kResults, "WDed", "TemperatureForces[3]", kScaled},
        {kResults, "TorWSedImage", "TorsionWindAction[1]", kScaled},
        {kResults, "TorWDedImage", "TorsionWindAction[0]", kScaled},
        {kResults, "WSedImage", "WindActionPerSlot[][1]", kScaled, four},
        {kResults, "WDedImage", "WindActionPerSlot[][0]", kScaled, four},

        // Sleeve and flat anchors. SleeveAnchorResults: [0] BQnNca,
        // [1] BQnNMVs, [2] BQnMVp, [3] BQMEds, [4] BQMEdc, [5] BQMEdp,
        // [6] the largest interaction.
        {kResults, "BQBerFall", "SleeveAnchorCase", kInt},
        {kResults, "MFNEdZD", "FlatAnchorResults.MFNEdZD[]", kScaled, four},
        {kResults, "BQnNca", "SleeveAnchorResults[0]", kScaled},
        {kResults, "Mant", "SleeveAnchorShare", kScaled},
        {kResults, "BQMEds", "SleeveAnchorResults[3]", kScaled},
        {kResults, "BQnNMVs", "SleeveAnchorResults[1]", kScaled},
        {kResults, "BQMEdc", "SleeveAnchorResults[4]", kScaled},
        {kResults, "BQMEdp", "SleeveAnchorResults[5]", kScaled},
        {kResults, "BQnMVp", "SleeveAnchorResults[2]", kScaled},
        {kResults, "WYBerFall", "FlatAnchorResults.WYBerFall[]", kScaledInt, four},
        {kResults, "WYnNca", "FlatAnchorResults.WYnNca[]", kScaled, four},
        {kResults, "WYnNlc", "FlatAnchorResults.WYnNlc[]", kScaled, four, nullptr, kLightweightGroup},
        {kResults, "WYnVlc", "FlatAnchorResults.WYnVlc[]", kScaled, four, nullptr, kLightweightGroup},
        {kResults, "WYnMlc", "FlatAnchorResults.WYnMlc[]", kScaled, four, nullptr, kLightweightGroup},
        {kResults, "WYnNVMlc", "FlatAnchorResults.WYnNVMlc[]", kScaled, four, nullptr, kLightweightGroup},
        {kResults, "MEdclc", "FlatAnchorResults.MEdclc[]", kScaled, four, nullptr, kLightweightGroup},
        {kResults, "WYnNVMlcOut", "FlatAnchorResults.WYnNVMlcOut[]", kInt, four, nullptr, kLightweightGroup},
        // FlatAnchorShare: [0] WY, [1] WY1, [2] WY2.
        {kResults, "Fant1", "FlatAnchorShare[1]", kScaled},
        {kResults, "Fant", "FlatAnchorShare[0]", kScaled},
        {kResults, "Fant2", "FlatAnchorShare[2]", kScaled},
        {kResults, "Fant3", "FlatAnchor3Share", kScaled},
        {kResults, "VarianteVci", "FlatAnchorResults.VarianteVci[]", kScaledInt, four},
        {kResults, "VarianteMca", "FlatAnchorResults.VarianteMca[]", kScaledInt, four},
        {kResults, "VarianteVca", "FlatAnchorResults.VarianteVca[]", kScaledInt, four},
        {kResults, "WYMEds", "FlatAnchorResults.WYMEds[]", kScaled, four},
        {kResults, "WYnNMVs", "FlatAnchorResults.WYnNMVs[]", kScaled, four},
        {kResults, "WYnNs", "FlatAnchorResults.WYnNs[]", kScaled, four, nullptr, kSteelGroup},
        {kResults, "WYnMVs", "FlatAnchorResults.WYnMVs[]", kScaled, four, nullptr, kSteelGroup},
        {kResults, "WYnNMVsOut", "FlatAnchorResults.WYnNMVsOut[]", kInt, four, nullptr, kSteelGroup},
    };

    // Eight groups of moments and shears, each written index by index with
    // its three variant stages.
    static const char* const kSplitKeys[8][3][2] = {
        {{"MEdp1Vci", "FlatAnchorResults.MEdp1Vci[]"},
         {"MEdp1Mca", "FlatAnchorResults.MEdp1Mca[]"},
         {"MEdp1Vca", "FlatAnchorResults.MEdp1Vca[]"}},
        {{"MEdp2Vci", "FlatAnchorResults.MEdp2Vci[]"},
         {"MEdp2Mca", "FlatAnchorResults.MEdp2Mca[]"},
         {"MEdp2Vca", "FlatAnchorResults.MEdp2Vca[]"}},
        {{"MEdc1Vci", "FlatAnchorResults.MEdc1Vci[]"},
         {"MEdc1Mca", "FlatAnchorResults.MEdc1Mca[]"},
         {"MEdc1Vca", "FlatAnchorResults.MEdc1Vca[]"}},
        {{"MEdc2Vci", "FlatAnchorResults.MEdc2Vci[]"},
         {"MEdc2Mca", "FlatAnchorResults.MEdc2Mca[]"},
         {"MEdc2Vca", "FlatAnchorResults.MEdc2Vca[]"}},
        {{"VEdp1Vci", "FlatAnchorResults.VEdp1Vci[]"},
         {"VEdp1Mca", "FlatAnchorResults.VEdp1Mca[]"},
         {"VEdp1Vca", "FlatAnchorResults.VEdp1Vca[]"}},
        {{"VEdp2Vci", "FlatAnchorResults.VEdp2Vci[]"},
         {"VEdp2Mca", "FlatAnchorResults.VEdp2Mca[]"},
         {"VEdp2Vca", "FlatAnchorResults.VEdp2Vca[]"}},
        {{"VEdc1Vci", "FlatAnchorResults.VEdc1Vci[]"},
         {"VEdc1Mca", "FlatAnchorResults.VEdc1Mca[]"},
         {"VEdc1Vca", "FlatAnchorResults.VEdc1Vca[]"}},
        {{"VEdc2Vci", "FlatAnchorResults.VEdc2Vci[]"},
         {"VEdc2Mca", "FlatAnchorResults.VEdc2Mca[]"},
         {"VEdc2Vca", "FlatAnchorResults.VEdc2Vca[]"}},
    };
    // Within a group the three variants alternate: MEdp1Vci1, MEdp1Mca1, MEdp1Vca1, then
    // MEdp1Vci2, up to index 4. That makes 12 keys a group and 96 in all. One shared name for all
    // eight groups would interleave the whole block and change the key order.
    for (const auto& group : kSplitKeys) {
        // The group name is the first key's name: MEdp1Vci, MEdp2Vci, ...
        for (const auto& key : group)
            keys.push_back({kResults, key[0], key[1], kScaled, four, nullptr, group[0][0]});
    }

    // DLXInd stands above DLXEmax and DLXNRd, whose table cells are picked by DlxDiameterIndex.
    // DLXpasst must remain the last row: with its range of 1 to 3 the snapshot check forms the key
    // DLXpasst3 from it, and an undo snapshot without that key is refused as cut short.
    const std::vector<PositionKey> rest = {
        {kResults, "WYnNMVci", "FlatAnchorResults.WYnNMVci[]", kScaled, four},
        {kResults, "WYnNMca", "FlatAnchorResults.WYnNMca[]", kScaled, four},
        {kResults, "WYnNVca", "FlatAnchorResults.WYnNVca[]", kScaled, four},
        {kResults, "maxBQInteraktion", "SleeveAnchorResults[6]", kScaled, {}, kSpecialInteraction},
        {kResults, "maxWYInteraktion", "FlatAnchorResults.maxWYInteraktion[]", kScaled, four, kSpecialInteraction},

        // DLX. DlxTexts: [0] article number, [1] embedded-part number,
        // [2] designation; DlxEmbedment: [0] facing, [1] load-bearing layer;
        // DlxSlotSpacingStep: the four bearing points in key order, then
        // their maximum.
        {kResults, "DLXBezeich", "DlxTexts[2]", kText},
        {kResults, "DLXArtN", "DlxTexts[0]", kText},
        {kResults, "DLXEBTN", "DlxTexts[1]", kText},
        {kResults, "DLXHv", "DlxEmbedment[0]", kScaled},
        {kResults, "DLXHt", "DlxEmbedment[1]", kScaled},
        {kResults, "DLXlg", "DlxLength", kScaled},
        {kResults, "DLXds", "DlxDiameter", kScaled},
        {kResults, "DLXdsV", "DlxDiameterPreset", kScaled},
        {kResults, "DLXBr", "DlxSymbolWidth", kScaled},
        {kResults, "DLXFalj", "DlxSlotSpacingStep[0]", kInt},
        {kResults, "DLXFal1j", "DlxSlotSpacingStep[1]", kInt},
        {kResults, "DLXFal2j", "DlxSlotSpacingStep[2]", kInt},
        {kResults, "DLXFal3j", "DlxSlotSpacingStep[3]", kInt},
        {kResults, "maxDLXFalxj", "DlxSlotSpacingStep[4]", kInt},
        {kResults, "DLXInd", "DlxDiameterIndex", kInt},
        {kResults, "DLXEmax", nullptr, kScaled, {}, kDlxEmaxTableCell},
        {kResults, "DLXNRd", nullptr, kScaled, {}, kDlxNRdTableCell},
        {kResults, "DLXInteraktion", "DlxInteraction[]", kScaled, four, kSpecialInteraction},
        {kResults, "DLXlgBerJ", "DlxLengthComputed", kInt},
        {kResults, "DLXpasst", "DlxFits[]", kScaledInt, Fixed(1, 3)},
    };
    // These rows have to go in at the end, behind the generated moments and shears. A row added
    // after this point would become the one the snapshot check looks for, and if a count bounded
    // it, the check would look for its name without a number.
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}
