// Fuzz target: the window-text table and the maker's contact data.

#include "model/design_context.h"
#include "model/design_state.h"
#include "texts/maker_contact.h"
#include "texts/message_catalogue.h"
#include "texts/window_texts.h"

#include <cstdint>
#include <memory>

// Gives the same bytes to two parsers, one for contact data and one for the text table, then
// resolves each form of a parsed table with 1 and with 2. The state and the context, with its
// messages filled, are built on the first input and shared by later ones.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<DesignState> state = std::make_unique<DesignState>();
    static const std::unique_ptr<DesignContext> context = [] {
        auto c = std::make_unique<DesignContext>();
        FillMessageCatalogue(c->Messages, 2);
        return c;
    }();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const auto maker = MakerContact::Parse(bytes, QStringLiteral("fuzz"));
    const auto table = WindowTextTable::Parse(bytes, QStringLiteral("fuzz"));
    if (!table)
        return 0;
    // Unreadable contact data does not end the run: a default contact takes its place, so the
    // table is still resolved.
    const TextContext textContext = MakeTextContext(*state, *context, maker ? *maker : MakerContact());
    for (const QString& form : table->Forms()) {
        ResolveFormTexts(*table, form, 1, textContext);
        ResolveFormTexts(*table, form, 2, textContext);
    }
    return 0;
}
