#pragma once

// The companion's German and English texts: the main window, its menus and
// hints, its messages, the row labels a language switch sets, and the about
// box. Each entry names the control by its objectName.

#include "companion/core/drawing_rows.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace brelt {

enum class TextRole { Text, Hint, Title };

struct WindowText {
    const char* control;  // objectName
    TextRole role;
    const char* german;  // UTF-8
    const char* english;
};

const std::vector<WindowText>& MainWindowTexts();
const std::vector<WindowText>& AboutBoxTexts();

// language 2 English, anything else German.
QString TextFor(const WindowText& text, int language);

struct CompanionMessages {
    QString caption;
    QString blankPath;
    QString cadPathPrompt;
};
// Language 1 or 2; nullopt for any other value (the texts stay).
std::optional<CompanionMessages> MessagesFor(int language);

// Shown as the active path when the system file is missing at activation.
QString ActivationNotFoundText(int language);
// The same when a chosen CAD installation has none; empty for a language
// other than 1 and 2.
QString ChosenCadNotFoundText(int language);

QString AboutCaption(int infoMode, int language);

// The row labels a language switch sets (rows 1..6, nullopt keeps the
// caption): anchor rows by the kind of their article unless the first
// article is a sandwich-panel anchor (its rows show designations), the pin
// row by the kind of the pin article. A cross row among sandwich-panel
// anchor rows (by the article it shows) follows the language too.
std::array<std::optional<QString>, kPinRow + 1>
RowLabelsForLanguage(const DesignationSlots& held, int pinSlot, const std::array<QString, kPinRow + 1>& rowArticles,
                     int language);

// Messages of the companion's own failures.
QString FilesNotWrittenText(const QStringList& files, int language);
QString DrawingNotReadText(const QString& reason, int language);
// The reasons an exchange drawing file is not read, naming the file.
QString DrawingNotOpenedText(const QString& path, const QString& cause, int language);
QString DrawingTooLargeText(const QString& path, qint64 megabytes, int language);
QString NotANumberText(const QString& typed, int language);
QString ImportModeErrorText(const QString& reason, int language);

}  // namespace brelt
