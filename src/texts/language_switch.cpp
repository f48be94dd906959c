#include "texts/language_switch.h"

#include "frame/design_state.h"
#include "texts/message_catalogue.h"

int SwitchCatalogueLanguage(DesignState& state)
{
    return FillMessageCatalogue(state.Messages, state.LanguageFlag) ? state.LanguageFlag : 0;
}

QList<ResolvedText> FormTextsOfLastSwitch(const DesignState& state, const QString& form,
                                          const WindowTextTable& table)
{
    return ResolveFormTexts(table, form, state.Messages.Language, MakeTextContext(state));
}
