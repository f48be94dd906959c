/*
 * Keeps names usable as file names, with one character test behind two policies: typed names are
 * refused with a message, names of imported drawings are silently repaired. Replacing blanks is a
 * separate step that does not remove forbidden characters.
 */
#include "storage/file_names.h"

#include "base/prompts.h"
#include "input/entry/number_input.h"

bool IsForbiddenInFileName(QChar c)
{
    // Control characters have no place in a file name either.
    if (c.category() == QChar::Other_Control)
        return true;
    switch (c.unicode()) {
    case '<':
    case '>':
    case ':':
    case '"':
    case '\\':
    case '/':
    case '|':
    case '*':
    case '?':
    case '\'': return true;
    default: return false;
    }
}

bool CheckFileName(const QString& name, Prompts& prompts, const InputTexts& texts)
{
    // Stops at the first hit, so a name with several forbidden characters brings up one message.
    for (const QChar c : name) {
        if (IsForbiddenInFileName(c)) {
            prompts.Message(texts.ForbiddenCharactersMessage, texts.ErrorCaption, PromptIcon::Error);
            return true;
        }
    }
    return false;
}

QString SanitizeFileName(const QString& name, int most)
{
    const QString fallback = QString::fromLatin1(DefaultDrawingName);
    if (name.isEmpty())
        return fallback;
    // Every backslash goes, not only leading ones: a drawing name must not
    // reach into another folder.
    QString result;
    for (const QChar c : name) {
        // The limit counts kept characters: "a/b/cd" with a limit of 3 gives "abc".
        if (result.size() >= most)
            break;
        if (!IsForbiddenInFileName(c))
            result += c;
    }
    // Tested after the filter, because dropping characters can create these names: "/.." becomes
    // "..". The fallback is not shortened to `most`.
    if (result.isEmpty() || result == QLatin1String(".") || result == QLatin1String(".."))
        return fallback;
    return result;
}

QString ReplaceBlanksWithUnderscores(const QString& text)
{
    // Trimming comes first so that outer blanks do not turn into underscores: " a b " gives "a_b".
    QString result = TrimBlanksAndControls(text);
    result.replace(QLatin1Char(' '), QLatin1Char('_'));
    return result;
}
