/*
 * Turns a help menu choice into a file path, words the message for a document that is not there,
 * and makes links of plain web and mail addresses. The functions share no state and open nothing
 * themselves. HelpDocumentPath does not look whether the file exists; MissingDocumentText takes
 * such a path afterwards and shortens it for the reader.
 */
#include "storage/help_documents.h"

#include <QDir>
#include <QFileInfo>

QString HelpDocumentPath(HelpDocument document, int language, const QString& documentsFolder,
                         const ApprovalNumbers& approvals)
{
    const bool german = language == 1;
    const QDir de(QDir(documentsFolder).filePath(QStringLiteral("de")));
    const QDir en(QDir(documentsFolder).filePath(QStringLiteral("en")));
    const QDir& own = german ? de : en;
    switch (document) {
    case HelpDocument::ProgramHelp:
        // A PDF, as every other document: no program of the desktop opens
        // the compiled HTML help of the other platform.
        return german ? de.filePath(QStringLiteral("VRK_DE.pdf")) : en.filePath(QStringLiteral("VRK_EN.pdf"));
    case HelpDocument::ApprovalKrt:
        return de.filePath(QStringLiteral("NORVICK Sandwichplattenankersystem KRT (%1).pdf").arg(approvals.Krt));
    case HelpDocument::ApprovalBqWy:
        return de.filePath(QStringLiteral("NORVICK Sandwichplattenankersystem BQ-WY (%1).pdf").arg(approvals.BqWy));
    case HelpDocument::InstallationKrt:
        return german ? de.filePath(QStringLiteral("NORVICK Sandwichplattenankersystem KRT.pdf"))
                      : en.filePath(QStringLiteral("NORVICK Sandwich panel anchor system KRT.pdf"));
    case HelpDocument::InstallationBqWy:
        // The file has the same German name in both language folders, so only the folder changes
        // with the language.
        return own.filePath(QStringLiteral("NORVICK Sandwichplattenankersystem BQ-WY.pdf"));
    case HelpDocument::InstallationHj:
        return german ? de.filePath(QStringLiteral("NORVICK HJ-Anker.pdf"))
                      : en.filePath(QStringLiteral("NORVICK HJ Anchor.pdf"));
    case HelpDocument::CadAddOns:
        return german ? de.filePath(QStringLiteral("Telvoro_Erweiterungen.pdf"))
                      : en.filePath(QStringLiteral("Telvoro_Add_ons.pdf"));
    }
    // Reached only by a value outside the enumeration; the empty string then stands for no
    // document.
    return QString();
}

QString MissingDocumentText(const QString& documentPath, const QString& resourceFolder, int language)
{
    const QFileInfo document(QDir::cleanPath(documentPath));
    const QString folder = QDir::cleanPath(document.absolutePath());
    const QString root = QDir::cleanPath(QDir(resourceFolder).absolutePath());
    // The slash after the root keeps a sibling such as "res2" from passing as inside "res". With
    // the root "/opt/res", a document in "/opt/res/PDF-Files/de" is shown as "PDF-Files/de".
    const bool inside = !resourceFolder.isEmpty() && folder.startsWith(root + QLatin1Char('/'));
    const QString shown = inside ? folder.mid(root.size() + 1) : QFileInfo(folder).fileName();
    // Both texts go into one arg call, so a "%2" within a file name is not taken for the second
    // placeholder.
    if (language == 1)
        return QStringLiteral("Das Dokument \u201E%1\u201C ist nicht vorhanden.\nEs wurde im Ordner \u201E%2\u201C "
                              "der Programmdateien gesucht.")
            .arg(document.fileName(), shown);
    return QStringLiteral("The document \u201C%1\u201D does not exist.\nIt was looked for in the folder "
                          "\u201C%2\u201D of the program files.")
        .arg(document.fileName(), shown);
}

QUrl WebLink(const QString& address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.contains(QLatin1String("://")))
        return QUrl(trimmed);
    return QUrl(QStringLiteral("https://") + trimmed);
}

QUrl MailLink(const QString& address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // setPath takes the text as decoded, so a "%" or "?" in it stays part of the address.
    url.setPath(address.trimmed());
    return url;
}
