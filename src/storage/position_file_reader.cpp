#include "storage/position_file_reader.h"

#include "base/ini_file.h"
#include "base/message_texts.h"
#include "base/whole_file.h"
#include "design/geometry_pass.h"
#include "input/opening_records.h"
#include "input/round_opening_polygons.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "model/field_registry.h"
#include "storage/position_file.h"
#include "storage/position_file_keys.h"
#include "storage/position_key_walk.h"
#include "storage/saved_position.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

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

// "KrtDistanceClassSlot<n>": element [n][KrtType] of its field.
int DistanceClassSlot(const char* special)
{
    const QString name = QString::fromLatin1(special ? special : "");
    if (!name.startsWith(QLatin1String("KrtDistanceClassSlot")))
        return 0;
    return name.mid(20).toInt();
}

class PositionReader {
public:
    PositionReader(DesignState& state, const DesignContext& context, const IniFile& ini, QString name)
        : s_(state), c_(context), ini_(ini), name_(std::move(name))
    {
        for (auto part : {LayerAndUnitKeys, OpeningKeys, AnchorKeys, PinAndSettingKeys, ResultKeys}) {
            for (const PositionKey& k : part())
                keys_.push_back(k);
        }
        // The group of the anchor added by hand runs from WYZArtN to WeisFZ.
        auto first =
            std::find_if(keys_.begin(), keys_.end(), [](const PositionKey& k) { return SameName(k.Key, "WYZArtN"); });
        auto last = std::find_if(first, keys_.end(), [](const PositionKey& k) { return SameName(k.Key, "WeisFZ"); });
        if (first != keys_.end() && last != keys_.end()) {
            addedFirst_ = size_t(first - keys_.begin());
            addedLast_ = size_t(last - keys_.begin());
        }
        // Count keys: the first key (and key index) each one bounds.
        counted_.resize(keys_.size());
        for (size_t c = 0; c < keys_.size(); ++c) {
            if (!keys_[c].Field || keys_[c].Encoding != KeyEncoding::Integer)
                continue;
            for (size_t k = 0; k < keys_.size() && !counted_[c]; ++k) {
                for (int d = 0; d < keys_[k].Range.Rank && d < 2; ++d) {
                    if (keys_[k].Range.LastField[d] && std::strcmp(keys_[k].Range.LastField[d], keys_[c].Field) == 0) {
                        counted_[c] = std::make_pair(k, d);
                        break;
                    }
                }
            }
        }
    }

    // The controls the file sets, in reading order; run once all is read.
    std::vector<std::function<void(PositionFileControls&)>> Controls;
    int StoredVersion = 0;

    Expected<void> Read()
    {
        for (size_t i = 0; i < keys_.size();) {
            const PositionKey& k = keys_[i];
            if (k.Range.Rank == 0) {
                if (auto r = ReadOne(i, nullptr); !r)
                    return r;
                ++i;
                continue;
            }
            const size_t end = KeyGroupEnd(keys_, i);
            if (auto r = ReadGroup(i, end); !r)
                return r;
            // The polygons of the round openings follow their keys at once.
            if (SameName(k.Key, "ARX") && s_.Input.RoundOpeningCount != 0)
                ApproximateRoundOpenings(s_.Input, s_.Derived);
            i = end;
        }
        return {};
    }

private:
    Unexpected KeyError(const QString& section, const QString& key, const QString& what) const
    {
        return Fail(name_, 0, QStringLiteral("[%1] %2: %3").arg(section, key, what));
    }

    // The keys [begin, end) index by index, as the writer puts them.
    Expected<void> ReadGroup(size_t begin, size_t end)
    {
        return ForEachGroupIndex(keys_, begin, end, Last(),
                                 [this](size_t k, const int* index) { return ReadOne(k, index); });
    }

    LastKeyIndex Last() const
    {
        return [this](const PositionKey& k, int d, int outer) { return LastIndex(k, d, outer); };
    }

    // How far key index d runs: its fixed end, or the count read before it,
    // never past what the field holds.
    int LastIndex(const PositionKey& k, int d, int outer) const
    {
        return LastKeyIndexOf(s_, k, d, outer, false, k.Range.First[d] - 1);
    }

    // The last key index the field of key k holds in index d: its capacity,
    // or with inUse, what a list with a count lets its count reach.
    int Capacity(const PositionKey& k, int d, int outer, bool inUse = false) const
    {
        return KeyFieldCapacity(s_, k, d, outer, inUse, k.Range.First[d] - 1);
    }

    // The key text, in the writer's two forms for keys of two indices.
    QString KeyName(const PositionKey& k, const int* index) const { return PositionKeyName(k, index, Last()); }

    bool IsAddedAnchorKey(size_t i) const
    {
        if (SameName(keys_[i].Special, kSpecialAddedAnchor))
            return true;
        return addedFirst_ && addedLast_ && i >= *addedFirst_ && i <= *addedLast_;
    }

    int IntField(const char* name) const
    {
        const auto e = FieldRegistry::Instance().Find(QString::fromLatin1(name), s_);
        return e ? int(AsInteger(e->Get(s_))) : -1;
    }

    float FloatField(const char* name) const
    {
        const auto e = FieldRegistry::Instance().Find(QString::fromLatin1(name), s_);
        if (!e)
            return 0;
        const FieldValue v = e->Get(s_);
        if (const float* f = std::get_if<float>(&v))
            return *f;
        if (const double* d = std::get_if<double>(&v))
            return float(*d);
        if (const int* i = std::get_if<int>(&v))
            return float(*i);
        return 0;
    }

    // The element of key k at this index, or none (an index outside its
    // field, a table cell of the context).
    std::optional<Element> Target(const PositionKey& k, const int* index) const
    {
        const int none[2] = {0, 0};
        std::optional<Element> e;
        if (const char* chooser = ChooserField(k.Special)) {
            const int chosen[3] = {IntField(chooser), index ? index[0] : 0, index ? index[1] : 0};
            const int offsets[3] = {0, k.Range.Offset[0], k.Range.Offset[1]};
            e = ResolveField(k.Field, chosen, k.Range.Rank + 1, offsets);
        } else if (const int slot = DistanceClassSlot(k.Special)) {
            const int chosen[2] = {slot, IntField("KrtType")};
            const int offsets[2] = {0, 0};
            e = ResolveField(k.Field, chosen, 2, offsets);
        } else {
            e = ResolveField(k.Field, index ? index : none, k.Range.Rank, k.Range.Offset);
        }
        if (!e || !e->Info->Exists(s_, e->Indices()) || e->Info->ReadOnly())
            return std::nullopt;
        return e;
    }

    // The number of a key; none when it is missing, an error when it holds
    // no number. No writer leaves a number empty: an empty value would keep
    // what the position open before had there, so it is refused as well.
    // Files of the scaled format write "." only; older ones may have the
    // decimal comma of the program that wrote them.
    Expected<std::optional<double>> ReadNumber(const QString& section, const QString& key) const
    {
        if (!ini_.ValueExists(section, key))
            return std::optional<double>();
        const QString text = ini_.ReadString(section, key, QString()).trimmed();
        if (text.isEmpty())
            return KeyError(section, key, Message(MessageText::KeyValueEmpty));
        double v = 0;
        if ((StoredVersion >= 32000 && text.contains(u',')) || !ParseIniFloat(text, &v))
            return KeyError(section, key, Message(MessageText::KeyValueNoNumber).arg(text));
        return std::optional<double>(v);
    }

    Expected<std::optional<int>> ReadWhole(const QString& section, const QString& key) const
    {
        if (!ini_.ValueExists(section, key))
            return std::optional<int>();
        const QString text = ini_.ReadString(section, key, QString()).trimmed();
        if (text.isEmpty())
            return KeyError(section, key, Message(MessageText::KeyValueEmpty));
        int v = 0;
        if (!ParseIniInteger(text, &v))
            return KeyError(section, key, Message(MessageText::KeyValueNoWholeNumber).arg(text));
        return std::optional<int>(v);
    }

    // Stores a number in the field's own type; refused when the field
    // cannot hold it.
    Expected<void> Store(const Element& e, double value, const QString& section, const QString& key)
    {
        FieldValue v;
        switch (e.Info->Type) {
        case FieldType::Int: {
            const double whole = std::trunc(value);
            if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
                return KeyError(section, key, Message(MessageText::KeyValueOutOfRange).arg(value));
            v = int(whole);
            break;
        }
        case FieldType::Float:
            if (!(std::fabs(value) <= double(std::numeric_limits<float>::max())))
                return KeyError(section, key, Message(MessageText::KeyValueOutOfRange).arg(value));
            v = float(value);
            break;
        case FieldType::Double:
            if (!std::isfinite(value))
                return KeyError(section, key, Message(MessageText::KeyValueNotFinite));
            v = value;
            break;
        case FieldType::Text: return KeyError(section, key, Message(MessageText::KeyNumberForText));
        }
        // The bounds typed input respects hold for files as well.
        if (!e.Info->WithinBounds(FieldValueNumber(v)))
            return KeyError(section, key,
                            Message(MessageText::KeyValueOutsideBounds)
                                .arg(QString::number(FieldValueNumber(v), 'g', 10), e.Info->BoundsText(),
                                     e.Info->ElementName(e.Indices())));
        if (!e.Info->Set(s_, e.Indices(), v))
            return KeyError(section, key,
                            Message(MessageText::KeyValueNoValueOf)
                                .arg(QString::number(value, 'g', 10), e.Info->ElementName(e.Indices())));
        return {};
    }

    Expected<void> ReadOne(size_t keyIndex, const int* index)
    {
        const PositionKey& k = keys_[keyIndex];
        if (IsAddedAnchorKey(keyIndex) && s_.Input.AddedAnchorActive != 1)
            return {};
        const QString key = KeyName(k, index);
        const QString section = QString::fromLatin1(k.Section);

        if (SameName(k.Special, kSpecialProgramVersion)) {
            StoredVersion = ini_.ReadInteger(section, key, 0);
            divisor_ = StoredVersion >= 32000 ? double(c_.Constants.StorageFactor) : 1.0;
            if (!(divisor_ > 0))
                divisor_ = 1.0;
            return {};
        }
        // Cells of the constant design tables (the context is not changed)
        // and keys written only for the programs that read the file.
        if (!k.Field || SameName(k.Special, kSpecialWrittenOnly))
            return {};

        const std::optional<Element> e = Target(k, index);
        if (!e)
            return {};

        bool read = false;
        switch (k.Encoding) {
        case KeyEncoding::Integer:
        case KeyEncoding::CheckBox: {
            const auto whole = ReadWhole(section, key);
            if (!whole)
                return Unexpected{whole.error()};
            std::optional<int> v = *whole;
            if (!v)
                break;
            if (k.Encoding == KeyEncoding::CheckBox)
                v = *v == 1 ? 1 : 0;
            if (counted_[keyIndex]) {
                const auto [counted, d] = *counted_[keyIndex];
                const int outer = d == 1 && index ? index[0] : 0;
                // A list may use less than it holds (10 of 11 openings);
                // the count read last decides, so it is stored before asking.
                const int capacity = std::max(Capacity(keys_[counted], d, outer), 0);
                if (auto r = Store(*e, std::clamp(*v, 0, capacity), section, key); !r)
                    return r;
                const int inUse = std::max(Capacity(keys_[counted], d, outer, true), 0);
                // A count the list cannot take is a damaged file, never a
                // list cut short without a word.
                if (*v < 0)
                    return KeyError(section, key, Message(MessageText::KeyCountBelowZero).arg(*v));
                if (*v > inUse)
                    return KeyError(section, key, Message(MessageText::KeyCountOutside).arg(*v).arg(inUse));
            }
            if (auto r = Store(*e, *v, section, key); !r)
                return r;
            read = true;
            break;
        }
        case KeyEncoding::Scaled: {
            const auto number = ReadNumber(section, key);
            if (!number)
                return Unexpected{number.error()};
            const std::optional<double> v = *number;
            if (!v)
                break;
            if (auto r = Store(*e, *v / divisor_, section, key); !r)
                return r;
            read = true;
            break;
        }
        case KeyEncoding::ScaledInteger: {
            const auto number = ReadNumber(section, key);
            if (!number)
                return Unexpected{number.error()};
            const std::optional<double> v = *number;
            if (!v)
                break;
            if (auto r = Store(*e, std::trunc(std::trunc(*v) / divisor_), section, key); !r)
                return r;
            read = true;
            break;
        }
        case KeyEncoding::Truncated:
        case KeyEncoding::Plain: {
            const auto number = ReadNumber(section, key);
            if (!number)
                return Unexpected{number.error()};
            const std::optional<double> v = *number;
            if (!v)
                break;
            const double value = k.Encoding == KeyEncoding::Truncated ? std::trunc(*v) : *v;
            if (auto r = Store(*e, value, section, key); !r)
                return r;
            read = true;
            break;
        }
        case KeyEncoding::Text: {
            if (e->Info->Type != FieldType::Text)
                return KeyError(section, key, Message(MessageText::KeyNotATextField));
            if (!ini_.ValueExists(section, key))
                break;
            if (!e->Info->Set(s_, e->Indices(), FieldValue(ini_.ReadString(section, key, QString()))))
                return KeyError(section, key, Message(MessageText::KeyTextRefused));
            read = true;
            break;
        }
        }
        AfterKey(k, *e, read);
        return {};
    }

    // What a key does besides its field.
    void AfterKey(const PositionKey& k, const Element& e, bool read)
    {
        if (k.Encoding == KeyEncoding::CheckBox) {
            if (read) {
                const int edge = e.Rank > 0 ? e.Index[0] : 0;
                const bool ticked = AsInteger(e.Info->Get(s_, e.Indices())) == 1;
                Controls.push_back([edge, ticked](PositionFileControls& c) { c.SetEdgeCheckBox(edge, ticked); });
            }
            return;
        }
        if (SameName(k.Key, "ASYS")) {
            const int system = int(s_.Input.AnchorSystem);
            if (read && system >= 1 && system <= 3)
                Controls.push_back([system](PositionFileControls& c) { c.SetAnchorSystemButtons(system); });
        } else if (SameName(k.Key, "KRTtyp")) {
            const int type = IntField("KrtType");
            if (read && type >= 1 && type <= 4)
                Controls.push_back([type](PositionFileControls& c) { c.SetKrtTypeButton(type); });
        } else if (SameName(k.Key, "ZusLast")) {
            const float force = FloatField("ExtraLoad[0]");
            Controls.push_back([force](PositionFileControls& c) { c.ShowExtraLoadForce(force); });
        } else if (SameName(k.Key, "ZusLastY")) {
            const float x = FloatField("ExtraLoad[1]");
            const float y = FloatField("ExtraLoad[2]");
            Controls.push_back([x, y](PositionFileControls& c) { c.ShowExtraLoadPoint(x, y); });
        } else if (SameName(k.Key, "BetonRohDichte")) {
            // The concrete kind as read now: the choices it allows win over
            // the anchor and pin keys read before; the keys after it win
            // over what it set.
            const ConcreteKindOutcome outcome = ApplyConcreteKind(s_.Input);
            const bool lightweight = s_.Input.LightweightConcrete == ConcreteKind::Lightweight;
            Controls.push_back(
                [lightweight, outcome](PositionFileControls& c) { c.ShowConcreteKind(lightweight, outcome); });
            if (outcome.SwitchedKrtToBqWy) {
                const int system = int(s_.Input.AnchorSystem);
                Controls.push_back([system](PositionFileControls& c) { c.SetAnchorSystemButtons(system); });
            }
        } else if (SameName(k.Key, "WindBeiw")) {
            const float pressure = FloatField("VelocityPressure");
            Controls.push_back([pressure](PositionFileControls& c) { c.ShowVelocityPressure(pressure); });
        }
    }

    DesignState& s_;
    const DesignContext& c_;
    const IniFile& ini_;
    QString name_;
    std::vector<PositionKey> keys_;
    std::vector<std::optional<std::pair<size_t, int>>> counted_;
    std::optional<size_t> addedFirst_;
    std::optional<size_t> addedLast_;
    double divisor_ = 1.0;
};

// The first version whose files store lengths x StorageFactor.
constexpr int kScaledFormatVersion = 32000;

const QString kVersionSection = QStringLiteral("PS_Tragschichtwerte");
const QString kVersionKey = QStringLiteral("Prog_Ver_Num");

Unexpected Damaged(const QString& name, const QString& what)
{
    return Fail(name, 0, Message(MessageText::PositionFileIsDamaged).arg(what));
}

// What every position file must hold before a key is read: the version
// key, and in a file of the scaled format every position section. Without
// them the file is no position file (an empty, binary or UTF-16 file, or
// a file of sections the program does not know), and reading it would
// give the default panel or lengths 10000 times too long.
Expected<void> CheckFrame(const IniFile& ini, const QString& name)
{
    if (!ini.ValueExists(kVersionSection, kVersionKey))
        return Damaged(name, Message(MessageText::VersionKeyMissing).arg(kVersionSection, kVersionKey));
    int version = 0;
    if (!ParseIniInteger(ini.ReadString(kVersionSection, kVersionKey, QString()), &version) || version < 1)
        return Damaged(name, Message(MessageText::VersionKeyNoNumber).arg(kVersionSection, kVersionKey));
    if (version < kScaledFormatVersion)
        return {};
    for (const QString& section : PositionSectionNames()) {
        if (!ini.SectionExists(section))
            return Damaged(name, Message(MessageText::PositionSectionMissing).arg(section));
    }
    return {};
}

// The key the writer puts last: an undo snapshot without it, or without a
// line end after it, was cut short.
QString LastWrittenKey()
{
    const std::vector<PositionKey> keys = ResultKeys();
    const PositionKey& k = keys.back();
    QString key = QString::fromLatin1(k.Key);
    if (k.Range.Rank == 1 && !k.Range.LastField[0])
        key += QString::number(k.Range.Last[0]);
    return key;
}

Expected<void> CheckSnapshotComplete(const IniFile& ini, const QString& text, const QString& name)
{
    const QStringList sections = PositionSectionNames();
    if (!(text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) ||
        !ini.ValueExists(sections.back(), LastWrittenKey()))
        return Damaged(name, Message(MessageText::PositionFileEndsEarly));
    return {};
}

// Whether an opening has an area at all: one without (no size, no arc, too
// few vertices) is dropped by the geometry pass but changes nothing.
bool HasArea(const PositionInput& in, const DroppedOpening& d)
{
    const auto i = size_t(d.number);
    switch (d.kind) {
    case DroppedOpening::Kind::Rectangular: {
        const RectOpening& r = in.RectOpenings[i];
        return r.Length > 0 && r.Height > 0;
    }
    case DroppedOpening::Kind::Round: {
        const RoundOpening& r = in.RoundOpenings[i];
        return r.Diameter > 0 && (r.FullCircle == 1 || r.StartAngle != r.EndAngle);
    }
    case DroppedOpening::Kind::Polygonal: {
        const PolygonOpening& p = in.PolyOpenings[i];
        if (!HasValidVertexCount(p))
            return false;
        double twiceArea = 0;
        for (int k = 1; k <= p.VertexCount; ++k) {
            const auto a = size_t(k), b = size_t(k % p.VertexCount + 1);
            twiceArea += double(p.VertexX[a]) * p.VertexY[b] - double(p.VertexX[b]) * p.VertexY[a];
        }
        return twiceArea != 0;
    }
    }
    return false;
}

// An opening the file places outside the panel (in no layer it cuts) would
// be dropped without a word by the geometry pass that follows every load,
// and the design would change; the file is refused instead, naming the
// opening's first key.
Expected<void> CheckOpeningsInPanel(const DesignState& read, const QString& name)
{
    DesignState probe = read;
    DroppedOpenings dropped;
    RebuildDerivedGeometry(probe, &dropped);
    for (const DroppedOpening& d : dropped) {
        if (!HasArea(read.Input, d))
            continue;
        const char* key = d.kind == DroppedOpening::Kind::Rectangular ? "AX"
                          : d.kind == DroppedOpening::Kind::Round     ? "ARX"
                                                                      : "APX";
        return Fail(name, 0,
                    QStringLiteral("[PS_Aussparungen] %1%2: %3")
                        .arg(QLatin1String(key))
                        .arg(d.number)
                        .arg(Message(MessageText::KeyOpeningOutsidePanel)));
    }
    return {};
}

Expected<PositionFileLoad> ReadIni(DesignState& state, const DesignContext& context, PositionFileControls& controls,
                                   const IniFile& ini, const QString& name)
{
    if (auto framed = CheckFrame(ini, name); !framed)
        return Unexpected{framed.error()};
    // Read into a copy: a file that fails half way changes nothing.
    DesignState work = state;
    PositionReader reader(work, context, ini, name);
    if (auto r = reader.Read(); !r)
        return Unexpected{r.error()};
    if (auto inside = CheckOpeningsInPanel(work, name); !inside)
        return Unexpected{inside.error()};
    state = std::move(work);
    for (const auto& set : reader.Controls)
        set(controls);
    PositionFileLoad load;
    load.Read = true;
    load.Path = name;
    load.StoredVersion = reader.StoredVersion;
    return load;
}

enum class FileKind { PositionFile, UndoSnapshot };

Expected<PositionFileLoad> ReadFile(DesignState& state, const DesignContext& context, PositionFileControls& controls,
                                    const QString& path, FileKind kind)
{
    // A position file in the project folder is never read through a link
    // (it could lead out of the folder); the snapshots are the program's.
    const Expected<QByteArray> bytes = ReadWholeFile(
        path, kMaxPositionFileBytes, kind == FileKind::PositionFile ? LinkRule::Refuse : LinkRule::Follow);
    if (!bytes)
        return Unexpected{bytes.error()};
    const QString text = IniFile::DecodeBytes(*bytes);
    IniFile ini;
    ini.LoadFromText(text);
    if (kind == FileKind::UndoSnapshot) {
        if (auto complete = CheckSnapshotComplete(ini, text, path); !complete)
            return Unexpected{complete.error()};
    }
    return ReadIni(state, context, controls, ini, path);
}

}  // namespace

Expected<PositionFileLoad> ReadPositionText(DesignState& state, const DesignContext& context,
                                            PositionFileControls& controls, const QString& text, const QString& name)
{
    IniFile ini;
    ini.LoadFromText(text);
    return ReadIni(state, context, controls, ini, name);
}

Expected<PositionFileLoad> LoadPositionSnapshot(DesignState& state, const DesignContext& context,
                                                PositionFileControls& controls, const QString& path)
{
    if (!QFileInfo(path).isFile())
        return PositionFileLoad{};
    return ReadFile(state, context, controls, path, FileKind::UndoSnapshot);
}

Expected<PositionFileLoad> LoadPositionFile(DesignState& state, const DesignContext& context,
                                            PositionFileControls& controls)
{
    // Without a file of the current position nothing is read, not even the
    // undo snapshot.
    const QString positionFile = state.View.PositionFilePath;
    if (positionFile.trimmed().isEmpty() || !QFileInfo(positionFile).isFile())
        return PositionFileLoad{};
    const Expected<QString> target = PositionFileTarget(state);
    if (!target)
        return Unexpected{target.error()};
    if (!QFileInfo(*target).isFile())
        return PositionFileLoad{};
    Expected<PositionFileLoad> load =
        ReadFile(state, context, controls, *target,
                 state.View.SaveToPositionFile == 0 ? FileKind::UndoSnapshot : FileKind::PositionFile);
    // What the position file (not an undo snapshot) holds is the input now.
    if (load && load->Read && state.View.SaveToPositionFile != 0)
        NoteSavedPosition(state);
    return load;
}
