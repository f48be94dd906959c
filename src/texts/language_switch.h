#pragma once

#include "texts/text_resources.h"
#include "texts/window_texts.h"

#include <QList>
#include <QString>

struct DesignContext;
struct DesignState;
struct MessageCatalogue;

// The windowless half of the language switch: fills the message catalogue in
// the language given (1 German, 2 English). Returns the language filled, or
// 0 for any other flag, which changes nothing.
int SwitchCatalogueLanguage(MessageCatalogue& catalogue, int languageFlag);

// The texts of one form in the language of the last switch, with the
// state-dependent texts chosen from the state as it is now. Empty before the
// first switch. Forms built after a switch take their texts from here.
QList<ResolvedText> FormTextsOfLastSwitch(const DesignState& state, const DesignContext& context,
                                          const TextResources& texts, const QString& form);
