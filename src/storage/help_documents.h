#pragma once

#include <QString>
#include <QUrl>

// The documents the help menu opens, kept in the resource folder under
// "PDF-Files/de" and "PDF-Files/en".
enum class HelpDocument {
    ProgramHelp,
    ApprovalKrt,
    ApprovalBqWy,
    InstallationKrt,
    InstallationBqWy,
    InstallationHj,
    CadAddOns,
};

// Full path of a document for the language (1 German, else English). The
// approvals exist in German only; their file names carry the approval
// numbers of the maker's data.
struct ApprovalNumbers {
    QString Krt;
    QString BqWy;
};
QString HelpDocumentPath(HelpDocument document, int language, const QString& documentsFolder,
                         const ApprovalNumbers& approvals);

// The message for a document the desktop was to open that is not there:
// the document's file name and the folder it was looked for in, relative
// to `resourceFolder` ("PDF-Files/de"), in the language (1 German, else
// English). The machine's own path is never shown: a folder outside the
// resource folder is named by its last part only.
QString MissingDocumentText(const QString& documentPath, const QString& resourceFolder, int language);

// A web address of the maker's data as a link the desktop can open; one
// without a scheme is taken as https.
QUrl WebLink(const QString& address);
// An e-mail address as a mail link.
QUrl MailLink(const QString& address);
