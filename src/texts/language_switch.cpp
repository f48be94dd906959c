/*
 * Fills the catalogue on a switch and later resolves a form's texts in the language that the
 * context's catalogue holds, so a form built afterwards needs no language flag of its own.
 */
#include "texts/language_switch.h"

#include "model/design_context.h"
#include "model/design_state.h"
#include "texts/message_catalogue.h"

int SwitchCatalogueLanguage(MessageCatalogue& catalogue, int languageFlag)
{
    return FillMessageCatalogue(catalogue, languageFlag) ? languageFlag : 0;
}

QList<ResolvedText> FormTextsOfLastSwitch(const DesignState& state, const DesignContext& context,
                                          const TextResources& texts, const QString& form)
{
    return ResolveFormTexts(texts.WindowTexts, form, context.Messages.Language,
                            MakeTextContext(state, context, texts.Maker));
}
