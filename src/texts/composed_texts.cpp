#include "texts/composed_texts.h"

#include "frame/design_state.h"
#include "frame/number_format.h"

QString MainWindowCaption(const DesignState& state)
{
    const MessageCatalogue& m = state.Messages;
    return m.MainCaptionProjectPart + state.ProjectHeader[1] + m.MainCaptionPositionPart
           + state.PositionName[0];
}

QString LockButtonHint(const DesignState& state)
{
    return state.InputLocked == 1 ? state.Messages.UnlockEditingHint : state.Messages.LockEditingHint;
}

QString AddedAnchorButtonHint(const DesignState& state)
{
    return state.AddedAnchorActive == 1 ? state.Messages.RemoveAnchorHint : state.Messages.AddAnchorHint;
}

QString ProjectDialogCaption(const DesignState& state)
{
    return state.Messages.ProjectCaptionPrefix + state.ProjectFilePath;
}

QString PositionDialogCaption(const DesignState& state)
{
    return state.Messages.BuildingProjectCaptionPrefix + state.ProjectHeader[1];
}

QString TsTooLowText(const DesignState& state, float requiredHeightCm)
{
    return state.Messages.TsTooLowMessage + state.Messages.MinTsHeightLabel + QStringLiteral(">= ")
           + FormatFixed(requiredHeightCm, 15, 1) + QStringLiteral(" cm.");
}
