/*
 * Runs the 3D import and the design of the imported parts without a window. DesignImported3D reads
 * and checks the file, copies the element into the state and then picks and calculates part after
 * part, while CalculateAsTheCommand adds the thermal values to a calculation. The parts share one
 * state, so the results of a part have to be read in the callback, before the next part replaces
 * them.
 */
#include "imported_design.h"

#include "base/prompts.h"
#include "cad/exchange_xml_file.h"
#include "cad/import_3d.h"
#include "cad/import_mode_state.h"
#include "cad/imported_element_pick.h"
#include "design/design_run.h"
#include "design/geometry_pass.h"
#include "design/imported_weight.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/message_catalogue.h"
#include "storage/project_file.h"
#include "storage/project_u_values.h"
#include "view/window_layout.h"

#include <QFileInfo>

void CalculateAsTheCommand(DesignState& state, const DesignContext& context, Prompts& prompts)
{
    // The thermal values are computed only after a run that took place and was completed;
    // otherwise that step is skipped.
    const CalculationOutcome outcome = CalculatePosition(state, context, prompts);
    if (outcome.Ran && outcome.Run.Complete)
        ComputePositionThermalValues(state, BuildPositionParts(state));
}

Expected<void> DesignImported3D(DesignState& state, const DesignContext& context, Prompts& prompts, const QString& path,
                                const std::vector<int>& parts, const std::function<void(DesignState&, int)>& designed)
{
    const auto file = ReadExchangeXmlFile(path);
    if (!file)
        return Unexpected{file.error()};
    if (file->PartCount > kImportMaxParts)
        return Fail(path, 0, context.Messages.ImportTooManyLayersMessage);
    const auto element = BuildImported3DElement(*file, state.Input.LightweightConcrete == ConcreteKind::Lightweight,
                                                QFileInfo(path).fileName());
    if (!element)
        return Unexpected{element.error()};
    // This is the last check before the state is written, so each error return leaves it as it was
    // passed in. Parts count from 0 here but from 1 in the message: index 2 is reported as part 3.
    for (int part : parts)
        if (part < 0 || part >= element->PartCount)
            return Fail(path, 0, QStringLiteral("the element has no part %1").arg(part + 1));
    // An unknown concrete grade is only reported; the import goes on.
    if (!element->ConcreteGradeKnown)
        prompts.Message(context.Messages.ConcreteGradeUnknownMessage, context.Messages.ErrorCaption, PromptIcon::Error);
    ApplyImported3DValues(*element, state.Input);
    state.Derived.Import = element->Model;
    state.Derived.TransportAnchor.Weight = element->WholeWeight;
    state.Derived.TransportAnchor.Centroid = element->WholeCentroid;
    EnterImportModeFlags(state.View, ImportMode::ThreeD);
    state.View.CadImportXmlPath[0] = path;
    state.View.CadImportXmlPath[1] = path;
    LayOutDrawingArea(state.View, 1280, 762);
    state.Input.PositionName[0] = PositionNameOfExchangeXml(path);
    std::vector<int> chosen = parts;
    if (chosen.empty())
        for (int part = 0; part < element->PartCount; ++part)
            chosen.push_back(part);
    bool first = true;
    for (int part : chosen) {
        // The next part is picked in the input view: the user goes back to
        // it, and the next calculation lays the part out anew.
        if (!first) {
            NoWindowFrame frame;
            BackToInputCommand(state, context, prompts, frame);
        }
        first = false;
        // As the element pick of the input sketch: the part's name, its
        // thickness and its centre as the point of the additional load.
        state.Input.ExtraLoad[0] = 0;
        SelectImportedElement(state, part);
        // The order matters: the geometry is rebuilt for the part just selected, and the
        // calculation comes last so that it sees the new geometry and weight.
        RebuildDerivedGeometry(state);
        UpdateImportedWeight3D(state);
        CalculateAsTheCommand(state, context, prompts);
        designed(state, part);
    }
    return {};
}
