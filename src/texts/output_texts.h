#pragma once

#include <QString>

struct MessageCatalogue;

// Texts of the report outputs joined from catalogue slots: the progress of
// the output of all positions and its end, and the update server that
// could not be reached.

// Which output of all positions runs.
enum class BatchOutputKind { Print, Jpeg, Pdf };

// The caption of the progress dialog: the command and the form, as
// "Alle Positionen drucken (Kurzform)".
QString BatchProgressCaption(const MessageCatalogue& messages, BatchOutputKind kind, bool longForm);

// The label while position `index` (0-based) of `count` is written:
// "Ausgabe der Position W3  (3 / 122)".
QString BatchProgressLabel(const MessageCatalogue& messages, const QString& name, int index, int count);

// The note after a cancel: that the output was cancelled and the last
// position output (or that none was).
QString BatchCancelledText(const MessageCatalogue& messages, const QString& lastOutput);

// The update server refused the connection or could not be reached: the
// message, the server's name and, when known, the transfer's own words.
QString UpdateServerUnreachableText(const MessageCatalogue& messages, const QString& host, const QString& detail);
