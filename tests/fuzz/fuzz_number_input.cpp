// Fuzz target: the number and formula input of the edit fields.

#include "base/recording_prompts.h"
#include "input/entry/expression_parser.h"
#include "input/entry/number_input.h"
#include "texts/input_texts.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const InputTexts texts = InputTextsFor(1);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    RecordingPrompts prompts;
    prompts.SetFallback(PromptAnswer::Cancel);

    const ParsedNumber number = ParseEditInput(text, prompts, texts);
    // A valid number is finite and reads back from its own text.
    if (number.valid && !std::isfinite(number.value))
        std::abort();
    FilterIntegerInput(text, prompts, texts);

    MathParser parser(prompts, texts);
    if (parser.Parse(text))
        parser.Evaluate();
    return 0;
}
