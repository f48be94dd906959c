/*
 * Supplies the German and English texts and picks one by language number. The window tables keep
 * both languages as UTF-8 literals, and TextFor converts the wanted one when a control is
 * labelled; the message functions build their strings on each call. A language other than 1 or 2
 * is not treated alike everywhere: Pick falls back to German, ActivationNotFoundText to English,
 * and MessagesFor, ChosenCadNotFoundText and RowLabelsForLanguage return nothing to show.
 */
#include "companion/core/companion_texts.h"

namespace brelt {

namespace {

// The literals contain umlauts and typographic quotes, so they must reach fromUtf8() as UTF-8
// bytes. Only 2 selects English; 0 or 3 gives German.
QString Pick(int language, const char* german, const char* english)
{
    return QString::fromUtf8(language == 2 ? english : german);
}

}  // namespace

const std::vector<WindowText>& MainWindowTexts()
{
    using R = TextRole;
    // Built once on the first call, so the returned reference stays valid while the program runs.
    // A control may have two entries with different roles, as BitBtn1 has a Text and a Hint, so an
    // entry is identified by control and role together.
    static const std::vector<WindowText> texts{
        {"Main_F", R::Title, "NORVICK VRK-System", "NORVICK Sandwich Panel Anchor System"},
        {"Datei1", R::Text, "Datei", "File"},
        {"Import1", R::Text, "Import", "Import"},
        {"Beenden1", R::Text, "Beenden", "Exit"},
        {"Einstellungen1", R::Text, "Einstellungen", "Settings"},
        {"Sprache1", R::Text, "Sprache", "Language"},
        {"deutsch1", R::Text, "Deutsch", "German"},
        {"englisch1", R::Text, "Englisch", "English"},
        {"Stifte1", R::Text, "Stifte", "Pens"},
        {"aendern1", R::Text, "ändern", "change"},
        {"nichtndern1", R::Text, "nicht ändern", "no change"},
        {"EBTNamenlnge1", R::Text, "EBT-Namenlänge", "Length of mounting part name"},
        {"bis8Zeichen1", R::Text, "bis 8 Zeichen", "up to 8 char."},
        {"mehrals8Zeichen1", R::Text, "mehr als 8 Zeichen", "more than 8 char."},
        {"Info1", R::Text, "Hilfe", "Help"},
        {"Information1", R::Text, "Information", "Information"},
        {"Bemessungsgrundlage1", R::Text, "Bemessungsgrundlagen", "Design fundamentals"},
        {"SpeedButton1", R::Hint, "Zeichnung importieren", "Import drawing"},
        {"SpeedButton2", R::Hint, "Programm beenden", "Exit program"},
        {"BitBtn1", R::Text, "Weiter", "Continue"},
        {"BitBtn1", R::Hint, "Zeichnung platzieren", "Position drawing"},
        {"Label1", R::Text, "Willkommen beim NORVICK VRK-System.", "Welcome to the NORVICK VRK System."},
        {"Label2", R::Text, "Importieren Sie bitte die zuvor im", "Please import the drawing"},
        {"Label3", R::Text, "VRK-Bemessungsprogramm für", "previously exported in the VRK"},
        {"Label4", R::Text, "Telvoro exportierte Zeichnung (.tlv)!", "software for Telvoro (.tlv)!"},
        {"Label22", R::Hint, "Aktiven TELVORO-Pfad suchen", "Search for active TELVORO path"},
        {"Label5", R::Text, "Aktiver TELVORO-Pfad:", "Active TELVORO path:"},
        {"Label6", R::Text, "Artikelnummer", "Article no."},
        {"Label7", R::Text, "EBT-Nummer", "Mounting part no."},
        {"CheckBox1", R::Text, "Zulagebewehrung in Öffnungsecken", "Add reinforcement in opening corners"},
        {"ProLabelEdit1", R::Text, "Ø", "Ø"},
        {"ProLabelEdit2", R::Text, "Anzahl pro Ecke:", "No. per corner"},
        {"ProLabelEdit3", R::Text, "Länge:", "Length"},
        {"ProLabelEdit4", R::Text, "Eisen ds:", "Reinforcement ds:"},
        {"Label20", R::Text, "Betonüberdeckung:", "Concrete cover:"},
    };
    return texts;
}

const std::vector<WindowText>& AboutBoxTexts()
{
    using R = TextRole;
    // Names such as "Label1" and "BitBtn1" also occur in the main window's table with other texts,
    // so each table may be applied only to its own window.
    static const std::vector<WindowText> texts{
        {"BitBtn1", R::Text, "OK", "OK"},
        {"Label1", R::Text, "NORVICK Bausysteme GmbH", "NORVICK Bausysteme GmbH"},
        {"Label2", R::Text, "Industriestraße 12", "Industriestraße 12"},
        {"Label3", R::Text, "D-00000 Musterstadt", "D-00000 Musterstadt, Germany"},
        {"Label4", R::Text, "Bemessungsprogramm für das NORVICK - Sandwichankersystem",
         "Design software for the NORVICK Sandwich Panel Anchor System"},
        {"Label5", R::Text, "Programmierung: NORVICK Anwendungstechnik",
         "Programming: NORVICK application engineering"},
        {"Label6", R::Text, "Version 3.20.1 vom 07.2015", "Version 3.20.1 from 07.2015"},
    };
    return texts;
}

QString TextFor(const WindowText& text, int language)
{
    return Pick(language, text.german, text.english);
}

std::optional<CompanionMessages> MessagesFor(int language)
{
    // Tested before Pick is used, because Pick would answer an unknown language with German
    // instead of leaving the texts as they are.
    if (language != 1 && language != 2)
        return std::nullopt;
    // Filled by position: caption, blankPath, cadPathPrompt. All three are QString, so a changed
    // member order would swap texts without a compile error.
    return CompanionMessages{
        Pick(language, "Hinweis", "Information"),
        Pick(
            language,
            "Für den Import nach TELVORO ist ein Pfadname mit Leerzeichen nicht erlaubt, bitte benennen Sie diesen um.",
            "For the import into TELVORO a pathname with spaces is not allowed, please rename it."),
        Pick(
            language,
            "Bitte den Pfad für TELVORO-Programm (Standard: C:\\CAD.Programme\\Version.20xx\\telvoro\\plan.exe) wählen",
            "Please select path of the TELVORO software (Standard: "
            "C:\\CAD.Programme\\Version.20xx\\telvoro\\plan.exe)"),
    };
}

// Falls back to English, not German, for a language other than 1, and so never returns an empty
// text.
QString ActivationNotFoundText(int language)
{
    return language == 1 ? QStringLiteral("Aktiver TELVORO-Pfad nicht gefunden")
                         : QStringLiteral("Active TELVORO path not found");
}

QString ChosenCadNotFoundText(int language)
{
    if (language == 1)
        return QStringLiteral("Pfad nicht gefunden!");
    if (language == 2)
        return QStringLiteral("Path not found!");
    return QString();
}

// Mode 1 gives the program information caption; every other mode gives the design fundamentals
// one.
QString AboutCaption(int infoMode, int language)
{
    return infoMode == 1 ? Pick(language, "Programminformation", "Program information")
                         : Pick(language, "Bemessungsgrundlagen", "Design fundamentals");
}

// Starts with all entries empty and fills in only the rows whose caption has to change; element 0
// stays unused. The kind of the article in slot 1 decides between the two ways of labelling anchor
// rows, and the pin row is handled separately afterwards.
std::array<std::optional<QString>, kPinRow + 1>
RowLabelsForLanguage(const DesignationSlots& held, int pinSlot, const std::array<QString, kPinRow + 1>& rowArticles,
                     int language)
{
    std::array<std::optional<QString>, kPinRow + 1> labels;
    if (language != 1 && language != 2)
        return labels;
    // A slot outside 1..10 counts as Other, which keeps the array access in range. For the pin
    // slot this means that its caption stays as it is.
    const auto kindOf = [&](int slot) {
        return slot >= 1 && slot <= kMaxDesignations ? KindOfArticle(held.articles[slot]) : ArticleKind::Other;
    };
    // firstRow changes only the English capitals, "Sleeve anchors:" in row 1 against "Sleeve
    // Anchors:" below it. The German text and the cross label are the same in every row.
    const auto anchorLabel = [&](ArticleKind kind, bool firstRow) -> std::optional<QString> {
        switch (kind) {
        case ArticleKind::SleeveAnchor:
            return firstRow ? Pick(language, "Manschettenanker:", "Sleeve anchors:")
                            : Pick(language, "Manschettenanker:", "Sleeve Anchors:");
        case ArticleKind::FlatAnchor:
            return firstRow ? Pick(language, "Flachanker:", "Flat anchors:")
                            : Pick(language, "Flachanker:", "Flat Anchors:");
        // A cross row is labelled as the import labelled it.
        case ArticleKind::ConnectorPin: return Pick(language, "Verbundnadelkreuz:", "DLX: 2x Connector Pins:");
        default: return std::nullopt;
        }
    };
    // An empty slot 1 is of kind Other, so this branch also runs when no article has been read
    // yet; row 1 then keeps its caption.
    if (kindOf(1) != ArticleKind::PanelAnchor) {
        labels[1] = anchorLabel(kindOf(1), true);
        labels[2] = anchorLabel(kindOf(2), false);
        for (int row = 3; row <= kAnchorRows; ++row)
            labels[row] = Pick(language, "Flachanker:", "Flat Anchors:");
    } else {
        // Starts at row 2 because slot 1 holds a panel anchor here and row 1 shows its
        // designation. The rows skipped below stay nullopt and keep their designations too.
        for (int row = 2; row <= kAnchorRows; ++row) {
            // The article shown in the row is tested, not the slot of the same number, because
            // grouping shifts them: with articles A, A, B in slots 1 to 3, row 2 shows the article
            // of slot 3.
            if (KindOfArticle(rowArticles[row]) == ArticleKind::ConnectorPin)
                labels[row] = anchorLabel(ArticleKind::ConnectorPin, false);
        }
    }
    // The slot the pin article was read into.
    switch (kindOf(pinSlot)) {
    // Row 6 lies past the anchor rows 1 to 5, so nothing above has set it. Any kind not listed
    // here leaves the caption unchanged.
    case ArticleKind::ConnectorPin: labels[kPinRow] = Pick(language, "Verbundnadeln:", "Connector Pin:"); break;
    case ArticleKind::ClipOnPin: labels[kPinRow] = Pick(language, "Anstecknadeln:", "Clip-on Pins:"); break;
    case ArticleKind::ConnectorStirrup: labels[kPinRow] = Pick(language, "Verbundbügel:", "Connector stirrup:"); break;
    default: break;
    }
    return labels;
}

QString FilesNotWrittenText(const QStringList& files, int language)
{
    // The names are joined with line breaks before they are inserted, so one %1 holds the whole
    // list with one file per line.
    return Pick(language, "Diese Dateien konnten nicht geschrieben werden:\n%1\nDas Programm wird trotzdem beendet.",
                "These files could not be written:\n%1\nThe program closes all the same.")
        .arg(files.join(QLatin1Char('\n')));
}

QString DrawingNotReadText(const QString& reason, int language)
{
    // Only the surrounding sentence follows the language; the reason appears exactly as it was
    // passed in.
    return Pick(language, "Die Zeichnung wurde nicht übernommen:\n%1", "The drawing was not taken:\n%1").arg(reason);
}

QString DrawingNotOpenedText(const QString& path, const QString& cause, int language)
{
    // The two-argument arg() replaces both markers in a single pass, so a "%2" that happens to be
    // part of the path is not mistaken for the place of the cause. Two chained calls would replace
    // it.
    return Pick(language, "%1 kann nicht gelesen werden (%2).", "%1 cannot be read (%2).").arg(path, cause);
}

QString DrawingTooLargeText(const QString& path, qint64 megabytes, int language)
{
    return Pick(language, "%1 ist größer als %2 MB; so groß ist keine Austauschzeichnung.",
                "%1 is larger than %2 MB, which no exchange drawing is.")
        .arg(path)
        .arg(megabytes);
}

QString NotANumberText(const QString& typed, int language)
{
    // The input is shown as typed between quotes, which makes stray blanks or an empty entry
    // visible in the message.
    return Pick(language, "„%1“ ist keine gültige Zahl.", "\"%1\" is not a valid number.").arg(typed);
}

QString ImportModeErrorText(const QString& reason, int language)
{
    // The reason is inserted untranslated on its own line, as in DrawingNotReadText.
    return Pick(language, "Der Importmodus konnte nicht gelesen werden:\n%1", "The import mode could not be read:\n%1")
        .arg(reason);
}

}  // namespace brelt
