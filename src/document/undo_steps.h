#pragma once

#include <QString>

// The steps the main window's commands take in the document: each names
// its transaction, and so the undo step it leaves.
enum class UndoStep {
    FieldEntry,
    SketchOption,
    Joints,
    AdditionalLoad,
    LoadPoint,
    HjAnchors,
    OpeningHjAnchors,
    MoveOpening,
    DeleteOpening,
    OpeningFunctionsOff,
    OpeningDimensions,
    Openings,
    FacingLimit,
    Ridge,
    AnchorSystem,
    Unit,
    DisplaySettings,
    Dimensions,
    MoveAnchors,
    TurnAnchors,
    AnchorsOnOff,
    Pins,
    DeletePinsAtMouse,
    AddPinAtMouse,
    AnchorSettings,
    KrtLength,
    AddedAnchor,
    AnchorOptions,
    ProjectData,
    Position,
    Lock,
    Calculate,
    BackToInput,
    PanelView,
    SketchLayout,
};

// The name a transaction carries (English).
QString StepName(UndoStep step);
// A step's name as the user reads it: German for language 1; a name that
// is no step of this table is shown as it is.
QString StepNameForUser(const QString& name, int language);
