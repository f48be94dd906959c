#pragma once

#include "base/result.h"
#include "model/design_tables.h"
#include "settings/table_files.h"

#include <QByteArray>
#include <QString>

// The design tables as a start read them, kept in the data folder so that
// the next start reads one file instead of parsing every table file. The
// table files stay the one source: the cache holds the tables under a key
// made of the names and the whole contents of every file in the tables
// folder and of the identity of the program binary (path, size, times) that
// wrote it. A start whose tables folder differs in any byte, or that runs
// another build of the program, parses the files and writes the cache
// anew; so does a start that finds the cache missing, damaged or written
// for another key. The cache is never beside the shipped data.

enum class TableCacheUse {
    Read,     // the tables came from the cache
    Written,  // parsed, and the cache written for the next start
    Parsed,   // parsed; the cache could not be written (it stays as it was)
};

// "tables.cache" in the data folder.
QString TableCacheFile();

// Reads the tables of `folder` as LoadDesignTables does, through the cache
// file. A missing or damaged table file is the error, as there; the cache
// is then left as it was.
Expected<TableCacheUse> LoadDesignTablesCached(DesignTables& tables, const QString& folder = DesignTableFolder(),
                                               const QString& cacheFile = TableCacheFile());

// The key of a tables folder for this program: empty when the folder or a
// file in it cannot be read, or the program's binary cannot be identified
// (then no cache is used).
QByteArray TableCacheKey(const QString& folder);

// The bytes of a cache holding `tables` under `key`.
QByteArray EncodeTableCache(const QByteArray& key, const DesignTables& tables);

// Puts the tables of a cache into `tables` when the bytes are whole and were
// written under `key`; otherwise returns false and leaves `tables` as it
// was.
bool DecodeTableCache(const QByteArray& bytes, const QByteArray& key, DesignTables& tables);
