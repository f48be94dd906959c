/*
 * Writes a design position into the sections of its INI file, or into a file of the undo ring.
 * SavePositionFile settles the target, loads the old file, has the position's sections erased and
 * filled anew in memory, and replaces the file at the end. PositionWriter walks the key list,
 * takes each value from the field registry or the design tables and turns it into text. The state
 * is passed writable because a save can alter it: an unset pin length preset is filled in and tiny
 * interaction values are cleared.
 */
#include "storage/position_file.h"

#include "base/ini_file.h"
#include "base/message_texts.h"
#include "base/paths.h"
#include "base/text_codec.h"
#include "input/imported_part_panel.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "storage/position_file_keys.h"
#include "storage/position_key_walk.h"
#include "storage/saved_position.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {

using Element = KeyElement;

bool SameName(const char* a, const char* b)
{
    return SameKeyName(a, b);
}

std::optional<Element> ResolveField(const char* field, const int* keyIndex, int keyRank, const int* offset)
{
    return ResolveKeyField(field, keyIndex, keyRank, offset);
}

qint64 AsInteger(const FieldValue& v)
{
    return FieldValueAsInteger(v);
}

// Erased before the position is written anew; "PS_FAnker2" is a section of
// older files that nothing reads any more.
const char* const kErasedSections[] = {
    "PS_Tragschichtwerte", "PS_Vorsatsschichtwerte", "PS_Masseinheit", "PS_Aussparungen", "PS_Anker", "PS_Nadeln",
    "PS_FAnker2",          "PS_Einstellungen",       "PS_Ergebnisse"};

// The number of decimal places of a factor that is a power of ten, or -1.
int DecimalShift(int factor)
{
    // 1000 gives 3 and 1 gives 0; 250 gives -1, since the loop steps from 100 to 1000 without
    // meeting it. A factor of 0 or less also gives -1. The 64-bit counter leaves room for the step
    // beyond the largest int.
    int shift = 0;
    for (qint64 f = 1; f <= factor; f *= 10, ++shift) {
        if (f == factor)
            return shift;
    }
    return -1;
}

// value x 10^shift rounded half away from zero, worked on the decimal
// digits of `text` (scientific form "d.ddde±x" as std::to_chars gives it).
qint64 ShiftDecimal(const char* text, int shift)
{
    bool negative = false;
    if (*text == '-') {
        negative = true;
        ++text;
    }
    // The digits are gathered without the point, so "1.25e+00" becomes "125" with exponent 0. With
    // shift 1 the power is 0 - 2 + 1 = -1: two digits stay whole, 12, and the dropped 5 rounds
    // them up to 13.
    std::string digits;
    int exponent = 0;
    for (const char* p = text; *p; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits += *p;
        } else if (*p == 'e' || *p == 'E') {
            exponent = std::atoi(p + 1);
            break;
        }
    }
    // value = digits x 10^(exponent - (n - 1)); times 10^shift.
    const int n = int(digits.size());
    const int power = exponent - (n - 1) + shift;
    long double magnitude = 0;
    if (power >= 0) {
        for (char d : digits)
            magnitude = magnitude * 10 + (d - '0');
        magnitude *= std::pow(10.0L, power);
    } else {
        // Can be 0 or negative for small values. 0.05 with shift 1 has whole = 0, so its 5 is the
        // first dropped digit and the result is 1; 0.005 has whole = -1, where the first dropped
        // digit is a zero, and gives 0. As power is negative here, whole stays below n and the
        // index is in range.
        const int whole = n + power;  // digits before the decimal point
        for (int i = 0; i < whole; ++i)
            magnitude = magnitude * 10 + (digits[size_t(i)] - '0');
        const int firstDropped = whole >= 0 ? digits[size_t(whole)] - '0' : 0;
        if (whole >= 0 && firstDropped >= 5)
            magnitude += 1;
    }
    const long double limit = static_cast<long double>(std::numeric_limits<qint64>::max());
    // Capped before the cast, because converting a floating value beyond the integer's range is
    // undefined. The sign is applied afterwards, so a huge negative value ends at minus the same
    // limit.
    if (magnitude > limit)
        magnitude = limit;
    const qint64 result = static_cast<qint64>(magnitude);
    return negative ? -result : result;
}

// Works on the shortest decimal digits that read back as the same T, so the type matters. The
// float 1.005 is held as slightly less, and multiplying it by 100 would round to 100; its digits
// "1.005e+00" give 100.5 and so 101.
template <typename T>
qint64 Scale(T value, int factor)
{
    // NaN and the infinities have no digits to shift and are stored as 0.
    if (!std::isfinite(value) || value == 0)
        return 0;
    const int shift = DecimalShift(factor);
    // A factor such as 250 moves no decimal point, so the value is multiplied in binary, rounded
    // half away from zero and clamped to the range of qint64.
    if (shift < 0) {
        const long double scaled = std::roundl(static_cast<long double>(value) * factor);
        return static_cast<qint64>(
            std::clamp<long double>(scaled, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()));
    }
    char buffer[64] = {};
    // to_chars writes no terminator; the one byte held back from it leaves room for the one
    // ShiftDecimal stops at.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific).ptr;
    *end = '\0';
    return ShiftDecimal(buffer, shift);
}

// A cell of a table, 0 outside it.
template <typename Row, std::size_t N>
float Cell(const std::array<Row, N>& table, int i)
{
    return i >= 0 && i < int(N) ? float(table[size_t(i)]) : 0.0f;
}
// Peels off one dimension for each index until the overload above reads the cell. An index out of
// range at any depth gives 0, which also covers the -1 IntField returns for an unknown field.
template <typename Row, std::size_t N, typename... More>
float Cell(const std::array<Row, N>& table, int i, More... more)
{
    return i >= 0 && i < int(N) ? Cell(table[size_t(i)], more...) : 0.0f;
}

// Puts one list of keys into an IniFile held in memory. Write goes through the list in order,
// WriteOne settles a single key, Encode makes its text and Put stores it. The object keeps
// references to state, context and file, so all three must outlive it. Saving to disk is the
// caller's task.
class PositionWriter {
public:
    PositionWriter(DesignState& state, const DesignContext& context, IniFile& ini, std::vector<PositionKey> keys)
        : s_(state), c_(context), ini_(ini), keys_(std::move(keys))
    {
        // The group of the anchor added by hand runs from WYZArtN to WeisFZ.
        auto first =
            std::find_if(keys_.begin(), keys_.end(), [](const PositionKey& k) { return SameName(k.Key, "WYZArtN"); });
        // Searched from WYZArtN onwards, so the order of the two keys in the list counts. If
        // either is absent, both bounds stay empty and only the Special mark tells a key of the
        // added anchor. The search uses keys_, as the parameter has been moved from.
        auto last = std::find_if(first, keys_.end(), [](const PositionKey& k) { return SameName(k.Key, "WeisFZ"); });
        if (first != keys_.end() && last != keys_.end()) {
            addedFirst_ = size_t(first - keys_.begin());
            addedLast_ = size_t(last - keys_.begin());
        }
    }

    // Stops at the first key that fails and returns its error; what was put before stays in the
    // IniFile, so after an error its contents must not be saved.
    Expected<void> Write()
    {
        for (size_t i = 0; i < keys_.size();) {
            const PositionKey& k = keys_[i];
            if (k.Range.Rank == 0) {
                if (auto r = WriteOne(i, nullptr); !r)
                    return r;
                ++i;
                continue;
            }
            // A key with a range opens a group, which is written index by index as a whole; the
            // walk then goes on behind its end.
            const size_t end = KeyGroupEnd(keys_, i);
            if (auto r = WriteGroup(i, end); !r)
                return r;
            i = end;
        }
        return {};
    }

private:
    Unexpected KeyError(const PositionKey& k, const QString& what) const
    {
        return Fail(ini_.Path(), 0,
                    QStringLiteral("[%1] %2: %3").arg(QLatin1String(k.Section), QLatin1String(k.Key), what));
    }

    Expected<void> WriteGroup(size_t begin, size_t end)
    {
        return ForEachGroupIndex(keys_, begin, end, Last(),
                                 [this](size_t k, const int* index) { return WriteOne(k, index); });
    }

    LastKeyIndex Last() const
    {
        return [this](const PositionKey& k, int d, int outer) { return LastIndex(k, d, outer); };
    }

    // A key's count runs as far as the field holds; the part of a list in
    // use is what is written.
    int LastIndex(const PositionKey& k, int d, int outer) const
    {
        return LastKeyIndexOf(s_, k, d, outer, true, k.Range.Last[d]);
    }

    int Capacity(const PositionKey& k, int d, int outer) const
    {
        return KeyFieldCapacity(s_, k, d, outer, true, k.Range.Last[d]);
    }

    QString KeyName(const PositionKey& k, const int* index) const { return PositionKeyName(k, index, Last()); }

    bool IsAddedAnchorKey(size_t i) const
    {
        if (SameName(keys_[i].Special, kSpecialAddedAnchor))
            return true;
        // Membership goes by place in the list: a key inserted between the two bounds joins the
        // group and is left out when no added anchor is active.
        return addedFirst_ && addedLast_ && i >= *addedFirst_ && i <= *addedLast_;
    }

    static bool IsInteractionKey(const PositionKey& k)
    {
        if (SameName(k.Special, kSpecialInteraction))
            return true;
        for (const char* name : {"KRTInteraktion", "maxBQInteraktion", "maxWYInteraktion", "DLXInteraktion"}) {
            if (SameName(k.Key, name))
                return true;
        }
        return false;
    }

    // The cap a count key gets from the groups it counts.
    std::optional<qint64> CountCap(const PositionKey& count, const int* index) const
    {
        if (!count.Field)
            return std::nullopt;
        // The first key whose range names this count field as its limit decides; what its field
        // can hold is the cap. For an inner dimension the capacity is asked at the current outer
        // index, or at 0 without one. A count that limits no key has no cap.
        for (const PositionKey& k : keys_) {
            for (int d = 0; d < k.Range.Rank && d < 2; ++d) {
                if (k.Range.LastField[d] && std::strcmp(k.Range.LastField[d], count.Field) == 0)
                    return Capacity(k, d, d == 1 && index ? index[0] : 0);
            }
        }
        return std::nullopt;
    }

    // Tries the sources in a fixed order: the program version, a cell of the design tables, then a
    // field of the registry. Keys of an inactive added anchor succeed without being written, so
    // they are missing from the file when its sections were erased before.
    Expected<void> WriteOne(size_t keyIndex, const int* index)
    {
        const PositionKey& k = keys_[keyIndex];
        if (IsAddedAnchorKey(keyIndex) && s_.Input.AddedAnchorActive != 1)
            return {};
        const QString key = KeyName(k, index);
        const QString section = QString::fromLatin1(k.Section);

        if (SameName(k.Special, kSpecialProgramVersion))
            return Put(k, section, key, QString::number(c_.Constants.VersionNumber));
        if (SameName(k.Special, kSpecialPinLengthPreset) || SameName(k.Key, "NalgV")) {
            // Changes the state as well as the file: a preset of 0 takes over the calculated pin
            // length. This comes before any value is fetched below, so the fetch already sees the
            // new preset.
            if (s_.Input.PinLengthPreset == 0.0f)
                s_.Input.PinLengthPreset = s_.Results.PinLength;
        }

        // Comes before the field lookup, since a key answered by a table cell needs no field.
        if (const std::optional<float> cell = TableCell(k, index))
            return Put(k, section, key, Encode(k, FieldValue(*cell)));

        const int none[2] = {0, 0};
        std::optional<Element> e;
        if (const char* chooser = ChooserField(k.Special)) {
            // The value of the chooser field becomes the first index and the key's own indices
            // move back by one, hence the rank plus 1. With the chooser at 2 and the group at
            // index 4, element [2][4] plus the key's offset on the second index is meant. The
            // chooser itself gets no offset.
            const int chosen[3] = {IntField(chooser), index ? index[0] : 0, index ? index[1] : 0};
            const int offsets[3] = {0, k.Range.Offset[0], k.Range.Offset[1]};
            e = ResolveField(k.Field, chosen, k.Range.Rank + 1, offsets);
        } else {
            e = ResolveField(k.Field, index ? index : none, k.Range.Rank, k.Range.Offset);
        }
        if (!e)
            return KeyError(k, QStringLiteral("no field %1").arg(QLatin1String(k.Field ? k.Field : "")));
        // A chooser field not set yet (KrtType 0 before a design run)
        // points at no element: its key is written as 0.
        if (ChooserField(k.Special) && !e->Info->Exists(s_, e->Indices()))
            return Put(k, section, key, Encode(k, FieldValue(0)));
        // For a key without a chooser a missing element means that key list and model disagree;
        // the save ends instead of writing a made-up value.
        if (!e->Info->Exists(s_, e->Indices()))
            return KeyError(
                k, QStringLiteral("%1 holds no element %2").arg(e->Info->Pattern, e->Info->ElementName(e->Indices())));
        FieldValue value = e->Info->Get(s_, e->Indices());

        // Values below 0.0001, negative ones included, count as no interaction: 0.00005 is written
        // as 0. The state is cleared too, so that it agrees with the file.
        if (IsInteractionKey(k) && FieldValueNumber(value) < 0.0001) {
            FieldValue zero = value;
            // Resets the value within the type it holds, so the setter gets the type the getter
            // returned. A field without a setter keeps its value and only the file shows zero.
            std::visit([](auto& v) { v = {}; }, zero);
            if (e->Info->Set)
                e->Info->Set(s_, e->Indices(), zero);
            value = zero;
        }

        // Encode would return an empty text for such a value; the error keeps that from being
        // stored unnoticed.
        if (k.Encoding == KeyEncoding::Text && !std::holds_alternative<QString>(value))
            return KeyError(k, Message(MessageText::KeyNotATextField));
        QString text = Encode(k, value);
        if (k.Encoding == KeyEncoding::Integer) {
            // Keeps a stored count within the list it counts: with room for 6 elements, 9 is
            // written as 6 and -2 as 0.
            if (const auto cap = CountCap(k, index))
                text = QString::number(std::clamp<qint64>(AsInteger(value), 0, *cap));
        }
        return Put(k, section, key, text);
    }

    // The text of a value in the key's encoding.
    QString Encode(const PositionKey& k, const FieldValue& value) const
    {
        // A scaled int is multiplied in 64 bits and so stays exact, and a float goes to the float
        // overload to keep its own short digits. ScaledInteger turns the value into an integer
        // first, so no fraction reaches the factor. With a factor of 1000, a Scaled 12.5 becomes
        // 12500.
        const int factor = c_.Constants.StorageFactor;
        switch (k.Encoding) {
        case KeyEncoding::Integer: return QString::number(AsInteger(value));
        case KeyEncoding::CheckBox: return AsInteger(value) != 0 ? QStringLiteral("1") : QStringLiteral("0");
        case KeyEncoding::Scaled:
            if (const int* i = std::get_if<int>(&value))
                return QString::number(qint64(*i) * factor);
            if (const float* f = std::get_if<float>(&value))
                return QString::number(ScaleForStorage(*f, factor));
            return QString::number(ScaleForStorage(FieldValueNumber(value), factor));
        case KeyEncoding::ScaledInteger: return QString::number(AsInteger(value) * factor);
        case KeyEncoding::Truncated: return QString::number(AsInteger(value));
        case KeyEncoding::Plain: return QString::number(FieldValueNumber(value), 'g', 15);
        case KeyEncoding::Text:
            if (const QString* t = std::get_if<QString>(&value))
                return *t;
            return QString();
        }
        return QString();
    }

    // The current value of an integer field by name, -1 when it has none.
    int IntField(const char* name) const
    {
        const auto e = FieldRegistry::Instance().Find(QString::fromLatin1(name), s_);
        return e ? int(AsInteger(e->Get(s_))) : -1;
    }

    // Keys that store one cell of the design tables.
    std::optional<float> TableCell(const PositionKey& k, const int* index) const
    {
        // Nothing returned means that the key is no table cell, and WriteOne goes on to the field.
        // That holds for keys without a Special as well as for chooser and other marks, which
        // match no name below.
        if (!k.Special)
            return std::nullopt;
        const DesignTables& t = c_.Tables;
        const ConcreteTableSet& set = t.ForKind(s_.Input.LightweightConcrete);
        const QString name = QString::fromLatin1(k.Special);
        // The index within the group, moved by the key's offset; keys outside a group use 0.
        const int i = index ? index[0] + k.Range.Offset[0] : 0;
        const int insulation = IntField("DesignClasses[0]");
        const int facing = IntField("DesignClasses[1]");
        const int krtType = IntField("KrtType");
        const int pinClass = IntField("PinDiameterClass");
        const int dlx = IntField("DlxDiameterIndex");
        const auto at = [this](const QString& n) { return IntField(n.toLatin1().constData()); };
        if (name == QLatin1String("SleeveAnchorEmbedmentCell"))
            return Cell(t.SleeveAnchorEmbedment, facing, insulation);
        if (name == QLatin1String("SleeveAnchorCoverCell"))
            return Cell(t.SleeveAnchorCover, facing, insulation);
        if (name == QLatin1String("FlatAnchorHnom"))
            return Cell(t.FlatAnchorHnomCnom, 0);
        if (name == QLatin1String("FlatAnchorCnom"))
            return Cell(t.FlatAnchorHnomCnom, 1);
        if (name == QLatin1String("KrtTypeDimensionsM"))
            return Cell(t.KrtTypeDimensions.M, i);
        if (name == QLatin1String("KrtTypeDimensionsO"))
            return Cell(t.KrtTypeDimensions.O, i);
        if (name == QLatin1String("KrtTypeDimensionsN"))
            return Cell(t.KrtTypeDimensions.N, i);
        if (name == QLatin1String("KrtTypeDimensionsP"))
            return Cell(t.KrtTypeDimensions.P, i);
        if (name.startsWith(QLatin1String("KrtDistanceClassSlot"))) {
            // The prefix has 20 letters and the slot number follows it: "KrtDistanceClassSlot2"
            // gives 2. The value comes from a field of the state for the current KrtType, not from
            // a table.
            const int slot = name.mid(20).toInt();
            return float(at(QStringLiteral("KrtDistanceClass[%1][%2]").arg(slot).arg(krtType)));
        }
        // Takes two steps: PinCapacityIndex of the pin class names the column, with 0 for tension
        // and 1 for compression, and the capacity is then read from the table set of the concrete
        // kind.
        if (name == QLatin1String("PinCapacityTension"))
            return Cell(set.PinCapacityTable, pinClass, at(QStringLiteral("PinCapacityIndex[%1][0]").arg(pinClass)));
        if (name == QLatin1String("PinCapacityCompression"))
            return Cell(set.PinCapacityTable, pinClass, at(QStringLiteral("PinCapacityIndex[%1][1]").arg(pinClass)));
        if (name == QLatin1String("KrtFTableCell"))
            return Cell(t.KrtFTable, i, insulation);
        if (name == QLatin1String("KrtVTable1Cell"))
            return Cell(t.KrtVTable1, krtType, at(QStringLiteral("KrtCapacityIndex.Anchor[%1]").arg(krtType)));
        if (name == QLatin1String("KrtVTable2Cell"))
            return Cell(t.KrtVTable2, krtType, at(QStringLiteral("KrtCapacityIndex.Anchor[%1]").arg(krtType)));
        if (name == QLatin1String("DlxEmaxTableCell"))
            return Cell(set.DlxEmaxTable, insulation, dlx);
        if (name == QLatin1String("DlxNRdTableCell"))
            return Cell(set.DlxNRdTable, insulation, dlx, facing);
        return std::nullopt;
    }

    Expected<void> Put(const PositionKey& k, const QString& section, const QString& key, const QString& text)
    {
        if (!ini_.WriteString(section, key, text))
            return KeyError(k, QStringLiteral("the value cannot be written to an INI file"));
        return {};
    }

    DesignState& s_;
    const DesignContext& c_;
    IniFile& ini_;
    std::vector<PositionKey> keys_;
    // Both are set or neither is; they are positions in keys_, which must not be reordered after
    // construction.
    std::optional<size_t> addedFirst_;
    std::optional<size_t> addedLast_;
};

}  // namespace

QStringList PositionSectionNames()
{
    // The same names as kErasedSections apart from "PS_FAnker2"; a new section belongs in both
    // lists.
    return {QStringLiteral("PS_Tragschichtwerte"),
            QStringLiteral("PS_Vorsatsschichtwerte"),
            QStringLiteral("PS_Masseinheit"),
            QStringLiteral("PS_Aussparungen"),
            QStringLiteral("PS_Anker"),
            QStringLiteral("PS_Nadeln"),
            QStringLiteral("PS_Einstellungen"),
            QStringLiteral("PS_Ergebnisse")};
}

qint64 ScaleForStorage(double value, int factor)
{
    return Scale(value, factor);
}

// Kept apart from the double overload on purpose: widened to double, the float 0.1 would bring
// along digits such as 0.100000001 that were never entered.
qint64 ScaleForStorage(float value, int factor)
{
    return Scale(value, factor);
}

Expected<QString> PositionFileTarget(const DesignState& state)
{
    // A save for undo goes to the program's own data folder under the ring index and needs neither
    // project nor position name.
    if (state.View.SaveToPositionFile == 0)
        return Paths::DataFile(QStringLiteral("Norv%1.bak").arg(state.View.UndoRingIndex));

    const QString path = state.View.PositionFilePath;
    if (path.trimmed().isEmpty())
        return Fail(path, 0, Message(MessageText::NoPositionFileNamed));
    const QString project = state.View.ProjectDirectory;
    if (project.trimmed().isEmpty())
        return Fail(path, 0, Message(MessageText::NoProjectFolderOpen));
    const auto outside = [&] { return Fail(path, 0, Message(MessageText::PositionFileOutsideProject).arg(project)); };
    // Lexical check on the cleaned absolute paths: the position file must
    // lie in the project folder or below it.
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString root = QDir::cleanPath(QFileInfo(project).absoluteFilePath());
    // The closing slash keeps a neighbour out: "/work/house2/a" does not lie in "/work/house".
    const QString prefix = root.endsWith('/') ? root : root + '/';
    if (!file.startsWith(prefix) || file.size() == prefix.size())
        return outside();
    // And on the real places, links of the folders resolved: a link in the
    // project folder must not lead a save or a read elsewhere.
    const QFileInfo info(file);
    if (info.isSymLink())
        return Fail(path, 0, Message(MessageText::PositionFileIsLink));
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    const QString realFolder = info.absoluteDir().canonicalPath();
    if (!realRoot.isEmpty() && !realFolder.isEmpty()) {
        const QString realPrefix = realRoot.endsWith('/') ? realRoot : realRoot + '/';
        // The real folder is joined with the plain file name, since a file saved for the first
        // time has no canonical path yet. If either folder does not exist, its canonical path is
        // empty and the lexical check alone decides.
        const QString realFile = QDir(realFolder).filePath(info.fileName());
        if (!realFile.startsWith(realPrefix) || realFile.size() == realPrefix.size())
            return outside();
    }
    return file;
}

Expected<void> WritePositionSections(DesignState& state, const DesignContext& context, IniFile& ini)
{
    // Erased first, because keys that are skipped now, such as those of an inactive added anchor
    // or of a shortened list, would otherwise keep their old values.
    for (const char* section : kErasedSections)
        ini.EraseSection(QString::fromLatin1(section));
    // All parts go into one list, as PositionWriter searches it whole: a count key and the group
    // it counts may come from different parts.
    std::vector<PositionKey> keys;
    for (auto part : {LayerAndUnitKeys, OpeningKeys, AnchorKeys, PinAndSettingKeys, ResultKeys}) {
        for (const PositionKey& k : part())
            keys.push_back(k);
    }
    return WritePositionKeys(state, context, ini, std::move(keys));
}

// Erases nothing, so keys that are not in the list given keep the values they have in `ini`.
Expected<void> WritePositionKeys(DesignState& state, const DesignContext& context, IniFile& ini,
                                 std::vector<PositionKey> keys)
{
    return PositionWriter(state, context, ini, std::move(keys)).Write();
}

namespace {

// The position file of an imported element holds the designed part as
// the hand-entered panel that stands for it, so that it reopens as that
// part; the position itself keeps the hand-entered panel of the import
// mode (restored when the mode ends). An undo snapshot records the
// position as it is.
Expected<void> WritePositionSectionsOfPart(DesignState& state, const DesignContext& context, IniFile& ini)
{
    if (state.View.SaveToPositionFile == 0 || state.View.CadImportState[0] == 0)
        return WritePositionSections(state, context, ini);
    // Copies of just the two base parts of the input. If StoreImportedPartAsPanel comes to change
    // anything else in it, that needs a copy here as well.
    const PanelInput panel = state.Input;
    const OpeningInput openings = state.Input;
    StoreImportedPartAsPanel(state.Derived.Import, state.View.CadImportState[1], state.Input);
    // The result is held back instead of returned at once, so that the input is put back after a
    // failed write too.
    Expected<void> written = WritePositionSections(state, context, ini);
    static_cast<PanelInput&>(state.Input) = panel;
    static_cast<OpeningInput&>(state.Input) = openings;
    return written;
}

}  // namespace

// The order matters: up to the replacement only the IniFile in memory and the state change, so an
// error in any step before it leaves the file on disk as it was.
Expected<void> SavePositionFile(DesignState& state, const DesignContext& context,
                                const BeforeReplaceHook& beforeReplace)
{
    const Expected<QString> target = PositionFileTarget(state);
    if (!target)
        return Unexpected{target.error()};
    const QString& path = *target;

    // The old file's other sections are kept; one that cannot be read ends
    // the save before anything is changed.
    IniFile ini;
    if (auto loaded = ini.Load(path); !loaded)
        return loaded;
    if (auto written = WritePositionSectionsOfPart(state, context, ini); !written)
        return written;
    // The text is stored in code page 1252. A failed replacement returns here, before the position
    // is noted as saved.
    if (auto replaced = WriteFileAtomically(path, EncodeCp1252(ini.ToText()), beforeReplace); !replaced)
        return replaced;
    // The position file (not an undo snapshot) now holds what was entered.
    if (state.View.SaveToPositionFile != 0)
        NoteSavedPosition(state);
    return {};
}
