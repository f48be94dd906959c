#pragma once

#include "base/result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct DesignContext;
struct DesignState;
struct MessageCatalogue;
class MakerContact;

// The German and English texts of every window, read from the resource file
// "texts/window_texts.tsv". A row names the form, the control (empty for
// the form itself), the property, an optional condition on the state and
// the two texts. Properties:
//   Caption, Hint          the visible text and the tooltip
//   Field                  a text member of the form (control = member
//                          name, "Name[i]" for element i of a 1-based list)
//   ColumnTitle[i]         title of column i of a grid
//   Line[i]                line i of a list box that is refilled whole
//   Width, WidthKeepRight  a width in pixels; the second keeps the right edge
// Texts hold "{Name}" for a text of the state, of the maker's contact data
// or of the message catalogue. "@de" in the English column shows the German
// text, "@none" leaves the property as it is in that language.
struct WindowTextRow {
    QString form;
    QString control;
    QString property;
    QString condition;  // "Name=v1|v2" or empty
    QString german;
    QString english;
};

class WindowTextTable {
public:
    // Reads the table; a malformed line is an error naming it.
    static Expected<WindowTextTable> Parse(const QByteArray& utf8, const QString& source);
    static Expected<WindowTextTable> Load(const QString& path);

    const QList<WindowTextRow>& Rows() const { return rows_; }
    // Forms in the order of their first row: the order of the writers.
    const QStringList& Forms() const { return forms_; }
    bool HasForm(const QString& form) const { return formRows_.contains(form); }
    // The positions in Rows() of the rows of a form, in table order.
    QList<qsizetype> RowsOfForm(const QString& form) const { return formRows_.value(form); }

private:
    QList<WindowTextRow> rows_;
    QStringList forms_;
    QHash<QString, QList<qsizetype>> formRows_;
};

// What the conditions and placeholders of the table read at a switch.
struct TextContext {
    QHash<QString, int> values;     // condition names
    QHash<QString, QString> texts;  // placeholder names
    const MessageCatalogue* catalogue = nullptr;
};

// The context for the current state: the state words of the lock, anchor,
// import and 3D-view toggles, the anchor arrangement, the caption parts,
// the version, the CAD data path, the article prefix, the maker's data and
// the message catalogue of the design context.
TextContext MakeTextContext(const DesignState& state, const DesignContext& context, const MakerContact& maker);

// One text to put into a control.
struct ResolvedText {
    QString control;
    QString property;
    QString text;
};

// The texts of one form in a language (1 German, 2 English): for every
// control and property the first row whose condition holds, placeholders
// filled in; properties the language leaves alone are left out. Rows keep
// the table order.
QList<ResolvedText> ResolveFormTexts(const WindowTextTable& table, const QString& form, int language,
                                     const TextContext& context);

// "{Name}" replaced from the context; an unknown name gives an empty text.
QString ExpandPlaceholders(const QString& text, const TextContext& context);

// Whether a condition holds in the context (empty: always).
bool ConditionHolds(const QString& condition, const TextContext& context);
