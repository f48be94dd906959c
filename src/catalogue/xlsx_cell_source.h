#pragma once

#include "catalogue/cell_source.h"

#include <QHash>
#include <QString>

#include <memory>

class QIODevice;

// The cells of the active worksheet of an Office Open XML workbook
// (".xlsx"), read from its parts with QuaZip and QXmlStreamReader: the
// workbook's active tab, its relationship to the sheet part, the shared
// strings and the sheet's cells. Everything is read when the file is
// opened; the file is never written.
class XlsxCellSource final : public CellSource {
public:
    QString ReadCell(int row, int column) const override;

    // Cells keyed by (row << 16) | column: rows up to 1048576, columns
    // up to 16384, as the format allows.
    QHash<qint64, QString> Cells;
};

Expected<std::unique_ptr<CellSource>> OpenXlsxCells(const QString& path);

// The same from an open device; `name` names the input in errors. The fuzz
// target reads from memory through it.
Expected<std::unique_ptr<CellSource>> ReadXlsxCells(QIODevice* device, const QString& name);
