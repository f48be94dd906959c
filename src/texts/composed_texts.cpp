/*
 * Joins message-catalogue slots with values from the project, position, session and design into
 * captions, hints and messages. The functions only read: state and catalogue come in by const
 * reference and a new string goes out, so a text must be asked for again after the state or the
 * language changes. Wording comes from the catalogue, while units, signs and anchor system names
 * are literals here.
 */
#include "texts/composed_texts.h"

#include "base/number_format.h"
#include "model/message_catalogue.h"

QString MainWindowCaption(const ProjectInput& project, const MessageCatalogue& m)
{
    return m.MainCaptionProjectPart + project.ProjectHeader[1] + m.MainCaptionPositionPart + project.PositionName[0];
}

QString LockButtonHint(const UiState& ui, const MessageCatalogue& m)
{
    return ui.InputLocked == 1 ? m.UnlockEditingHint : m.LockEditingHint;
}

QString AddedAnchorButtonHint(const AnchorInput& anchors, const MessageCatalogue& m)
{
    return anchors.AddedAnchorActive == 1 ? m.RemoveAnchorHint : m.AddAnchorHint;
}

QString ProjectDialogCaption(const SessionSettings& session, const MessageCatalogue& m)
{
    return m.ProjectCaptionPrefix + session.ProjectFilePath;
}

QString PositionDialogCaption(const ProjectInput& project, const MessageCatalogue& m)
{
    return m.BuildingProjectCaptionPrefix + project.ProjectHeader[1];
}

QString TsTooLowText(const MessageCatalogue& m, float requiredHeightCm)
{
    return m.TsTooLowMessage + m.MinTsHeightLabel + QStringLiteral(">= ") + FormatFixed(requiredHeightCm, 15, 1) +
           QStringLiteral(" cm.");
}

QString ExtraLoadText(const PositionInput& input)
{
    return QStringLiteral("F=") + FormatFixed(input.ExtraLoad[0], input.DisplayPrecision, 1) + QStringLiteral(" kN");
}

QString PinKindReplacedText(const MessageCatalogue& messages, PinTypeCode pinType)
{
    // Stays empty for any pin type other than the two below; prefix and suffix are then joined
    // without a name.
    QString kind;
    if (pinType == PinTypeCode::ClipOnPin)
        kind = messages.ClipOnPinsName;
    else if (pinType == PinTypeCode::ConnectorStirrup)
        kind = messages.ConnectorStirrupName;
    return messages.PinKindReplacedPrefix + QLatin1Char(' ') + kind + QLatin1Char(' ') + messages.PinKindReplacedSuffix;
}

QString PinCapacityExceededText(const MessageCatalogue& m, float checkedDiameterMm)
{
    // Exact float comparison works because 4, 5 and 6 have exact float values. It also keeps the
    // int conversion below lossless: 5.0f prints as "5", while 0 or 4.5 gets the message without a
    // diameter.
    if (checkedDiameterMm != 4.0f && checkedDiameterMm != 5.0f && checkedDiameterMm != 6.0f)
        return m.PinCapacityExceededMessage;
    return m.PinCapacityExceededMessage + QLatin1Char('\n') + m.PinDiameterTriedLabel +
           QString::number(int(checkedDiameterMm)) + QStringLiteral(" mm.");
}

QString AnchorSystemFallbackText(const MessageCatalogue& m, AnchorSystemCode chosen, AnchorSystemCode used)
{
    const auto name = [](AnchorSystemCode system) {
        switch (system) {
        case AnchorSystemCode::Krt: return QStringLiteral("KRT");
        case AnchorSystemCode::BqWy: return QStringLiteral("BQ-WY");
        case AnchorSystemCode::Dlx: return QStringLiteral("DLX");
        }
        return QString();
    };
    // The note follows the chosen system and the name follows the used one: Dlx chosen and Krt
    // used gives the DLX note, the label and "KRT.".
    const QString why = chosen == AnchorSystemCode::Dlx ? m.DlxNotDesignedNote : m.KrtNotDesignedNote;
    return why + QLatin1Char(' ') + m.AnchorSystemUsedLabel + QLatin1Char(' ') + name(used) + QLatin1Char('.');
}
