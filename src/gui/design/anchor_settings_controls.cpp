/*
 * Describes the controls of one settings dialog as constant data: object name, kind, parent, texts
 * and rectangle for each, without creating a widget. The rows can be walked in table order through
 * AnchorSettingsControlRows or fetched singly through AnchorSettingsControlRowOf, which uses an
 * index built from the same table on first use. SizeGroupPlaces adds the positions that some
 * controls of the size group take in each of its two layouts. What the functions hand out about
 * rows and places refers to static data, so callers may keep it but cannot change it.
 */
#include "gui/design/anchor_settings_controls.h"

#include <array>
#include <cassert>

namespace {

using C = AnchorSettingsControl;
using K = AnchorSettingsControlKind;
// As a parent, Count stands for the dialog itself, since it is the one enumerator used here that
// has no row. Code that follows the parents upwards must stop at it: passed to
// AnchorSettingsControlRowOf it would not lead to a control.
constexpr C kDialog = C::Count;

// Each row gives the control, its object name, kind, parent, caption, a longer text and its
// rectangle. A parent stands above its children, so one pass from top to bottom can create them
// all; keep that order when adding rows. Rectangles count from the parent's corner: CentroidXEdit
// at (170, 5) in FacingLayerPanel at (5, 350) lies at about (175, 355) in the dialog. A rectangle
// written {} is null and gives no place. In SizeGroup some rectangles overlap, such as
// WyLengthList at (194, 81) and Wy3LengthList at (194, 83), because they belong to different
// layouts.
const AnchorSettingsControlRow kRows[] = {
    // The tabs of the anchor systems.
    {C::SystemTabs, "PageControl4", K::Tabs, kDialog, "", "", QRect(0, 0, 255, 160)},
    {C::BqWyTab, "TabSheet6", K::Tab, C::SystemTabs, "  BQ; WY -", "", {}},
    {C::KrtTab, "TabSheet7", K::Tab, C::SystemTabs, " KRT -   ", "", {}},
    {C::DlxTab, "TabSheet1", K::Tab, C::SystemTabs, "DLX - Ankersystem", "", {}},

    // The frame: groups and the figures of the facing layer.
    {C::SizeGroup, "GroupBox8", K::GroupBox, kDialog, "Größenvorgaben Anker", "", QRect(258, 5, 259, 110)},
    {C::TorsionGroup, "GroupBox9", K::GroupBox, kDialog, "", "", QRect(258, 120, 259, 40)},
    {C::PinTypeGroup, "GroupBox2", K::GroupBox, kDialog, "Nadeltyp", "", QRect(525, 5, 145, 110)},
    {C::TurnGroup, "GroupBox4", K::GroupBox, kDialog, "Platte drehen", "", QRect(525, 120, 145, 40)},
    {C::FormworkGroup, "GroupBox3", K::GroupBox, kDialog, "Schalungsoberfläche", "", QRect(525, 162, 145, 65)},
    {C::PinGroup, "GroupBox5", K::GroupBox, kDialog, "Nadel-Einstellungen", "", QRect(5, 162, 512, 182)},
    {C::FacingLayerPanel, "Panel1", K::Panel, kDialog, "", "", QRect(5, 350, 512, 64)},
    {C::CentroidXLabel, "Label7", K::Label, C::FacingLayerPanel, "Schwerpunkt in  X-Richtung:", "",
     QRect(8, 8, 160, 16)},
    {C::CentroidXEdit, "Edit7", K::Edit, C::FacingLayerPanel, "", "", QRect(170, 5, 70, 21)},
    {C::CentroidXUnitLabel, "Label14", K::Label, C::FacingLayerPanel, "cm", "", QRect(244, 8, 30, 16)},
    {C::CentroidYLabel, "Label8", K::Label, C::FacingLayerPanel, "Schwerpunkt in Y-Richtung:", "",
     QRect(8, 36, 160, 16)},
    {C::CentroidYEdit, "Edit8", K::Edit, C::FacingLayerPanel, "", "", QRect(170, 33, 70, 21)},
    {C::CentroidYUnitLabel, "Label15", K::Label, C::FacingLayerPanel, "cm", "", QRect(244, 36, 30, 16)},
    {C::VolumeLabel, "Label10", K::Label, C::FacingLayerPanel, "Volumen der Vorsatzschicht:", "",
     QRect(280, 8, 150, 16)},
    {C::VolumeEdit, "Edit10", K::Edit, C::FacingLayerPanel, "", "", QRect(432, 5, 50, 21)},
    {C::VolumeUnitLabel, "Label16", K::Label, C::FacingLayerPanel, "m³", "", QRect(486, 8, 24, 16)},
    {C::WeightLabel, "Label9", K::Label, C::FacingLayerPanel, "Gewichtskraft der VS:", "", QRect(280, 36, 150, 16)},
    {C::WeightEdit, "Edit9", K::Edit, C::FacingLayerPanel, "", "", QRect(432, 33, 50, 21)},
    {C::WeightUnitLabel, "Label11", K::Label, C::FacingLayerPanel, "kN", "", QRect(486, 36, 24, 16)},

    // Load-bearing arrangement and its choice side by side on the BQ-WY tab,
    // turning, torsion, design thickness.
    {C::ArrangementGroup, "GroupBox1", K::GroupBox, C::BqWyTab, "Tragsystem", "", QRect(4, 2, 122, 80)},
    {C::BqButton,
     "RadioButton1",
     K::RadioButton,
     C::ArrangementGroup,
     "BQ",
     "Manschetten-Verbundanker in Schwerlinie",
     {}},
    {C::BqWyButton,
     "RadioButton2",
     K::RadioButton,
     C::ArrangementGroup,
     "BQ-WY",
     "Manschetten-Verbundanker + Flachanker",
     {}},
    {C::WyWyButton, "RadioButton3", K::RadioButton, C::ArrangementGroup, "WY-WY", "2 Flachanker", {}},
    {C::ArrangementChoiceGroup, "GroupBox6", K::GroupBox, C::BqWyTab, "Tragsystemauswahl", "", QRect(130, 2, 117, 58)},
    {C::AutomaticChoice, "RadioButton19", K::RadioButton, C::ArrangementChoiceGroup, "automatisch", "", {}},
    {C::ManualChoice, "RadioButton20", K::RadioButton, C::ArrangementChoiceGroup, "manuell", "", {}},
    {C::NotTurnedButton, "RadioButton10", K::RadioButton, C::TurnGroup, "nein", "", {}},
    {C::TurnedButton, "RadioButton11", K::RadioButton, C::TurnGroup, "ja", "", {}},
    {C::TorsionAnchorBox, "CheckBox2", K::CheckBox, C::TorsionGroup, "DLX als Torsionsanker", "", {}},
    {C::FixedVsThicknessBox, "CheckBox6", K::CheckBox, C::PinGroup, "Aus", "", {}},

    // Sizes of the sleeve and flat anchors; the layout of the arrangement
    // moves them (SizeGroupPlaces).
    {C::FlatThicknessLabel, "Label12", K::Label, C::SizeGroup, "Stärke des Flachankers [mm]", "",
     QRect(10, 23, 180, 13)},
    {C::FlatThicknessList, "ComboBox4", K::ComboBox, C::SizeGroup, "", "", QRect(194, 19, 55, 21)},
    {C::SleeveDiameterLabel, "Label18", K::Label, C::SizeGroup, "Manschetten-Anker:", "", QRect(10, 54, 180, 13)},
    {C::SleeveDiameterList, "ComboBox1", K::ComboBox, C::SizeGroup, "", "", QRect(194, 50, 55, 21)},
    {C::FlatLengthLabel, "Label20", K::Label, C::SizeGroup, "Länge des Flachankers [mm]", "", QRect(10, 85, 180, 13)},
    {C::Wy1LengthNumber, "Label13", K::Label, C::SizeGroup, "1.", "", QRect(25, 64, 12, 13)},
    {C::Wy1LengthList, "ComboBox2", K::ComboBox, C::SizeGroup, "", "", QRect(10, 83, 55, 21)},
    {C::WyLengthNumber, "Label19", K::Label, C::SizeGroup, "2.", "", QRect(86, 64, 12, 13)},
    {C::WyLengthList, "ComboBox3", K::ComboBox, C::SizeGroup, "", "", QRect(194, 81, 55, 21)},
    {C::Wy2LengthNumber, "Label21", K::Label, C::SizeGroup, "3.", "", QRect(145, 64, 12, 13)},
    {C::Wy2LengthList, "ComboBox10", K::ComboBox, C::SizeGroup, "", "", QRect(132, 83, 55, 21)},
    {C::Wy3LengthNumber, "Label22", K::Label, C::SizeGroup, "4.", "", QRect(209, 64, 12, 13)},
    {C::Wy3LengthList, "ComboBox11", K::ComboBox, C::SizeGroup, "", "", QRect(194, 83, 55, 21)},

    // BQ-WY tab: the height step below the choice, the embedment and the
    // equal heights underneath.
    {C::WyEmbedmentLabel, "Label30", K::Label, C::BqWyTab, "WY Einbindetiefe:", "", QRect(6, 90, 120, 16)},
    {C::WyEmbedmentList, "ComboBox5", K::ComboBox, C::BqWyTab, "", "", QRect(128, 87, 64, 21)},
    {C::WyEmbedmentUnitLabel, "Label31", K::Label, C::BqWyTab, "cm", "", QRect(198, 90, 30, 16)},
    {C::SameHeightBox, "CheckBox3", K::CheckBox, C::BqWyTab, "Alle Anker gleich hoch", "", QRect(6, 112, 200, 18)},
    {C::HeightStepLabel, "Label36", K::Label, C::BqWyTab, "Höhe", "", QRect(134, 66, 40, 16)},
    {C::HeightStepButton, "SpeedButton6", K::SpeedButton, C::BqWyTab, "+0", "", QRect(200, 62, 44, 22)},

    // KRT tab: the four candidates of the last design run.
    {C::KrtCandidate1, "RadioButton23", K::RadioButton, C::KrtTab, "", "", QRect(8, 8, 170, 17)},
    {C::KrtLength1Button, "SpeedButton2", K::SpeedButton, C::KrtTab, "...", "", QRect(184, 6, 23, 21)},
    {C::KrtCandidate2, "RadioButton24", K::RadioButton, C::KrtTab, "", "", QRect(8, 32, 170, 17)},
    {C::KrtLength2Button, "SpeedButton3", K::SpeedButton, C::KrtTab, "...", "", QRect(184, 30, 23, 21)},
    {C::KrtCandidate3, "RadioButton25", K::RadioButton, C::KrtTab, "", "", QRect(8, 56, 170, 17)},
    {C::KrtLength3Button, "SpeedButton4", K::SpeedButton, C::KrtTab, "...", "", QRect(184, 54, 23, 21)},
    {C::KrtCandidate4, "RadioButton26", K::RadioButton, C::KrtTab, "", "", QRect(8, 80, 170, 17)},
    {C::KrtLength4Button, "SpeedButton5", K::SpeedButton, C::KrtTab, "...", "", QRect(184, 78, 23, 21)},
    {C::KrtStockNote, "Label17", K::Label, C::KrtTab, "Lagerware", "", QRect(8, 106, 235, 13)},
    {C::KrtEmbedmentPanel, "Panel2", K::Panel, C::KrtTab, "", "", {}},
    {C::KrtEmbedmentChoice, "RadioButton21", K::RadioButton, C::KrtEmbedmentPanel, "KRT Einbindetiefe:", "", {}},
    {C::KrtEmbedmentList, "ComboBox6", K::ComboBox, C::KrtEmbedmentPanel, "", "", {}},
    {C::ConcreteCoverChoice, "RadioButton22", K::RadioButton, C::KrtEmbedmentPanel, "Betonüberdeckung:", "", {}},
    {C::ConcreteCoverList, "ComboBox7", K::ComboBox, C::KrtEmbedmentPanel, "", "", {}},

    // DLX tab: pin-anchor diameter and length.
    {C::PinAnchor4Button, "RadioButton15", K::RadioButton, C::DlxTab, "4mm", "", QRect(8, 8, 120, 17)},
    {C::PinAnchor5Button, "RadioButton16", K::RadioButton, C::DlxTab, "5mm", "", QRect(8, 32, 120, 17)},
    {C::PinAnchor6Button, "RadioButton17", K::RadioButton, C::DlxTab, "6mm", "", QRect(8, 56, 120, 17)},
    {C::ComputedPinAnchorLengthBox, "CheckBox4", K::CheckBox, C::DlxTab, "berechnete Länge:", "",
     QRect(8, 86, 120, 17)},
    {C::PinAnchorLengthEdit, "Edit15", K::Edit, C::DlxTab, "", "", QRect(132, 84, 60, 21)},
    {C::PinAnchorLengthUnitLabel, "Label35", K::Label, C::DlxTab, "mm", "", QRect(198, 88, 30, 13)},

    // Pin type, smallest diameter, pin length.
    {C::PinTypeList, "ComboBox8", K::ComboBox, C::PinTypeGroup, "", "", QRect(8, 18, 129, 21)},
    {C::PinDiameterLabel, "Label37", K::Label, C::PinTypeGroup, "Min. Durchm.", "", QRect(8, 50, 76, 16)},
    {C::PinDiameterList, "ComboBox9", K::ComboBox, C::PinTypeGroup, "", "", QRect(88, 47, 49, 21)},
    {C::ComputedPinLengthBox, "CheckBox1", K::CheckBox, C::PinTypeGroup, "ber. Länge", "", QRect(8, 80, 78, 19)},
    {C::PinLengthEdit, "Edit11", K::Edit, C::PinTypeGroup, "", "", QRect(88, 78, 49, 21)},

    // Search range, edge distances, grid.
    {C::SearchRangeLabel, "Label23", K::Label, C::PinGroup,
     "Nadelsuchbereich um Anker          horizontal / vertikal :", "", QRect(8, 18, 262, 16)},
    {C::SearchRangeXEdit, "Edit12", K::Edit, C::PinGroup, "", "", QRect(272, 15, 56, 20)},
    {C::SearchRangeSlashLabel, "Label24", K::Label, C::PinGroup, "/", "", QRect(332, 18, 8, 16)},
    {C::SearchRangeYEdit, "Edit13", K::Edit, C::PinGroup, "", "", QRect(344, 15, 56, 20)},
    {C::SearchRangeUnitLabel, "Label26", K::Label, C::PinGroup, "cm", "", QRect(404, 18, 40, 16)},
    {C::EdgeDistanceLabel, "Label1", K::Label, C::PinGroup,
     "Nadelrandabstand                        horizontal / vertikal :", "", QRect(8, 40, 262, 16)},
    {C::EdgeDistanceXEdit, "Edit1", K::Edit, C::PinGroup, "15", "", QRect(272, 37, 56, 20)},
    {C::EdgeDistanceSlashLabel, "Label2", K::Label, C::PinGroup, "/", "", QRect(332, 40, 8, 16)},
    {C::EdgeDistanceYEdit, "Edit2", K::Edit, C::PinGroup, "15", "", QRect(344, 37, 56, 20)},
    {C::EdgeDistanceUnitLabel, "Label27", K::Label, C::PinGroup, "cm", "", QRect(404, 40, 40, 16)},
    {C::GridSpacingGroup, "GroupBox7", K::GroupBox, C::PinGroup, "", "", QRect(8, 58, 496, 36)},
    {C::FreeGridButton, "RadioButton14", K::RadioButton, C::GridSpacingGroup, "Nadelraster - frei", "",
     QRect(8, 12, 156, 19)},
    {C::FixedGridButton, "RadioButton13", K::RadioButton, C::GridSpacingGroup, "Nadelraster X-, Y-Richtung:", "",
     QRect(168, 12, 164, 19)},
    {C::GridSpacingEdit, "Edit14", K::Edit, C::GridSpacingGroup, "15,00", "", QRect(336, 10, 56, 20)},
    {C::GridSpacingUnitLabel, "Label34", K::Label, C::GridSpacingGroup, "cm", "", QRect(396, 13, 40, 16)},
    {C::GridAspectBox, "CheckBox5", K::CheckBox, C::PinGroup,
     "Seitenverhältniss des Rasters ( 0,67<= lx/ly <=1.50 ) berücksichtigen", "", QRect(8, 97, 496, 19)},
    {C::GridModeLabel, "Label25", K::Label, C::PinGroup, "Festlegung des Rasters:", "", QRect(8, 120, 130, 16)},
    {C::AutomaticGridButton, "RadioButton4", K::RadioButton, C::PinGroup, "automatisch", "", QRect(140, 118, 110, 19)},
    {C::TypedGridButton, "RadioButton12", K::RadioButton, C::PinGroup, "manuell -> über Nadelanzahl !!!", "",
     QRect(254, 118, 250, 19)},
    {C::ColumnCountLabel, "Label3", K::Label, C::PinGroup, "Nadelanzahl horizontal :", "", QRect(8, 142, 130, 16)},
    {C::ColumnCountEdit, "Edit3", K::Edit, C::PinGroup, "0", "", QRect(140, 139, 44, 20)},
    {C::ColumnSpacingLabel, "Label5", K::Label, C::PinGroup, "Rastermaß horizontal :", "", QRect(254, 142, 140, 16)},
    {C::ColumnSpacingEdit, "Edit5", K::Edit, C::PinGroup, "", "", QRect(396, 139, 56, 20)},
    {C::ColumnSpacingUnitLabel, "Label28", K::Label, C::PinGroup, "cm", "", QRect(456, 142, 40, 16)},
    {C::RowCountLabel, "Label4", K::Label, C::PinGroup, "Nadelanzahl vertikal :", "", QRect(8, 163, 130, 16)},
    {C::RowCountEdit, "Edit4", K::Edit, C::PinGroup, "0", "", QRect(140, 160, 44, 20)},
    {C::RowSpacingLabel, "Label6", K::Label, C::PinGroup, "Rastermaß vertikal :", "", QRect(254, 163, 140, 16)},
    {C::RowSpacingEdit, "Edit6", K::Edit, C::PinGroup, "", "", QRect(396, 160, 56, 20)},
    {C::RowSpacingUnitLabel, "Label29", K::Label, C::PinGroup, "cm", "", QRect(456, 163, 40, 16)},

    // Formwork surface.
    {C::SmoothFormworkButton, "RadioButton8", K::RadioButton, C::FormworkGroup, "glatte Schalung", "",
     QRect(10, 18, 128, 19)},
    {C::StructuredFormworkButton, "RadioButton9", K::RadioButton, C::FormworkGroup, "Strukturschalung", "",
     QRect(10, 40, 128, 19)},

    // The commands; "Grundeins..." is never shown.
    {C::GeometryButton, "BitBtn2", K::CommandButton, kDialog, "Geometrie", "", QRect(525, 294, 145, 50)},
    {C::CalculationButton, "BitBtn1", K::CommandButton, kDialog, "Berechnung", "", QRect(525, 358, 145, 50)},
    {C::BasicSettingsButton, "BitBtn3", K::CommandButton, kDialog, "Grundeins...", "", QRect(525, 232, 140, 50)},
};

// A control added to the enum without a row, or the reverse, stops the build. Only the numbers are
// compared, so take care that each Id appears once: for a repeated Id, RowIndex would keep the
// later row and another control would have none.
static_assert(std::size(kRows) == kAnchorSettingsControlCount, "every control has one row");

// The sleeve diameter and a single flat-anchor length, one below the other. These are the same
// positions as in kRows, but they must be listed: the four-length layout moves FlatLengthLabel to
// (10, 46) and WyLengthList to (71, 83), and only this list brings them back. The lists sit 31
// pixels apart, at y 19 for the thickness, then 50 and 81, with each label 4 pixels lower than its
// list.
const std::pair<AnchorSettingsControl, QPoint> kSleeveAndOneLength[] = {
    {C::SleeveDiameterLabel, QPoint(10, 54)},
    {C::SleeveDiameterList, QPoint(194, 50)},
    {C::FlatLengthLabel, QPoint(10, 85)},
    {C::WyLengthList, QPoint(194, 81)},
};

// Four lengths side by side, with the label above the numbers and the numbers above the lists.
// WyLengthList is the second, between Wy1 and Wy2, as its number "2." shows. The lists keep their
// width of 55 from kRows, so they cover x 10 to 65, 71 to 126, 132 to 187 and 194 to 249, inside
// the group's 259. The sleeve controls are not listed: at their place around y 50 they would run
// into the label and the numbers, so the two sets cannot be shown together.
const std::pair<AnchorSettingsControl, QPoint> kFourLengths[] = {
    {C::FlatLengthLabel, QPoint(10, 46)}, {C::Wy1LengthNumber, QPoint(25, 64)},  {C::Wy1LengthList, QPoint(10, 83)},
    {C::WyLengthNumber, QPoint(86, 64)},  {C::WyLengthList, QPoint(71, 83)},     {C::Wy2LengthNumber, QPoint(145, 64)},
    {C::Wy2LengthList, QPoint(132, 83)},  {C::Wy3LengthNumber, QPoint(209, 64)}, {C::Wy3LengthList, QPoint(194, 83)},
};

// The rows by control.
const std::array<const AnchorSettingsControlRow*, kAnchorSettingsControlCount>& RowIndex()
{
    // Built once, on the first call; C++ guards the initialization of a local static, even when
    // several threads arrive together.
    static const auto index = [] {
        // Value-initialized, so a control without a row gives a null pointer that can be tested,
        // not an arbitrary one.
        std::array<const AnchorSettingsControlRow*, kAnchorSettingsControlCount> rows{};
        // The loop variable has to be a reference: its address is stored, and the address of a
        // copy would dangle after each pass. kRows lives as long as the program, and so do these
        // pointers.
        for (const AnchorSettingsControlRow& row : kRows)
            rows[std::size_t(row.Id)] = &row;
        return rows;
    }();
    return index;
}

}  // namespace

// The object name of the dialog itself, which is kept apart because the dialog has no row in the
// table.
QString AnchorSettingsFormName()
{
    return QStringLiteral("Form5");
}

// Rows come in table order, parents before children, which suits building the dialog. That order
// need not be the enum's, so do not index the span by control; AnchorSettingsControlRowOf is there
// for that.
std::span<const AnchorSettingsControlRow> AnchorSettingsControlRows()
{
    return kRows;
}

// Finds the row by direct indexing, without a search. The control must be a real one, not Count,
// and the reference stays valid for the whole run.
const AnchorSettingsControlRow& AnchorSettingsControlRowOf(AnchorSettingsControl control)
{
    const AnchorSettingsControlRow* row = RowIndex()[std::size_t(control)];
    // Catches a control left without a row before the null pointer is dereferenced; with NDEBUG
    // defined the check is gone, so the table has to be complete.
    assert(row);
    return *row;
}

// Gives only new top-left corners; sizes stay as in kRows, and which controls are visible is not
// part of the answer. Controls not in the list, such as FlatThicknessList, keep their place. The
// lists have four and nine entries, hence a span.
std::span<const std::pair<AnchorSettingsControl, QPoint>> SizeGroupPlaces(SizeGroupLayout layout)
{
    // Every other value gets the sleeve layout, so a new enumerator would use it too until it has
    // a branch of its own.
    if (layout == SizeGroupLayout::FourLengths)
        return kFourLengths;
    return kSleeveAndOneLength;
}
