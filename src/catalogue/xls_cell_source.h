#pragma once

#include "catalogue/cell_source.h"

// The cells of the first worksheet of a binary Excel workbook (".xls",
// BIFF 5 to 8), read through FreeXL, which the program loads when the first
// such file is opened. FreeXL opens the file read-only.
Expected<std::unique_ptr<CellSource>> OpenXlsCells(const QString& path);
