#include "companion/core/ini_text.h"

#include "companion/core/cp1252.h"

namespace brelt {

IniText IniText::Parse(QByteArrayView bytes)
{
    IniText ini;
    const QString text = DecodeCp1252(bytes);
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
            const QString name = trimmed.mid(1, close - 1).trimmed().toString();
            // A repeated header continues the first section of the name.
            current = nullptr;
            for (Section& s : ini.sections_) {
                if (s.name.compare(name, Qt::CaseInsensitive) == 0)
                    current = &s;
            }
            if (current == nullptr) {
                ini.sections_.push_back(Section{name, {}});
                current = &ini.sections_.back();
            }
            continue;
        }
        const qsizetype eq = trimmed.indexOf(u'=');
        if (current == nullptr || eq <= 0)
            continue;
        current->entries.emplace_back(trimmed.left(eq).trimmed().toString(),
                                      trimmed.mid(eq + 1).trimmed().toString());
    }
    return ini;
}

const IniText::Section* IniText::Find(const QString& section) const
{
    for (const Section& s : sections_) {
        if (s.name.compare(section, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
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
    for (const auto& [k, v] : s->entries) {
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return v;
    }
    return std::nullopt;
}

void IniText::SetSection(const QString& section, std::vector<std::pair<QString, QString>> entries)
{
    for (Section& s : sections_) {
        if (s.name.compare(section, Qt::CaseInsensitive) == 0) {
            s.entries = std::move(entries);
            return;
        }
    }
    sections_.push_back(Section{section, std::move(entries)});
}

QByteArray IniText::Serialize() const
{
    QString text;
    for (const Section& s : sections_) {
        text += u'[' + s.name + QStringLiteral("]\r\n");
        for (const auto& [k, v] : s.entries)
            text += k + u'=' + v + QStringLiteral("\r\n");
    }
    return EncodeCp1252(text);
}

}  // namespace brelt
