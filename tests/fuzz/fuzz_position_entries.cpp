// Fuzz target: text typed into the name, pieces and pin-spacing fields of
// the project data and position dialogs. The first byte picks the field;
// the rest is the text.

#include "base/recording_prompts.h"
#include "model/design_state.h"
#include "model/message_catalogue.h"
#include "storage/forms/position_dialogs.h"
#include "storage/forms/project_data_form.h"
#include "storage/project_file.h"
#include "texts/input_texts.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// A stored name must always be able to name a file in the project folder:
// trimmed, as it names the file and the rows, it has at most 25 characters
// (the name is kept as typed, spaces around it and all).
void CheckName(const QString& name)
{
    if (!IsValidPositionName(name) || name.trimmed().size() > kMaxPositionNameLength)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    RecordingPrompts prompts;
    const InputTexts& texts = InputTextsFor(1 + data[0] / 128);
    const MessageCatalogue messages;
    DesignState s;
    s.Input.PositionName[0] = QStringLiteral("W1");
    s.Input.PositionQuantity = 4;
    s.Input.PinGridSpacingMode = 2;
    s.Input.PinGridSpacing = 10;

    switch (data[0] % 5) {
    case 0: TakePositionName(s.Input, text, prompts, texts); break;
    case 1: ConfirmPositionName(s.Input, text, prompts, texts, messages); break;
    case 2: TakePositionQuantity(s.Input, text, prompts, texts); break;
    case 3: TakePinGridSpacing(s.Input, text, prompts, texts); break;
    case 4:
        if (AcceptPositionName(text, prompts, texts, messages))
            TakePositionEntry(s, text, TakePositionPieces(text, 4, prompts, texts));
        break;
    }

    CheckName(s.Input.PositionName[0]);
    if (s.Input.PositionQuantity < 1 || s.Input.PositionQuantity > 999)
        std::abort();
    if (!std::isfinite(s.Input.PinGridSpacing) || s.Input.PinGridSpacing <= 0)
        std::abort();
    for (float d : s.Input.PinEdgeDistance)
        if (!std::isfinite(d))
            std::abort();
    return 0;
}
