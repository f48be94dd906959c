/*
 * Picks the spreadsheet reader by file suffix and turns numeric cells into text.
 */
#include "catalogue/cell_source.h"

#include "catalogue/xls_cell_source.h"
#include "catalogue/xlsx_cell_source.h"

#include <QFileInfo>

#include <cmath>

Expected<std::unique_ptr<CellSource>> OpenSpreadsheet(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xls"))
        return OpenXlsCells(path);
    return OpenXlsxCells(path);
}

QString NumberCellText(double value)
{
    if (!std::isfinite(value))
        return QString();
    // The 1e15 bound keeps the cast within long long: 80.0 gives "80", while 2.5 falls through to
    // the 15-digit form.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}
