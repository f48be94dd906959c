/*
 * Keeps messages and questions in one list, in the order they came, with the question flag telling
 * them apart. Answers put in by Script are used up one by one; once they run out, the fallback
 * answers.
 */
#include "base/recording_prompts.h"

void RecordingPrompts::Message(const QString& text, const QString& caption, PromptIcon icon)
{
    entries_.append(Entry{text, caption, icon, false, PromptAnswer::Yes});
}

PromptAnswer RecordingPrompts::Question(const QString& text, const QString& caption, PromptButtons buttons,
                                        PromptIcon icon)
{
    PromptAnswer answer = fallback_;
    if (!script_.empty()) {
        answer = script_.front();
        script_.pop_front();
    } else {
        ++unscripted_;
    }
    // A YesNo box has no Cancel: with an empty script and the default fallback Cancel, the caller
    // gets No, and the entry records No as well.
    if (buttons == PromptButtons::YesNo && answer == PromptAnswer::Cancel)
        answer = PromptAnswer::No;
    entries_.append(Entry{text, caption, icon, true, answer});
    return answer;
}

void RecordingPrompts::Script(std::initializer_list<PromptAnswer> answers)
{
    for (PromptAnswer a : answers)
        script_.push_back(a);
}

int RecordingPrompts::MessageCount() const
{
    int n = 0;
    for (const Entry& e : entries_)
        n += e.question ? 0 : 1;
    return n;
}

int RecordingPrompts::QuestionCount() const
{
    return int(entries_.size()) - MessageCount();
}

// The fallback answer stays as it was set.
void RecordingPrompts::Clear()
{
    entries_.clear();
    script_.clear();
    unscripted_ = 0;
}
