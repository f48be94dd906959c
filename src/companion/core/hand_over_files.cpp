#include "companion/core/hand_over_files.h"

#include "base/text_codec.h"

#include <QDir>
#include <QSaveFile>

#include <charconv>

namespace brelt {

namespace {

QString OrP0(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral("P0") : t;
}

// Six significant digits, fixed or exponent form as C's "%g", "." always:
// to_chars never follows the desktop's locale, snprintf would write "700,5".
QString GeneralSix(float value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::general, 6).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

QByteArray Lines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line.left(511) + QStringLiteral("\r\n");
    return ::EncodeCp1252(text);
}

bool WriteAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

}  // namespace

QByteArray FormatPlacementFile(const PlacementHandOver& h)
{
    QStringList lines{QString::number(h.importDone), h.drawingFileName, QString::number(h.penChange),
                      QString::number(h.language)};
    // Each designation takes the EBT edit of the last anchor row serving it.
    std::array<std::optional<QString>, kMaxDesignations + 1> numbers;
    for (int row = 1; row <= 5; ++row) {
        for (const QChar digit : h.served[row]) {
            const int d = digit.digitValue();
            if (d >= 1 && d <= kMaxDesignations)
                numbers[d] = h.ebtTexts[row].trimmed();
        }
    }
    const int count = std::clamp(h.designationCount, 0, kMaxDesignations);
    for (int i = 1; i <= count; ++i)
        lines << OrP0(numbers[i] ? *numbers[i] : h.fileEbtNumbers[i]);
    lines << (h.served[6].isEmpty() ? h.drawingFileName : OrP0(h.ebtTexts[6]));
    return Lines(lines);
}

QByteArray FormatReinforcementFile(const CompanionOptions& o)
{
    return Lines({QString::number(o.cornerBarsOn), QString::number(o.cornerBarDiameter),
                  QString::number(o.cornerBarCount), GeneralSix(o.cornerBarLength * 10.0f), QString::number(o.meshOn),
                  QString::number(o.fieldBarDiameter), GeneralSix(o.concreteCover * 10.0f)});
}

QStringList WriteHandOverFiles(const QString& folder, const PlacementHandOver& handOver,
                               const CompanionOptions& options)
{
    QStringList failed;
    const QDir dir(folder);
    // The exchange folder may be one the program chose itself (the CAD
    // root's "zus" when the system file names no data path): a missing one
    // is made rather than the hand-over lost.
    QDir().mkpath(folder);
    const QString placement = dir.filePath(QString::fromLatin1(kPlacementFileName));
    if (!WriteAtomically(placement, FormatPlacementFile(handOver)))
        failed << placement;
    const QString reinforcement = dir.filePath(QString::fromLatin1(kReinforcementFileName));
    if (!WriteAtomically(reinforcement, FormatReinforcementFile(options)))
        failed << reinforcement;
    return failed;
}

}  // namespace brelt
