// The fields of the views, the user interface and the session.

#include "model/field_declarations.h"

namespace fields {
namespace {

// Registers the state of the views, the dialogs and the session under text names, in the same
// manner as the design results. DeclareViewFields binds one helper to DesignState::View and passes
// it through the five Declare functions. Each field belongs to one of three reset groups:
// construction only, new position, or display settings. Some defaults are functions that read
// other parts of the state, so those parts must hold their values first. Where only some elements
// of an array are to be reset, a ResetsElement condition narrows the group.
constexpr FieldReset kKeep = FieldReset::Construction;
constexpr FieldReset kNew = FieldReset::NewPosition;
constexpr FieldReset kDisplay = FieldReset::Display;
using V = ViewState;

// Window and drawing geometry stays when a new position begins, while margins, sketch scale, edit
// sizes and opening marks return to their defaults. Look at the third argument of each line;
// neighbouring fields often differ.
void DeclareLayout(GroupFields<V>& v)
{
    v.Array("WindowSize[]", &V::WindowSize, kKeep, 0);
    v.Array("DrawArea[]", &V::DrawArea, kKeep, 0);
    v.Array("DrawAreaInsets[]", &V::DrawAreaInsets, kKeep, 0);
    // Elements 4, 5, 10 and 11 copy 0, 1, 2 and 3.
    v.Array("SketchMargins[]", &V::SketchMargins, kNew, Values<int>({60, 60, 40, 50, 60, 60, 30, 20, 40, 30, 40, 50}));
    v.Array("SketchScale[]", &V::SketchScale, kNew, 1.0f);
    v.Array("SketchOrigins[]", &V::SketchOrigins, kKeep, 0.0f);
    v.Array("SketchTransform[]", &V::SketchTransform, kKeep, 0.0f);
    // The condition limits the reset to elements 0 and 1, which return to 1. The later elements
    // keep their values when a new position begins, even though the field is in the new-position
    // group.
    v.Array("PanelViewTransform[]", &V::PanelViewTransform, kNew, Values<float>({1, 1})).ResetsElement =
        [](FieldIndex i) { return i[0] <= 1; };
    // These four margins have no element condition, so a new position restores all of them, in
    // contrast to PanelViewTransform above.
    v.Array("ViewMargins[]", &V::ViewMargins, kNew, Values<int>({120, 90, 100, 90}));
    v.Value("OverlayPenWidth", &V::OverlayPenWidth, kKeep, 3);
    v.Value("DlxSymbolPixels", &V::DlxSymbolPixels, kKeep, 0);
    v.Array("AuxCircleCentre[]", &V::AuxCircleCentre, kKeep, 0.0f);
    v.Value("SketchEditWidth", &V::SketchEditWidth, kNew, 46);
    v.Value("SketchEditWidthNarrow", &V::SketchEditWidthNarrow, kNew, 40);
    v.Value("SketchEditHeight", &V::SketchEditHeight, kNew, 17);
    v.Value("ShowDimensionEdits", &V::ShowDimensionEdits, kKeep, 1);
    v.Array("DimensionEditVisible[]", &V::DimensionEditVisible, kKeep, 1);
    v.Grid("RectOpeningMarks[][]", &V::RectOpeningMarks, kNew, 1.0f);
    v.Grid("RoundOpeningMarks[][]", &V::RoundOpeningMarks, kNew, 1.0f);
    v.Grid("PolyOpeningMarks[][]", &V::PolyOpeningMarks, kNew, 1.0f);
    v.Value("QuickInfoOn", &V::QuickInfoOn, kDisplay, 1);
    v.Value("DimTickLength", &V::DimTickLength, kKeep, 5);
    v.Value("MarkerRadius", &V::MarkerRadius, kKeep, 2);
    v.Array("AnchorSymbolSize[]", &V::AnchorSymbolSize, kKeep, 20.0f);
    v.Value("PinMarkSize", &V::PinMarkSize, kNew, 5.0f);
    v.Value("PinDrawSize", &V::PinDrawSize, kNew, 10.0f);
    // The row counts from 1 and the column from 0, so the first element is [1][0].
    v.Grid("AnchorSlotXY[][]", &V::AnchorSlotXY, kKeep, 0.0f, 1);
}

// Pen widths go back for a new position, but the layer colours belong to the display group. A
// display reset therefore restores the colours without touching the widths.
void DeclarePens(GroupFields<V>& v)
{
    v.Value("TsPenWidth", &V::TsPenWidth, kNew, 1);
    v.Value("VsPenWidth", &V::VsPenWidth, kNew, 1);
    v.Value("OpeningPenWidth", &V::OpeningPenWidth, kNew, 1);
    // Colours keep red in the lowest byte and blue in the third, the reverse of the usual RRGGBB
    // notation. 0xFF0000 is therefore full blue and 0x0000FF full red.
    v.Value("TsColour", &V::TsColour, kDisplay, 0xFF0000);  // blue
    v.Value("VsColour", &V::VsColour, kDisplay, 0x0000FF);  // red
    // The default is a function that reads the current layer colour, not a fixed number. TsColour
    // must have its value before this runs, or the opening takes over the old colour.
    // OpeningColourVs depends on VsColour in the same way.
    v.Value("OpeningColourTs", &V::OpeningColourTs, kDisplay, [](const DesignState& s) { return s.View.TsColour; });
    v.Value("OpeningColourVs", &V::OpeningColourVs, kDisplay, [](const DesignState& s) { return s.View.VsColour; });
    // Openings 0 .. 11 take the opening colour of the load-bearing layer.
    v.Array("OpeningPenColour[]", &V::OpeningPenColour, kNew, [](const DesignState& s, FieldIndex i) {
         // Element 11 is the last to take the opening colour; from 12 on the default is 0. The
         // same limit stands in the ResetsElement condition, so a new position recolours 0..11 and
         // leaves the rest. Change both limits together.
         return i[0] <= 11 ? s.View.OpeningColourTs : 0;
     }).ResetsElement = [](FieldIndex i) { return i[0] <= 11; };
    v.Value("ResultColourTs", &V::ResultColourTs, kKeep, 0);
    v.Value("ResultColourVs", &V::ResultColourVs, kKeep, 0);
    // With red in the lowest byte, 0x80 is a red of 128 with no green or blue, which gives the
    // dark red.
    v.Value("AnchorColour", &V::AnchorColour, kDisplay, 0x000080);  // maroon
    v.Value("GlHintColour", &V::GlHintColour, kDisplay, 0);
    // The three CAD pen arrays count from 1 and share their index: one pen's colour is made up of
    // the same element of each.
    v.Array("CadPenRed[]", &V::CadPenRed, kKeep, 0, 1);
    v.Array("CadPenGreen[]", &V::CadPenGreen, kKeep, 0, 1);
    v.Array("CadPenBlue[]", &V::CadPenBlue, kKeep, 0, 1);
}

void DeclareUi(GroupFields<V>& v)
{
    v.Value("ClickedImage", &V::ClickedImage, kKeep, 0);
    v.Array("CheckBoxArmed[]", &V::CheckBoxArmed, kNew, 0);
    v.Value("InputLocked", &V::InputLocked, kKeep, 0);
    v.Value("SketchRepaintPending", &V::SketchRepaintPending, kKeep, 0);
    // The two flags start differently, element 0 off and element 1 on, so they need a list of
    // defaults.
    v.Array("RepaintFlags[]", &V::RepaintFlags, kKeep, Values<int>({0, 1}));
    v.Value("RecalcStoredPosition", &V::RecalcStoredPosition, kKeep, 0);
    v.Value("AnchorArrangementAtOpen", &V::AnchorArrangementAtOpen, kKeep, 0);
    v.Value("BearingChoiceState", &V::BearingChoiceState, kKeep, 0);
    v.Value("RejectedLayerField", &V::RejectedLayerField, kKeep, 0);
    v.Value("MoveStep", &V::MoveStep, kNew, 10.0f);
    v.Value("OpeningMoveFlag", &V::OpeningMoveFlag, kNew, 0);
    v.Value("OpeningTableKind", &V::OpeningTableKind, kNew, 0);
    v.Value("OpeningDialogMode", &V::OpeningDialogMode, kKeep, 0);
    v.Value("OpeningDialogCancelled", &V::OpeningDialogCancelled, kKeep, 0);
    v.Value("RectOpeningSelected", &V::RectOpeningSelected, kKeep, 0);
    v.Value("RoundOpeningSelected", &V::RoundOpeningSelected, kKeep, 0);
    v.Value("PolyOpeningSelected", &V::PolyOpeningSelected, kKeep, 0);
    // A new position clears the selection mark of the first picture.
    v.Array("SlotSelected[]", &V::SlotSelected, kNew, 0).ResetsElement = [](FieldIndex i) { return i[0] == 0; };
    // The active slot is cleared for every new position, while in SlotSelected above only element
    // 0 is.
    v.Value("ActiveSlot", &V::ActiveSlot, kNew, 0);
    v.Array("ViewToggles[]", &V::ViewToggles, kNew, 0);
    v.Value("ResultTextFlag", &V::ResultTextFlag, kKeep, 0);
    v.Value("PinEditMode", &V::PinEditMode, kNew, 0);
    v.Array("AddedAnchorProposedXY[]", &V::AddedAnchorProposedXY, kNew, 0.0f);
    v.Array("AddedAnchorAlignedXY[]", &V::AddedAnchorAlignedXY, kNew, 0.0f);
    v.Value("TransportAnchorMode", &V::TransportAnchorMode, kKeep, 0);
    v.Value("TransportAnchorSelected", &V::TransportAnchorSelected, kNew, 0);
    v.Value("TransportAnchorPenColour", &V::TransportAnchorPenColour, kNew, 0);
    v.Array("CadImportState[]", &V::CadImportState, kNew, 0);
    v.Value("Cad3DImportActive", &V::Cad3DImportActive, kKeep, 0);
    v.Value("ShowFacingLayer", &V::ShowFacingLayer, kKeep, 0);
    v.Value("ShowBearingLayer", &V::ShowBearingLayer, kKeep, 0);
    v.Value("ShowIntersection", &V::ShowIntersection, kKeep, 0);
    // The first two toggles start on and the third off. They stay as set when a new position
    // begins, unlike View3DOpacity below, which returns to 1.
    v.Array("View3DToggles[]", &V::View3DToggles, kKeep, Values<int>({1, 1, 0}));
    v.Value("View3DShowBearingLayer", &V::View3DShowBearingLayer, kKeep, 1);
    v.Value("View3DOpacity", &V::View3DOpacity, kNew, 1.0f);
    v.Value("UndoRingIndex", &V::UndoRingIndex, kNew, 0);
    v.Value("SaveToPositionFile", &V::SaveToPositionFile, kKeep, 0);
    // The dialog keeps its KRT choices from position to position.
    auto krt = Records(v, &V::KrtChoices, kKeep, [](const DesignState&, FieldIndex) { return std::pair{1, 4}; });
    // Each Field call registers one member for the records 1 to 4 given by the range above. Record
    // 0 is outside that range.
    krt.Field("KrtChoices[].Caption", &KrtChoice::Caption);
    krt.Field("KrtChoices[].Enabled", &KrtChoice::Enabled);
    krt.Field("KrtChoices[].Checked", &KrtChoice::Checked);
    krt.Field("KrtChoices[].Red", &KrtChoice::Red);
    krt.Field("KrtChoices[].LengthEnabled", &KrtChoice::LengthEnabled);
}

// Paths and most report settings last for the session. The exceptions are the output kind, the Ebt
// list settings, the report colour and the first CAD import path, which are reset for a new
// position.
void DeclareSession(GroupFields<V>& v)
{
    v.Value("LanguageFlag", &V::LanguageFlag, kKeep, 1);
    v.Value("UpdateCheckAtStart", &V::UpdateCheckAtStart, kKeep, 1);
    v.Value("ReportOutputKind", &V::ReportOutputKind, kNew, 0);
    v.Value("ReportForm", &V::ReportForm, kKeep, 3);
    v.Value("ReportFullForm", &V::ReportFullForm, kKeep, 0);
    // Starts at 3 like ReportForm but is a field of its own, so a change to that default has to be
    // made in both places.
    v.Value("ReportFormChoice", &V::ReportFormChoice, kKeep, 3);
    v.Value("ListWithEbt", &V::ListWithEbt, kNew, 0);
    v.Value("EbtNameLength", &V::EbtNameLength, kNew, 8);
    v.Value("ReportHasVerification", &V::ReportHasVerification, kKeep, 0);
    v.Value("ReportColour", &V::ReportColour, kNew, 1);
    v.Value("ReportGraphics", &V::ReportGraphics, kKeep, 1);
    v.Value("ReportTextExport", &V::ReportTextExport, kKeep, 0);
    v.Value("ReportKind", &V::ReportKind, kKeep, 0);
    v.Value("CadProgramFound", &V::CadProgramFound, kKeep, 0);
    v.Value("CadExportMode", &V::CadExportMode, kKeep, 0);
    v.Array("AutoExportFlags[]", &V::AutoExportFlags, kKeep, 0);
    v.Value("StartDirectory", &V::StartDirectory, kKeep, QString());
    v.Value("StockTableSpec", &V::StockTableSpec, kKeep, QString());
    v.Value("ProjectFilePath", &V::ProjectFilePath, kKeep, QString());
    v.Value("ProjectDirectory", &V::ProjectDirectory, kKeep, QString());
    v.Value("PositionFilePath", &V::PositionFilePath, kKeep, QString());
    v.Value("RevisionSuffix", &V::RevisionSuffix, kKeep, QString());
    v.Value("PdfDirectory", &V::PdfDirectory, kKeep, QString());
    v.Value("UndoSnapshotPath", &V::UndoSnapshotPath, kKeep, QString());
    v.Value("SavedInputDigest", &V::SavedInputDigest, kKeep, QString());
    v.Value("ExchangeFilePath", &V::ExchangeFilePath, kKeep, QString());
    v.Value("ExchangeFileDirectory", &V::ExchangeFileDirectory, kKeep, QString());
    v.Value("DxfPaths", &V::DxfPaths, kKeep, QString());
    v.Value("CadProgramPath", &V::CadProgramPath, kKeep, QString());
    v.Value("CadDataPath", &V::CadDataPath, kKeep, QString());
    v.Value("CadDataPathDirect", &V::CadDataPathDirect, kKeep, QString());
    v.Value("CadFolderPaths", &V::CadFolderPaths, kKeep, QString());
    // [0] the current import, "-" for a new position; [1] the previous
    // import, at start the position name.
    v.Array("CadImportXmlPath[]", &V::CadImportXmlPath, kNew, [](const DesignState& s, FieldIndex i) {
         // Element 0 gets the dash and the others the position name from the input, which must be
         // set before this default is evaluated. The condition below lets a new position overwrite
         // element 0 only, so the previous path survives.
         return i[0] == 0 ? QStringLiteral("-") : s.Input.PositionName[0];
     }).ResetsElement = [](FieldIndex i) { return i[0] == 0; };
}

void DeclareCatalogue(GroupFields<V>& v)
{
    // The article and name arrays below count from 1, so with 569 entries the last one is at index
    // 569, not 568.
    v.Value("CatalogueCount", &V::CatalogueCount, kKeep, 569);
    v.Array("CatalogueArticleNo[]", &V::CatalogueArticleNo, kKeep, QString(), 1);
    v.Array("CatalogueEbtName[]", &V::CatalogueEbtName, kKeep, QString(), 1);
    v.Value("ArticlePrefix", &V::ArticlePrefix, kKeep, QString());
    // Both prefixes come from the article settings at start (article_prefixes.h).
    v.Value("BarArticlePrefix", &V::BarArticlePrefix, kKeep, QString());
    // The stock mode and its two recalculation flags return to 0 for a new position. The stock
    // tables below stay, so the stock data need not be entered again.
    v.Value("StockMode", &V::StockMode, kNew, 0);
    v.Value("StockRecalcPending", &V::StockRecalcPending, kNew, 0);
    v.Value("StockRecalcActive", &V::StockRecalcActive, kNew, 0);
    // The default rows come from the tables at start (ApplyTableStartValues).
    v.Grid("KrtStock1[][]", &V::KrtStock1, kKeep, 0, 1, 1);
    // Rows and columns both count from 1, as in KrtStock1 and BqStock. KrtRowComplete has one
    // index, also from 1.
    v.Grid("KrtStock2[][]", &V::KrtStock2, kKeep, 0, 1, 1);
    v.Array("KrtRowComplete[]", &V::KrtRowComplete, kKeep, 0, 1);
    v.Grid("BqStock[][]", &V::BqStock, kKeep, 0, 1, 1);
    // Three dimensions are more than Grid takes, so the bounds and the accessor are spelled out.
    // They give 3 x 9 x 9 = 243 elements from [1][1][1] to [3][9][9]. The indices are used without
    // a shift, so the C++ array needs at least 4 x 10 x 10 elements.
    v.At<int>(
        "WyStock[][][]", {FieldDimension{1, 3, {}, {}}, FieldDimension{1, 9, {}, {}}, FieldDimension{1, 9, {}, {}}},
        kKeep, [](V& g, FieldIndex i) -> int& { return g.WyStock[size_t(i[0])][size_t(i[1])][size_t(i[2])]; }, 0);
}

}  // namespace

// Every group is registered here once. A field added to one of the functions above needs no
// further entry, but a new Declare function has to be called from here.
void DeclareViewFields(FieldRegistry& registry)
{
    GroupFields<V> v(registry, FieldKind::View, &DesignState::View);
    DeclareLayout(v);
    DeclarePens(v);
    DeclareUi(v);
    DeclareSession(v);
    DeclareCatalogue(v);
}

}  // namespace fields
