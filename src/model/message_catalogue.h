#pragma once

#include <QString>

// The language-dependent texts that message boxes, captions, hints and
// labels show. The language switch is the only writer; every reader names
// the slot it needs. All slots are empty until the first switch.
struct MessageCatalogue {
    // Message captions (and the long-panel note)
    QString ErrorCaption;
    QString NoteCaption;
    QString WarningCaption;
    QString PanelLengthNote;

    // Layer thickness messages (error boxes on leaving a thickness field)
    QString VsTooThinMessage;
    QString VsTooThickMessage;
    QString InsulationTooThinMessage;
    QString InsulationTooThick25Message;
    QString InsulationTooThick40Message;
    QString TsTooThinMessage;

    // Other fixed messages
    QString AnchorsInOnePointMessage;
    QString SaveActivePositionQuestion;
    QString BlanksInPathMessage;
    QString NoPositionsYetMessage;
    QString VsTooHeavyJointMessage;
    QString VsTooHeavyOtherSystemMessage;
    QString AnchorTooFarMessage;
    QString PanelTooLargeMessage;
    QString ProjectPathTooLongMessage;
    QString PositionNameInvalidMessage;
    QString OnlyWyWyPossibleMessage;
    QString VsTooHeavyBqWyMessage;
    QString VsTooHeavyNoTurnMessage;
    QString TwoTransverseAnchorsQuestion;
    QString CadProgramPathPrompt;
    QString FormulaBracketsMessage;
    QString PinCapacityExceededMessage;
    QString SystemChangedForSpaceMessage;
    QString ImportTooManyLayersMessage;
    QString ImportPartLimitMessage;
    QString CadPathUnknownMessage;
    QString CadExportDoneMessage;  // the files written follow, one a line
    QString ConcreteGradeUnknownMessage;

    // Changes of the load-bearing system
    QString SystemChangeBqToBqWyMessage;
    QString SystemChangeBqToWyWyMessage;
    QString SystemChangeBqToKrtMessage;
    QString SystemChangeBqWyToKrtMessage;
    QString SystemChangeKrtToBqWyMessage;
    QString SystemChangeKrtToWyWyMessage;
    QString SystemChangeBqWyToWyWyMessage;
    QString SystemChangeWyWyToKrtMessage;
    QString SystemChangeWyWyToBqWyMessage;

    // Composed and longer messages
    QString PinDiameter6Message;
    QString DlxDiameter6Message;
    QString PinDiameterTriedLabel;
    QString DlxNotDesignedNote;
    QString KrtNotDesignedNote;
    QString AnchorSystemUsedLabel;
    QString EdgeDistanceWaiverWarning;
    // The transport anchor's design load is above the largest class (German
    // in both languages).
    QString TransportClassExceededMessage;
    // An imported element's transport anchor found no edge above it and
    // stands on the load-bearing layer's bottom edge.
    QString TransportLeftOutsideMessage;
    QString TransportRightOutsideMessage;
    QString TransportBothOutsideMessage;
    // The chosen transport-anchor type has no catalogue rows: nothing
    // checks its load class or length.
    QString TransportUncataloguedMessage;
    QString HjAnchorDeadWeightNote;
    QString ForbiddenCharactersMessage;
    QString CadPathMissingMessage;
    QString ImportMaxSixLayersMessage;
    QString TsTooLowMessage;
    QString MinTsHeightLabel;

    // Notes
    QString LightweightConcreteNote;

    // Printing: no printer, a print that failed (the printer and the reason follow their labels)
    QString NoPrinterQuestion;
    QString PrintFailedMessage;
    QString PrinterLabel;
    QString PrintReasonLabel;
    QString PrinterMissingReason;
    QString PrinterRefusedReason;
    QString PrintFileNotWritableReason;
    QString PdfFilePrinterName;

    // The output of all positions: captions by command and form, the position being written, a cancel
    QString AllPositionsPrintCaption;
    QString AllPositionsJpegCaption;
    QString AllPositionsPdfCaption;
    QString ShortFormName;
    QString LongFormName;
    QString BatchWritingLabel;
    QString BatchCancelledMessage;
    QString BatchLastOutputLabel;
    QString BatchNothingOutputNote;

    // The update server refused the connection or could not be reached (its name follows the label)
    QString UpdateServerUnreachableMessage;
    QString UpdateServerLabel;

    // Pin layout
    QString PinGridLimitMessage;
    QString PinSpacingInvalidMessage;
    // A single pin added by hand beyond the list's room
    QString SinglePinListFullMessage;
    // Heights and length of the load-bearing layer
    QString PanelSizeNotPositiveMessage;
    // Openings a change of the geometry left outside both layers: their
    // names stand between the two parts.
    QString OpeningsRemovedPrefix;
    QString OpeningsRemovedSuffix;
    // No stocked diameter of the chosen pin kind: the kind's name stands
    // between the two parts.
    QString PinKindReplacedPrefix;
    QString PinKindReplacedSuffix;
    QString ClipOnPinsName;
    QString ConnectorStirrupName;

    // Captions, hints and labels
    QString StockCalculationInactiveMessage;
    QString NoConcreteGradeMessage;
    QString ConcreteStandardTitle;
    QString LightweightAggregateStandardTitle;
    QString RectOpeningSuffix;
    QString RoundOpeningSuffix;
    QString PolygonOpeningSuffix;
    QString MainCaptionProjectPart;
    QString MainCaptionPositionPart;
    QString AddAnchorHint;
    QString RemoveAnchorHint;
    QString ProjectCaptionPrefix;
    QString BuildingProjectCaptionPrefix;
    QString LockEditingHint;
    QString UnlockEditingHint;
    QString OpeningSuffix;
    QString UtilisationLabel;
    QString AddedAnchorLabel;
    QString PinsLabel;
    QString ConcreteGradeLabel;
    QString TurnPanelLabel;
    QString WindZoneLabel;
    // Beneath an anchor's column of the strip when its picture has no size:
    // prefix, the column's number, suffix.
    QString AnchorWithoutPicturePrefix;
    QString AnchorWithoutPictureSuffix;
    // The note under the KRT choices of the anchor-design settings.
    QString KrtNoStockNote;
    QString KrtChooseAnchorNote;

    // The language of the last fill: 0 before the first, 1 German, 2 English.
    int Language = 0;
};
