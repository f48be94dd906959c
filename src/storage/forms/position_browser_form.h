#pragma once

#include "base/result.h"
#include "storage/project_table.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the position browser (the project table row by row: search modes,
// sorting by column, the count of rows or pieces shown) decides, without
// its window. Every search value reaches the project file as a bound
// parameter and is compared as a value.

// The search modes of the browser.
enum class BrowserMode {
    ShowAll,             // "alles Darstellen"
    Positions,           // the rows of the positions chosen in the list
    Article,             // ArtikelBez equals the chosen article number
    FlatAnchors,         // "WY": "Flachanker" / "Flat Anchor"
    SleeveAnchors,       // "BQ": "Manschettenanker" / "Sleeve Anchor"
    KrtAnchors,          // designations beginning with "KRT"
    AddedReinforcement,  // designations beginning with "Zul" / "Add"
    Pins,                // Bezeichnung equals the chosen pin kind
};

struct BrowserSearch {
    BrowserMode Mode = BrowserMode::ShowAll;
    QString Value;          // the article number or the pin kind
    QStringList Positions;  // Positions: the names chosen (may repeat)
};

// The default order of the grid (the table's own order).
inline constexpr const char* kDefaultOrder = "DEFAULT_ORDER";

// The order after a click on the title of the column of `field`: its
// ascending order ("<field>_a") becomes descending ("<field>_d"), its
// descending the default order, anything else its ascending order. A
// field that is not a column of the table leaves `current` as it is.
QString NextSortOrder(const QString& current, const QString& field);

// The browse of the project table a search and an order make; the texts
// compared are those of the language (1 German, else English).
RowQuery BrowserQuery(const BrowserSearch& search, const QString& order, int languageFlag);

Expected<std::vector<ProjectRow>> BrowseProject(const ProjectTable& table, const BrowserSearch& search,
                                                const QString& order, int languageFlag);

// Pieces of the rows shown: Posanzahl x Artanzahl summed (64 bits: a large
// project never overflows).
qint64 CountPieces(const std::vector<ProjectRow>& rows);

// The unit word beside the count: rows for "show all", pieces for a
// filter, none in the position-list mode.
QString BrowserCountUnit(BrowserMode mode, int languageFlag);

// The article numbers for the article choice, each once, sorted. Every
// distinct article of the project is offered, however many there are.
QStringList BrowserArticles(const QStringList& distinctArticles);

// The pin kinds the project's articles hold (characters 3 and 4 of the
// article number: "ZR" connector pins, "EQ" clip-on pins, "ZT" connector
// stirrups), each once, sorted; "no anchor pins in project" when none.
QStringList BrowserPinKinds(const QStringList& articles, int languageFlag);

// "Die Daten für Position W3 wurde nicht gefunden! Datei fehlt." in the
// language.
QString BrowserFileMissingText(const QString& name, int languageFlag);
