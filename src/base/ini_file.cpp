/*
 * Keeps an INI file in memory as an ordered list of sections, each with its lines in file order
 * and a hash from folded key to line position. Loading decodes the bytes and sorts the lines into
 * sections; the readers look up section and key and fall back to the caller's default; the writers
 * change memory only, until Save turns everything back into text. Comments and unknown lines
 * travel along as raw text, while blank lines are set anew. Since the hash stores positions,
 * whatever removes lines must rebuild it.
 */
#include "base/ini_file.h"

#include "base/atomic_write.h"
#include "base/number_format.h"
#include "base/text_codec.h"
#include "base/text_lines.h"
#include "base/whole_file.h"

#include <QFileInfo>

#include <cmath>

Expected<IniFile> IniFile::Read(const QString& path, qint64 sizeLimit)
{
    IniFile ini;
    if (auto loaded = ini.Load(path, sizeLimit); !loaded)
        return Unexpected{loaded.error()};
    return ini;
}

Expected<void> IniFile::Load(const QString& path, qint64 sizeLimit)
{
    // Set before anything can fail, so that Save() without a path goes to this file even if it
    // does not exist yet.
    path_ = path;
    preamble_.clear();
    sections_.clear();
    // exists() follows links and answers no for a link whose target is gone. The second test sends
    // such a path on to ReadWholeFile instead of taking it for a missing file.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {};
    Expected<QByteArray> bytes = ReadWholeFile(path, sizeLimit);
    if (!bytes)
        return Unexpected{bytes.error()};
    LoadFromText(DecodeBytes(*bytes));
    return {};
}

QString IniFile::DecodeBytes(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return DecodeCp1252(bytes);
}

namespace {

// Keys and sections are found whatever their case.
QString Folded(const QString& key)
{
    return key.toCaseFolded();
}

}  // namespace

// The position is the list's size before the line is added. With "A=1" and then "a=2" the hash
// holds "a" -> 0: reading gives 1, writing changes the first line, and both lines are saved.
void IniFile::Section::AddLine(Line line)
{
    // A key written twice in a file is read from its first line.
    if (!line.key.isEmpty()) {
        const QString folded = Folded(line.key);
        if (!keyIndex.contains(folded))
            keyIndex.insert(folded, lines.size());
    }
    lines.push_back(std::move(line));
}

// Removing a line shifts those behind it, so the stored positions no longer fit. All lines go
// through AddLine once more, which again lets the first of equal keys win. The clear() is needed
// because the content of a moved-from vector is unspecified.
void IniFile::Section::RebuildIndex()
{
    std::vector<Line> all = std::move(lines);
    lines.clear();
    keyIndex.clear();
    for (Line& l : all)
        AddLine(std::move(l));
}

void IniFile::LoadFromText(const QString& text)
{
    preamble_.clear();
    sections_.clear();
    // A byte-order mark belongs to no line.
    const QString body = text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    for (const TextLine& textLine : ReadTextLines(body)) {
        const QString& raw = textLine.Text;
        const QString line = raw.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            sections_.push_back(Section{line.mid(1, line.size() - 2).trimmed(), {}, {}});
            continue;
        }
        // The first "=" splits the line: "Width = 3=4" gives the key "Width" and the value "3=4".
        // Without a "=" (-1), or with nothing before it (0), the line is kept raw under an empty
        // key, as a ";" line is.
        const qsizetype eq = line.indexOf('=');
        Line parsed = line.isEmpty() || line.startsWith(';') || eq <= 0
                          ? Line{QString(), raw}
                          : Line{line.left(eq).trimmed(), line.mid(eq + 1).trimmed()};
        // Blank lines are dropped because ToText puts one after each section; if they were kept,
        // they would pile up with every load and save.
        if (line.isEmpty())
            continue;
        // Lines above the first section are written back but cannot be found by key, since FindKey
        // looks in sections only.
        if (sections_.empty())
            preamble_.push_back(std::move(parsed));
        else
            sections_.back().AddLine(std::move(parsed));
    }
}

QString IniFile::ToText() const
{
    QString out;
    auto writeLines = [&out](const std::vector<Line>& lines) {
        for (const Line& l : lines) {
            out += l.key.isEmpty() ? l.value : l.key + '=' + l.value;
            out += QStringLiteral("\r\n");
        }
    };
    writeLines(preamble_);
    for (const Section& s : sections_) {
        out += '[' + s.name + QStringLiteral("]\r\n");
        writeLines(s.lines);
        out += QStringLiteral("\r\n");
    }
    return out;
}

Expected<void> IniFile::Save(const QString& path) const
{
    return WriteFileAtomically(path, EncodeCp1252(ToText()));
}

// The first section of that name wins. If a file repeats a section, the later one is kept and
// saved, but its keys are not found.
const IniFile::Section* IniFile::FindSection(const QString& name) const
{
    for (const Section& s : sections_) {
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

IniFile::Section* IniFile::FindSection(const QString& name)
{
    // as_const picks the const overload; without it this method would call itself without end.
    // Taking const away again is allowed because this object is not const.
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

// The pointer leads into the section's own list, so it holds only until lines or sections are
// added or removed.
const IniFile::Line* IniFile::FindKey(const QString& section, const QString& key) const
{
    const Section* s = FindSection(section);
    if (!s)
        return nullptr;
    const auto it = s->keyIndex.constFind(Folded(key));
    return it == s->keyIndex.cend() ? nullptr : &s->lines[*it];
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const Line* l = FindKey(section, key);
    return l ? l->value : def;
}

// The default stands in for a missing key and also for a value that is no whole number, such as
// "12a".
int IniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    const Line* l = FindKey(section, key);
    int v = 0;
    return (l && ParseIniInteger(l->value, &v)) ? v : def;
}

double IniFile::ReadFloat(const QString& section, const QString& key, double def) const
{
    const Line* l = FindKey(section, key);
    double v = 0;
    return (l && ParseIniFloat(l->value, &v)) ? v : def;
}

namespace {

bool HasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// Whether the key reads back as itself: the reader splits at the first
// "=", trims, and takes ";" and "[" lines for comments and sections.
bool IsWritableKey(const QString& key)
{
    const QString trimmed = key.trimmed();
    // A key "[a" with the value "b]" would be written as "[a=b]" and read back as a section.
    return !trimmed.isEmpty() && trimmed == key && !key.contains(u'=') && !key.startsWith(u';') &&
           !key.startsWith(u'[') && !HasLineBreak(key);
}

// An empty name passes, since "[]" reads back as one, and so does a "]" inside: "[a]b]" gives
// "a]b".
bool IsWritableSection(const QString& section)
{
    return section.trimmed() == section && !HasLineBreak(section);
}

}  // namespace

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // Checked before the section is looked up, so a refused write does not leave a new empty
    // section behind.
    if (!IsWritableSection(section) || !IsWritableKey(key) || HasLineBreak(value))
        return false;
    Section* s = FindSection(section);
    if (!s) {
        sections_.push_back(Section{section, {}, {}});
        s = &sections_.back();
    }
    // Only the value changes; the key keeps the spelling it has in the file.
    if (const auto it = s->keyIndex.constFind(Folded(key)); it != s->keyIndex.cend()) {
        s->lines[*it].value = value;
        return true;
    }
    s->AddLine(Line{key, value});
    return true;
}

bool IniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    return WriteString(section, key, QString::number(value));
}

bool IniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    if (!std::isfinite(value))
        return false;
    // The largest double, 1.7976931348623157E308, becomes 1.79769313486232E308 at 15 digits, which
    // is more than a double can hold.
    QString text = FormatGeneralFile(value);
    double back = 0;
    // Near the largest double, 15 digits round up past it and would read
    // back as no number; 17 always read back exactly.
    if (!ParseIniFloat(text, &back))
        text = FormatGeneral(value, 17, QChar('.'));
    return WriteString(section, key, text);
}

bool IniFile::SectionExists(const QString& section) const
{
    return FindSection(section) != nullptr;
}

// A key with nothing after its "=" exists too; ReadString then gives the empty text, not the
// default.
bool IniFile::ValueExists(const QString& section, const QString& key) const
{
    return FindKey(section, key) != nullptr;
}

QStringList IniFile::Sections() const
{
    // In file order; a section that the file repeats is listed once for each time it occurs.
    QStringList names;
    for (const Section& s : sections_)
        names.append(s.name);
    return names;
}

QStringList IniFile::Keys(const QString& section) const
{
    QStringList keys;
    if (const Section* s = FindSection(section)) {
        for (const Line& l : s->lines) {
            if (!l.key.isEmpty())
                keys.append(l.key);
        }
    }
    return keys;
}

void IniFile::EraseSection(const QString& section)
{
    std::erase_if(sections_, [&](const Section& s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
}

void IniFile::DeleteKey(const QString& section, const QString& key)
{
    Section* s = FindSection(section);
    if (!s)
        return;
    // Every line with this key goes, not just the indexed one; otherwise a second "a=2" would come
    // forward as the key's value after the deletion.
    std::erase_if(s->lines,
                  [&](const Line& l) { return !l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0; });
    s->RebuildIndex();
}

// "$1F" and "0x1F" both give 31. A number beyond the range of int fails, as does "12a", and
// `*value` then stays as it was.
bool ParseIniInteger(const QString& text, int* value)
{
    const QString t = text.trimmed();
    bool ok = false;
    int v = 0;
    if (t.startsWith('$'))
        v = t.mid(1).toInt(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toInt(&ok, 16);
    else
        v = t.toInt(&ok, 10);
    if (ok)
        *value = v;
    return ok;
}

bool ParseIniFloat(const QString& text, double* value)
{
    QString t = text.trimmed();
    // "0,7" becomes 0.7. Separators for thousands are not understood: "1.234,5" turns into
    // "1.234.5" and fails, while "1,234" is read as 1.234.
    t.replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}
