#pragma once

#include "base/result.h"
#include "catalogue/article_catalogue.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct CatalogueState;
struct ViewState;

// The catalogue file "EBTFile.ini" (in the data folder and in each project
// folder) and the list files "*.ebt": section "[Einbauteile]", then one
// line key=name per row; an anchor article in stock carries "j" in front
// of its key. Windows-1252, CR LF; a file with a byte-order mark is UTF-8,
// and a catalogue with characters Windows-1252 lacks is written so. Lines
// are read whole, so a name may hold blanks.

inline constexpr const char* kCatalogueFileName = "EBTFile.ini";

// The entries of a catalogue or list file's text, in order; the section
// headers are skipped. Names are cut to `nameLength` characters.
std::vector<CatalogueEntry> ParseCatalogueText(const QByteArray& bytes, int nameLength);

// Reads a catalogue file over rows 1 and on (a short file leaves later rows
// as they were; entries beyond CatalogueCount are ignored), the stock marks
// removed from the article numbers and applied to the stock flags. An
// unreadable file is an error and changes nothing.
Expected<void> ReadStockList(CatalogueState& catalogue, const QString& path, int nameLength);
// The same for a file's bytes.
void ReadStockText(CatalogueState& catalogue, const QByteArray& bytes, int nameLength);

// The file's bytes for the catalogue's rows: keys with their stock marks.
QByteArray CatalogueFileBytes(const CatalogueState& catalogue);

// Writes `folder`/EBTFile.ini atomically. A catalogue without any article
// number writes nothing, so it never replaces a file.
Expected<void> WriteStockList(const CatalogueState& catalogue, const QString& folder);

// Where the catalogue comes from when a project was opened (`projectOpened`)
// or a new one started: the project folder's file, else the data folder's
// (StartDirectory) file, else the built-in catalogue.
enum class CatalogueSource { ProjectFile, StartFile, Default };
Expected<CatalogueSource> LoadStockList(ViewState& view, bool projectOpened);

// The list dialog's files: rows as they stand (marks kept, flags untouched),
// and the rows with both cells filled written with their names trimmed and
// cut to `nameLength`.
Expected<std::vector<CatalogueEntry>> LoadEbtTable(const QString& path, int nameLength);
Expected<void> SaveEbtTable(const QString& path, const std::vector<CatalogueEntry>& rows, int nameLength);
