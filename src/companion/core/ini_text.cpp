/*
 * Splits Windows-1252 INI bytes into headers and entries, handed out through callbacks, and builds
 * on that scan a text held in memory that can be searched, changed and written back. Parse feeds
 * the scan into FindOrAdd and Section::Add, which keep lists in file order and, beside them, hash
 * indices by case-folded name. Lookups go through the indices, so code that changes a list has to
 * keep its index in step.
 */
#include "companion/core/ini_text.h"

#include "base/text_codec.h"

namespace brelt {

namespace {

// Blanks as QString::trimmed() sees them once Windows-1252 is decoded.
bool IsBlank(char c)
{
    // Where char is signed, 0xA0 would be negative and never match without this cast.
    const auto u = static_cast<unsigned char>(c);
    return u == 0x20 || (u >= 0x09 && u <= 0x0D) || u == 0xA0;
}

QByteArrayView Trimmed(QByteArrayView v)
{
    while (!v.isEmpty() && IsBlank(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && IsBlank(v.back()))
        v.chop(1);
    return v;
}

QString Decoded(QByteArrayView v)
{
    return ::DecodeCp1252(v.toByteArray());
}

}  // namespace

void ScanIniText(QByteArrayView bytes, const std::function<void(QByteArrayView)>& section,
                 const std::function<void(QByteArrayView, QByteArrayView)>& entry)
{
    bool inSection = false;
    while (!bytes.isEmpty()) {
        // Lines end at LF; a CR before it counts as a blank and goes in Trimmed.
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView line = Trimmed(end < 0 ? bytes : bytes.first(end));
        // Moves on before any continue below, so a skipped line cannot stall the loop.
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        if (line.isEmpty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const qsizetype close = line.indexOf(']');
            if (close < 0)
                continue;  // a broken header is no section
            inSection = true;
            // Text after the bracket is dropped: "[ Abc ] x" has close = 6, and the five
            // characters between give "Abc".
            section(Trimmed(line.sliced(1, close - 1)));
            continue;
        }
        // The first "=" splits, so "a=b=c" gives "a" and "b=c"; a line starting with "=" has no
        // key and is passed over.
        const qsizetype eq = line.indexOf('=');
        if (inSection && eq > 0)
            entry(Trimmed(line.first(eq)), Trimmed(line.sliced(eq + 1)));
    }
}

IniText IniText::Parse(QByteArrayView bytes)
{
    IniText ini;
    // Points into sections_, which may move when it grows. Each header sets it anew, and no entry
    // comes before a header, so it is neither stale nor null when used.
    Section* current = nullptr;
    ScanIniText(
        bytes,
        // A repeated header continues the first section of the name.
        [&](QByteArrayView name) { current = &ini.FindOrAdd(Decoded(name)); },
        [&](QByteArrayView key, QByteArrayView value) { current->Add(Decoded(key), Decoded(value)); });
    return ini;
}

void IniText::Section::Add(QString key, QString value)
{
    // Folded before key is moved from. A repeated key joins the list, and so is written back, but
    // the index keeps the first.
    QString folded = key.toCaseFolded();
    if (!firstEntry.contains(folded))
        firstEntry.insert(std::move(folded), qsizetype(entries.size()));
    entries.emplace_back(std::move(key), std::move(value));
}

const IniText::Section* IniText::Find(const QString& section) const
{
    const auto it = sectionIndex_.constFind(section.toCaseFolded());
    return it == sectionIndex_.cend() ? nullptr : &sections_[*it];
}

IniText::Section& IniText::FindOrAdd(const QString& section)
{
    const QString folded = section.toCaseFolded();
    if (const auto it = sectionIndex_.constFind(folded); it != sectionIndex_.cend())
        return sections_[*it];
    // The size before push_back is the position the new section gets.
    sectionIndex_.insert(folded, sections_.size());
    sections_.push_back(Section{section, {}, {}});
    return sections_.back();
}

bool IniText::HasSection(const QString& section) const
{
    return Find(section) != nullptr;
}

std::optional<QString> IniText::Value(const QString& section, const QString& key) const
{
    const Section* s = Find(section);
    if (s == nullptr)
        return std::nullopt;
    const auto it = s->firstEntry.constFind(key.toCaseFolded());
    if (it == s->firstEntry.cend())
        return std::nullopt;
    return s->entries[size_t(*it)].second;
}

void IniText::SetSection(const QString& section, std::vector<std::pair<QString, QString>> entries)
{
    Section& s = FindOrAdd(section);
    // Both are cleared together, or the index would point to entries that are gone.
    s.entries.clear();
    s.firstEntry.clear();
    for (auto& [k, v] : entries)
        s.Add(std::move(k), std::move(v));
}

QByteArray IniText::Serialize() const
{
    QString text;
    for (const Section& s : sections_) {
        text += u'[' + s.name + QStringLiteral("]\r\n");
        for (const auto& [k, v] : s.entries)
            text += k + u'=' + v + QStringLiteral("\r\n");
    }
    return ::EncodeCp1252(text);
}

}  // namespace brelt
