/*
 * Reads key and value lines into a hash; Load hands the whole file to Parse, which fails as a
 * whole at the first bad line.
 */
#include "texts/maker_contact.h"

#include "base/text_lines.h"

#include <QFile>

Expected<MakerContact> MakerContact::Parse(const QByteArray& utf8, const QString& source)
{
    MakerContact contact;
    for (const TextLine& line : ReadTextLines(QString::fromUtf8(utf8))) {
        if (line.Text.trimmed().isEmpty() || line.Text.startsWith(u'#'))
            continue;
        const qsizetype tab = line.Text.indexOf(u'\t');
        if (tab <= 0)
            return Fail(source, line.Number, QStringLiteral("expected a key, a tab and the value"));
        // Only the first tab splits, so a value may itself contain tabs. A repeated key replaces
        // the earlier value.
        contact.values_.insert(line.Text.left(tab), line.Text.mid(tab + 1));
    }
    return contact;
}

Expected<MakerContact> MakerContact::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(path, 0, file.errorString());
    return Parse(file.readAll(), path);
}
