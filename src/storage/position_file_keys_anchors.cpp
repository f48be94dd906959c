// The keys of section "PS_Anker": the anchor system and layout, the chosen
// sleeve and flat anchors with their parts, the anchor added by hand and the
// KRT anchor system, in writing order.
//
// Index conventions of the fields named here:
// - slots 1..4 (pictures Image2, Image3, Image4, Image6) are held at their
//   own number in SlotRotated, SlotHidden, AnchorGroupSize, KrtSlotActive
//   and KrtDistanceClass;
// - SlotSpacingStep and FlatAnchorHeight hold WY, WY1, WY2, WY3 at 0..3;
//   FlatAnchorLengthIndex holds WY1, WY, WY2, WY3 at 0..3;
//   FlatAnchorLengthPreset holds WY, WY1, WY2, WY3 at 0..3;
// - RebarLength, RebarDiameterAndCount and AnchorInclination hold the sleeve
//   anchor, WY, WY1, WY2, WY3 and the added flat anchor at 0..5;
//   RebarDiameterAndCount[anchor][0] is the bar diameter, [1] the count;
// - ArticleNumbers and PartNumbers: see ArticleResults (design_results.h);
// - DesignClasses: [0] insulation, [1] facing, [2] flat-anchor sheet class.
//
// Special names used here (filled by the writer):
// - "SleeveAnchorEmbedmentCell", "SleeveAnchorCoverCell": the cell of the
//   design tables' SleeveAnchorEmbedment / SleeveAnchorCover at row
//   DesignClasses[1] (facing class), column DesignClasses[0] (insulation
//   class); no registry field, the reader puts the value back into the
//   same cell.
// - "FlatAnchorHnom", "FlatAnchorCnom": FlatAnchorHnomCnom[0] / [1] of the
//   design tables.
// - "KrtTypeDimensionsM", "...O", "...N", "...P": the symbol dimension of
//   KRT type i (key index) of the design tables' KrtTypeDimensions.
// - "KrtDistanceClassSlot1" .. "KrtDistanceClassSlot4": the field's element
//   [slot][KrtType], the distance class of the slot for the KRT type in use.
// - "AddedAnchorGroup": a key of the group of the flat anchor added by hand,
//   written (and read) only when AddedAnchorActive is 1.

#include "storage/position_file_keys.h"

namespace {

constexpr const char* kSection = "PS_Anker";

using E = KeyEncoding;

PositionKey Key(const char* key, const char* field, KeyEncoding encoding, const char* special = nullptr)
{
    return PositionKey{kSection, key, field, encoding, KeyRange{}, special};
}

// A key repeated for index i = first .. last: field index = i + offset.
PositionKey Repeated(const char* key, const char* field, KeyEncoding encoding, int first, int last, int offset = 0,
                     const char* special = nullptr)
{
    KeyRange range;
    range.Rank = 1;
    range.First[0] = first;
    range.Last[0] = last;
    range.Offset[0] = offset;
    return PositionKey{kSection, key, field, encoding, range, special};
}

// A key with two indices, i = first0 .. last0 (outer), j = first1 .. last1.
PositionKey Repeated2(const char* key, const char* field, KeyEncoding encoding, int first0, int last0, int first1,
                      int last1)
{
    KeyRange range;
    range.Rank = 2;
    range.First[0] = first0;
    range.First[1] = first1;
    range.Last[0] = last0;
    range.Last[1] = last1;
    return PositionKey{kSection, key, field, encoding, range, nullptr};
}

constexpr const char* kAddedAnchor = "AddedAnchorGroup";

void AddLayoutKeys(std::vector<PositionKey>& k)
{
    // Calculation state, settings and presets
    k.push_back(Key("Gang", "DesignPass", E::Integer));
    k.push_back(Key("GangAnsy", "BearingChoiceState", E::Integer));
    k.push_back(Key("AnsyChange", "AllowBearingChange", E::Integer));
    k.push_back(Key("An_step", "MoveStep", E::Scaled));
    k.push_back(Key("Fast", "FlatAnchorThickness", E::Scaled));
    k.push_back(Key("FastV", "FlatAnchorThicknessPreset", E::Scaled));
    k.push_back(Key("WY_WertV", "FlatAnchorEmbedmentPreset", E::Scaled));
    k.push_back(Key("MH_Wert", "SleeveAnchorHeight", E::Scaled));
    k.push_back(Key("WYH_Wert", "FlatAnchorHeight[0]", E::Scaled));
    k.push_back(Key("F1H_Wert", "FlatAnchorHeight[1]", E::Scaled));
    k.push_back(Key("F2H_Wert", "FlatAnchorHeight[2]", E::Scaled));
    k.push_back(Key("F3H_Wert", "FlatAnchorHeight[3]", E::Scaled));
    k.push_back(Key("WYHBQHJ", "AllAnchorsSameHeight", E::Integer));
    k.push_back(Key("WYBQPlusHoeheZ", "HeightAdditionStep", E::Integer));
    k.push_back(Key("KRT_V", "KrtPreset", E::Scaled));
    k.push_back(Key("ListeEBT", "ListWithEbt", E::Integer));
    k.push_back(Key("KRTEinbTiefe", "KrtEmbedmentMode", E::ScaledInteger));

    // Arrangement and slots
    k.push_back(Key("Ansy", "AnchorArrangement", E::Integer));
    k.push_back(Key("Schty", "FormworkSurface", E::Integer));
    k.push_back(Key("Schza", "LayerCount", E::Integer));
    k.push_back(Key("Drehj", "TurnPanel", E::Integer));
    k.push_back(Key("AutoBem", "AutoBearingSystem", E::Integer));
    k.push_back(Key("I2DJ", "SlotRotated[1]", E::Integer));
    k.push_back(Key("I3DJ", "SlotRotated[2]", E::Integer));
    k.push_back(Key("I4DJ", "SlotRotated[3]", E::Integer));
    k.push_back(Key("I6DJ", "SlotRotated[4]", E::Integer));
    k.push_back(Key("E_Wert", "AnchorEValue[0]", E::Scaled));
    k.push_back(Key("E_Wertm", "AnchorEValue[1]", E::Scaled));

    // Design positions
    k.push_back(Key("X_QPT", "SleeveAnchorXY[0]", E::Scaled));
    k.push_back(Key("Y_QPT", "SleeveAnchorXY[1]", E::Scaled));
    k.push_back(Key("X_WY", "FlatAnchorXY[0]", E::Scaled));
    k.push_back(Key("Y_WY", "FlatAnchorXY[1]", E::Scaled));
    k.push_back(Key("X_WY1", "FlatAnchor1XY[0]", E::Scaled));
    k.push_back(Key("Y_WY1", "FlatAnchor1XY[1]", E::Scaled));
    k.push_back(Key("X_WY2", "FlatAnchor2XY[0]", E::Scaled));
    k.push_back(Key("Y_WY2", "FlatAnchor2XY[1]", E::Scaled));
    k.push_back(Key("X_WY3", "FlatAnchor3XY[0]", E::Scaled));
    k.push_back(Key("Y_WY3", "FlatAnchor3XY[1]", E::Scaled));
    k.push_back(Key("WYZWJ", "FourthAnchorActive", E::Integer));
    k.push_back(Key("WYZj", "AddedAnchorActive", E::Integer));
    k.push_back(Key("WYZTyp", "AddedAnchorKind", E::Integer));
    k.push_back(Key("L_WYV", "FlatAnchorLengthPreset[0]", E::Scaled));
    k.push_back(Key("L_WY1V", "FlatAnchorLengthPreset[1]", E::Scaled));
    k.push_back(Key("L_WY2V", "FlatAnchorLengthPreset[2]", E::Scaled));
    k.push_back(Key("L_WY3V", "FlatAnchorLengthPreset[3]", E::Scaled));
    k.push_back(Key("Aversj", "AnchorLinking", E::Integer));
    k.push_back(Key("RanAbstKonJ", "EdgeDistanceCheck", E::Integer));

    // DLX basics and design classes
    k.push_back(Key("DLXJ", "DlxTorsionChoice", E::Integer));
    k.push_back(Key("TorAn", "TorsionAnchorMode", E::Integer));
    k.push_back(Key("DLXlg", "DlxLength", E::Truncated));
    k.push_back(Key("DLXds", "DlxDiameter", E::Scaled));
    k.push_back(Key("DInd", "DesignClasses[0]", E::Integer));
    k.push_back(Key("FInd", "DesignClasses[2]", E::Integer));
    k.push_back(Key("VInd", "DesignClasses[1]", E::Integer));

    // Sleeve anchor and its parts
    k.push_back(Key("D_QPTV", "SleeveAnchorDiameterPreset", E::Scaled));
    k.push_back(Key("D_QPT", "SleeveAnchorDiameter", E::Scaled));
    k.push_back(Key("BQDs", "SleeveAnchorDiameterIndex", E::Integer));
    k.push_back(Key("QPTArtN", "ArticleNumbers[1]", E::Text));
    k.push_back(Key("QPTBewArtN", "ArticleNumbers[7]", E::Text));
    k.push_back(Key("QPTBezeich", "ArticleNumbers[13]", E::Text));
    k.push_back(Key("EBTNummerBQ", "PartNumbers[1]", E::Text));
    k.push_back(Key("EizaQPT", "RebarDiameterAndCount[0][1]", E::Integer));
    k.push_back(Key("EidsQPT", "RebarDiameterAndCount[0][0]", E::Integer));
    k.push_back(Key("EilaQPT", "RebarLength[0]", E::Scaled));
    k.push_back(Key("WeisBQ", "AnchorInclination[0]", E::Scaled));
    k.push_back(Key("BQhnom", nullptr, E::Scaled, "SleeveAnchorEmbedmentCell"));
    k.push_back(Key("BQcnom", nullptr, E::Scaled, "SleeveAnchorCoverCell"));
    k.push_back(Key("WYhnom", nullptr, E::Scaled, "FlatAnchorHnom"));
    k.push_back(Key("WYcnom", nullptr, E::Scaled, "FlatAnchorCnom"));

    // Flat anchors: spacing steps (WY1 first) and articles
    k.push_back(Key("Fal1j", "SlotSpacingStep[1]", E::Integer));
    k.push_back(Key("Falj", "SlotSpacingStep[0]", E::Integer));
    k.push_back(Key("Fal2j", "SlotSpacingStep[2]", E::Integer));
    k.push_back(Key("Fal3j", "SlotSpacingStep[3]", E::Integer));
    k.push_back(Key("WY1ArtN", "ArticleNumbers[3]", E::Text));
    k.push_back(Key("WY1BewArtN", "ArticleNumbers[9]", E::Text));
    k.push_back(Key("WYArtN", "ArticleNumbers[2]", E::Text));
    k.push_back(Key("WYBewArtN", "ArticleNumbers[8]", E::Text));
    k.push_back(Key("WY2ArtN", "ArticleNumbers[4]", E::Text));
    k.push_back(Key("WY2BewArtN", "ArticleNumbers[10]", E::Text));
    k.push_back(Key("WY3ArtN", "ArticleNumbers[5]", E::Text));
    k.push_back(Key("WY3BewArtN", "ArticleNumbers[11]", E::Text));

    // Slots switched off by the user
    k.push_back(Key("Image2AusblendenJ", "SlotHidden[1]", E::Integer));
    k.push_back(Key("Image3AusblendenJ", "SlotHidden[2]", E::Integer));
    k.push_back(Key("Image4AusblendenJ", "SlotHidden[3]", E::Integer));
    k.push_back(Key("Image6AusblendenJ", "SlotHidden[4]", E::Integer));
}

void AddFlatAnchorKeys(std::vector<PositionKey>& k)
{
    k.push_back(Repeated("WYBezeich", "FlatAnchorDesignation[]", E::Text, 1, 4));
    k.push_back(Repeated("WYGroup", "AnchorGroupSize[]", E::Plain, 1, 4));
    k.push_back(Key("EBTNummer1", "PartNumbers[3]", E::Text));
    k.push_back(Key("EBTNummer", "PartNumbers[2]", E::Text));
    k.push_back(Key("EBTNummer2", "PartNumbers[4]", E::Text));
    k.push_back(Key("EBTNummer3", "PartNumbers[5]", E::Text));
    k.push_back(Key("L_WY1", "FlatAnchor1Length", E::Scaled));
    k.push_back(Key("L_WY", "FlatAnchorLength", E::Scaled));
    k.push_back(Key("L_WY2", "FlatAnchor2Length", E::Scaled));
    k.push_back(Key("L_WY3", "FlatAnchor3Length", E::Scaled));
    k.push_back(Key("F1Lg", "FlatAnchorLengthIndex[0]", E::Integer));
    k.push_back(Key("FLg", "FlatAnchorLengthIndex[1]", E::Integer));
    k.push_back(Key("F2Lg", "FlatAnchorLengthIndex[2]", E::Integer));
    k.push_back(Key("F3Lg", "FlatAnchorLengthIndex[3]", E::Integer));
    k.push_back(Key("EizaWY1", "RebarDiameterAndCount[2][1]", E::Integer));
    k.push_back(Key("EizaWY", "RebarDiameterAndCount[1][1]", E::Integer));
    k.push_back(Key("EizaWY2", "RebarDiameterAndCount[3][1]", E::Integer));
    k.push_back(Key("EizaWY3", "RebarDiameterAndCount[4][1]", E::Integer));
    k.push_back(Key("EidsWY1", "RebarDiameterAndCount[2][0]", E::Integer));
    k.push_back(Key("EidsWY", "RebarDiameterAndCount[1][0]", E::Integer));
    k.push_back(Key("EidsWY2", "RebarDiameterAndCount[3][0]", E::Integer));
    k.push_back(Key("EidsWY3", "RebarDiameterAndCount[4][0]", E::Integer));
    k.push_back(Key("EilaWY1", "RebarLength[2]", E::Scaled));
    k.push_back(Key("EilaWY", "RebarLength[1]", E::Scaled));
    k.push_back(Key("EilaWY2", "RebarLength[3]", E::Scaled));
    k.push_back(Key("EilaWY3", "RebarLength[4]", E::Scaled));
    k.push_back(Key("WeisWY", "AnchorInclination[1]", E::Scaled));
    k.push_back(Key("WeisF1", "AnchorInclination[2]", E::Scaled));
    k.push_back(Key("WeisF2", "AnchorInclination[3]", E::Scaled));
    k.push_back(Key("WeisF3", "AnchorInclination[4]", E::Scaled));

    // The flat anchor added by hand: only when AddedAnchorActive is 1.
    k.push_back(Key("WYZArtN", "ArticleNumbers[6]", E::Text, kAddedAnchor));
    k.push_back(Key("WYZBewArtN", "ArticleNumbers[12]", E::Text, kAddedAnchor));
    k.push_back(Key("WYZBezeich", "FlatAnchorDesignation[5]", E::Text, kAddedAnchor));
    k.push_back(Key("EBTNummerZ", "PartNumbers[6]", E::Text, kAddedAnchor));
    k.push_back(Key("L_WYZ", "AddedAnchorLength", E::Integer, kAddedAnchor));
    k.push_back(Key("W_WYZ", "AddedAnchorAngle", E::Integer, kAddedAnchor));
    k.push_back(Key("X_WYZ", "AddedAnchorXY[0]", E::Scaled, kAddedAnchor));
    k.push_back(Key("Y_WYZ", "AddedAnchorXY[1]", E::Scaled, kAddedAnchor));
    k.push_back(Key("EizaWYZ", "RebarDiameterAndCount[5][1]", E::Integer, kAddedAnchor));
    k.push_back(Key("EidsWYZ", "RebarDiameterAndCount[5][0]", E::Integer, kAddedAnchor));
    k.push_back(Key("EilaWYZ", "RebarLength[5]", E::Scaled, kAddedAnchor));
    k.push_back(Key("WeisFZ", "AnchorInclination[5]", E::Scaled, kAddedAnchor));
}

void AddKrtKeys(std::vector<PositionKey>& k)
{
    k.push_back(Key("ASYS", "AnchorSystem", E::Integer));
    k.push_back(Key("KRT_Fehler", "KrtError", E::Integer));
    k.push_back(Key("KRTtyp", "KrtType", E::Integer));
    k.push_back(Key("KRTAbst", "KrtSpacing", E::Scaled));
    k.push_back(Key("L_KRT", "KrtLength", E::Scaled));
    k.push_back(Key("Streif", "AnchorStripWidth", E::Scaled));
    k.push_back(Key("SA_KRT", "KrtKind", E::Integer));
    k.push_back(Key("SA_KRT_t", "KrtTorsionKind", E::Integer));

    // Per slot: active flag and the distance class of the KRT type in use
    k.push_back(Key("KRTFalj", "KrtSlotActive[1]", E::Integer));
    k.push_back(Key("KRTFaljH", "KrtDistanceClass[][]", E::Integer, "KrtDistanceClassSlot1"));
    k.push_back(Key("KRTFal1j", "KrtSlotActive[2]", E::Integer));
    k.push_back(Key("KRTFal1jH", "KrtDistanceClass[][]", E::Integer, "KrtDistanceClassSlot2"));
    k.push_back(Key("KRTFal2j", "KrtSlotActive[3]", E::Integer));
    k.push_back(Key("KRTFal2jH", "KrtDistanceClass[][]", E::Integer, "KrtDistanceClassSlot3"));
    k.push_back(Key("KRTFal3j", "KrtSlotActive[4]", E::Integer));
    k.push_back(Key("KRTFal3jH", "KrtDistanceClass[][]", E::Integer, "KrtDistanceClassSlot4"));

    // Anchors per point by picture 2..6 and type 1..4, row by row
    k.push_back(Repeated2("AnzInIm", "KrtCountInImage[][]", E::Integer, 2, 6, 1, 4));

    // Texts
    k.push_back(Repeated("KRTTragBez", "KrtTexts.Bearing[]", E::Text, 1, 4));
    k.push_back(Repeated("KRTTorsBez", "KrtTexts.Torsion[]", E::Text, 1, 4));
    k.push_back(Key("KRTTragEBTN", "KrtTexts.BearingPartName", E::Text));
    k.push_back(Key("KRTTorsEBTN", "KrtTexts.TorsionPartName", E::Text));
    k.push_back(Key("KRTTragArtN", "KrtTexts.BearingArticle", E::Text));
    k.push_back(Key("KRTTorsArtN", "KrtTexts.TorsionArticle", E::Text));
    k.push_back(Key("KRTZus1Bez", "KrtTexts.AddedDesignation[1]", E::Text));
    k.push_back(Key("KRTZus1EBTN", "KrtTexts.AddedPartName[1]", E::Text));
    k.push_back(Key("KRTZus1ArtN", "KrtTexts.AddedArticle[1]", E::Text));
    k.push_back(Key("KRTZus2Bez", "KrtTexts.AddedDesignation[2]", E::Text));
    k.push_back(Key("KRTZus2EBTN", "KrtTexts.AddedPartName[2]", E::Text));
    k.push_back(Key("KRTZus2ArtN", "KrtTexts.AddedArticle[2]", E::Text));
    k.push_back(Key("KRTBewVSArtN", "KrtTexts.FacingRebarArticle", E::Text));
    k.push_back(Key("KRTBewTSArtN", "KrtReinforcementArticleTs", E::Text));

    // Dimensions and bars per type 1..4, and of the type in use
    k.push_back(Repeated("M_krt", nullptr, E::Scaled, 1, 4, 0, "KrtTypeDimensionsM"));
    k.push_back(Key("O_KRT", "KrtTypeDimensions.SelectedO", E::Scaled));
    k.push_back(Repeated("O_krt", nullptr, E::Scaled, 1, 4, 0, "KrtTypeDimensionsO"));
    k.push_back(Key("N_KRT", "KrtTypeDimensions.SelectedN", E::Scaled));
    k.push_back(Repeated("N_krt", nullptr, E::Scaled, 1, 4, 0, "KrtTypeDimensionsN"));
    k.push_back(Key("P_KRT", "KrtTypeDimensions.SelectedP", E::Scaled));
    k.push_back(Repeated("P_krt", nullptr, E::Scaled, 1, 4, 0, "KrtTypeDimensionsP"));
    k.push_back(Repeated("Rds_krt", "KrtTypeBars.Rds[]", E::Integer, 1, 4));
    k.push_back(Repeated("Rlg_krt", "KrtTypeDimensions.Rlg[]", E::Scaled, 1, 4));
    k.push_back(Repeated("Sds_krt", "KrtTypeBars.Sds[]", E::Integer, 1, 4));
    k.push_back(Repeated("Slg_krt", "KrtTypeDimensions.Slg[]", E::Scaled, 1, 4));
    // The two bar counts of the parts list, held from 0.
    k.push_back(Repeated("ZulBewAnz", "PartsRebarCounts[]", E::Integer, 1, 2, -1));
}

}  // namespace

std::vector<PositionKey> AnchorKeys()
{
    std::vector<PositionKey> keys;
    keys.reserve(170);
    AddLayoutKeys(keys);
    AddFlatAnchorKeys(keys);
    AddKrtKeys(keys);
    return keys;
}
