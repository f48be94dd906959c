#pragma once

#include "base/prompts.h"

#include <QList>
#include <QString>

#include <deque>

// Prompts for tests and batch runs: records every message and question and
// answers questions from a script. A question with an empty script is a
// test fault; it is recorded and answered with the fallback answer.
class RecordingPrompts : public Prompts {
public:
    struct Entry {
        QString text;
        QString caption;
        PromptIcon icon = PromptIcon::Information;
        bool question = false;
        PromptAnswer answer = PromptAnswer::Cancel;
    };

    void Message(const QString& text, const QString& caption, PromptIcon icon) override;
    PromptAnswer Question(const QString& text, const QString& caption, PromptButtons buttons, PromptIcon icon) override;

    // Answers for the coming questions, in order.
    void Script(std::initializer_list<PromptAnswer> answers);
    void SetFallback(PromptAnswer answer) { fallback_ = answer; }

    const QList<Entry>& Entries() const { return entries_; }
    int MessageCount() const;
    int QuestionCount() const;
    QString LastText() const { return entries_.isEmpty() ? QString() : entries_.last().text; }
    void Clear();

private:
    QList<Entry> entries_;
    std::deque<PromptAnswer> script_;
    PromptAnswer fallback_ = PromptAnswer::Cancel;
    int unscripted_ = 0;
};
