#include "texts/maker_contact.h"

#include "frame/paths.h"

#include <QFile>

MakerContact MakerContact::Parse(const QByteArray& utf8)
{
    MakerContact contact;
    const QString text = QString::fromUtf8(utf8);
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        contact.values_.insert(line.left(tab), line.mid(tab + 1));
    }
    return contact;
}

MakerContact MakerContact::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Parse(file.readAll());
}

const MakerContact& MakerContact::Installed()
{
    static const MakerContact contact = Load(Paths::ResourceFile(QStringLiteral("texts/maker_contact.tsv")));
    return contact;
}
