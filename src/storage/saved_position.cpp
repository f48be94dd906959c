/*
 * Tells whether the entered input still matches its position file, and can store a position
 * without a design. The test rests on a SHA-1 digest over the names and values of the input
 * fields: one call notes it in the view state, another compares it with a fresh one. Saving works
 * on a copy with cleared results, writes the project table before the position file, and replaces
 * the caller's state only when both succeed.
 */
#include "storage/saved_position.h"

#include "design/geometry_pass.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "storage/position_file.h"
#include "storage/project_file.h"
#include "texts/message_boxes.h"

#include <QCryptographicHash>
#include <QStringView>

namespace {

// Fields of the input that say nothing about the position's panel and
// design.
bool LeftOutOfDigest(const QString& pattern)
{
    static const QStringView kLeftOut[] = {u"ProjectHeader[]", u"LengthUnit", u"DisplayPrecision", u"DisplayDigits",
                                           u"UnitChangeFactor"};
    for (QStringView name : kLeftOut) {
        if (pattern == name)
            return true;
    }
    return false;
}

void AddValue(QCryptographicHash& hash, const FieldValue& value)
{
    // Nine significant digits tell any two floats apart and seventeen any two doubles, so even the
    // smallest change of a number changes the digest.
    QString text;
    if (const int* i = std::get_if<int>(&value))
        text = QString::number(*i);
    else if (const float* f = std::get_if<float>(&value))
        text = QString::number(double(*f), 'g', 9);
    else if (const double* d = std::get_if<double>(&value))
        text = QString::number(*d, 'g', 17);
    else if (const QString* s = std::get_if<QString>(&value))
        text = *s;
    hash.addData(text.toUtf8());
}

// The results of a new position; the settings kept with the results stay.
void ClearResults(DesignState& state)
{
    for (const FieldSpec& spec : FieldRegistry::Instance().Fields()) {
        if (spec.Kind != FieldKind::Result || spec.Reset != FieldReset::NewPosition || !spec.ApplyDefault)
            continue;
        // With ResetsElement only the elements the filter accepts get their default. ApplyDefault
        // takes a pointer, so the filter must live until the call returns.
        if (spec.ResetsElement) {
            const std::function<bool(FieldIndex)> filter = spec.ResetsElement;
            spec.ApplyDefault(state, &filter);
        } else {
            spec.ApplyDefault(state, nullptr);
        }
    }
    // Set after the loop, so no default applied there can replace it.
    state.Results.DesignPass = 1;
}

}  // namespace

QString EnteredInputDigest(const DesignState& state)
{
    // As the views see it: the pass drops openings outside both layers and
    // counts the HJ anchors, also right after a file was read.
    DesignState passed = state;
    RebuildDerivedGeometry(passed);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    FieldRegistry::Instance().ForEachElement(passed, true, [&](const FieldElement& e) {
        if (e.Spec->Kind != FieldKind::Input || LeftOutOfDigest(e.Spec->Pattern))
            return;
        // Name and separators tie each value to its field; bare values "1", "23" and "12", "3"
        // would feed the hash the same bytes.
        hash.addData(e.Name().toUtf8());
        hash.addData(QByteArrayView("=", 1));
        AddValue(hash, e.Get(passed));
        hash.addData(QByteArrayView("\n", 1));
    });
    return QString::fromLatin1(hash.result().toHex());
}

void NoteSavedPosition(DesignState& state)
{
    state.View.SavedInputDigest = EnteredInputDigest(state);
}

bool DiffersFromSavedPosition(const DesignState& state)
{
    return state.View.SavedInputDigest.isEmpty() || EnteredInputDigest(state) != state.View.SavedInputDigest;
}

bool SaveEnteredPosition(DesignState& state, const DesignContext& context, Prompts& prompts)
{
    const MessageCatalogue& messages = context.Messages;
    DesignState saved = state;
    ClearResults(saved);
    const PositionRowsResult rows = ReplaceRowsWithUncalculatedRow(saved, messages, prompts);
    if (rows != PositionRowsResult::RowsReplaced)
        return false;
    saved.View.SaveToPositionFile = 1;
    // A failure here leaves the caller's state untouched, although the table rows are already
    // replaced.
    if (const Expected<void> written = SavePositionFile(saved, context); !written) {
        ShowErrorBox(prompts, messages, written.error().ToString());
        return false;
    }
    state = std::move(saved);
    return true;
}
