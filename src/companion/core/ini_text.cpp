#include "companion/core/ini_text.h"

#include "base/text_codec.h"

namespace brelt {

IniText IniText::Parse(QByteArrayView bytes)
{
    IniText ini;
    const QString text = ::DecodeCp1252(bytes.toByteArray());
    Section* current = nullptr;
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';'))
            continue;
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            if (close < 0)
                continue;  // a broken header is no section
            // A repeated header continues the first section of the name.
            current = &ini.FindOrAdd(trimmed.mid(1, close - 1).trimmed().toString());
            continue;
        }
        const qsizetype eq = trimmed.indexOf(u'=');
        if (current == nullptr || eq <= 0)
            continue;
        current->Add(trimmed.left(eq).trimmed().toString(), trimmed.mid(eq + 1).trimmed().toString());
    }
    return ini;
}

void IniText::Section::Add(QString key, QString value)
{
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
