#include "catalogue/xls_cell_source.h"

#include "base/on_demand_library.h"

#include <QFile>

#include <freexl.h>

namespace {

// FreeXL's functions, resolved once; all null when the library is missing.
struct FreeXl {
    decltype(&freexl_open) Open = nullptr;
    decltype(&freexl_close) Close = nullptr;
    decltype(&freexl_select_active_worksheet) SelectSheet = nullptr;
    decltype(&freexl_worksheet_dimensions) Dimensions = nullptr;
    decltype(&freexl_get_cell_value) CellValue = nullptr;
    QString Error;

    bool Loaded() const { return Open && Close && SelectSheet && Dimensions && CellValue; }
};

const FreeXl& Library()
{
    static const FreeXl library = [] {
        static OnDemandLibrary lib(QStringLiteral("freexl"), 1);
        FreeXl f;
        f.Open = lib.Function<decltype(freexl_open)>("freexl_open");
        f.Close = lib.Function<decltype(freexl_close)>("freexl_close");
        f.SelectSheet = lib.Function<decltype(freexl_select_active_worksheet)>("freexl_select_active_worksheet");
        f.Dimensions = lib.Function<decltype(freexl_worksheet_dimensions)>("freexl_worksheet_dimensions");
        f.CellValue = lib.Function<decltype(freexl_get_cell_value)>("freexl_get_cell_value");
        if (!f.Loaded())
            f.Error = lib.ErrorText();
        return f;
    }();
    return library;
}

class XlsCellSource final : public CellSource {
public:
    XlsCellSource(const void* handle, unsigned rows, unsigned short columns)
        : handle_(handle), rows_(rows), columns_(columns) {}
    ~XlsCellSource() override { Library().Close(handle_); }
    XlsCellSource(const XlsCellSource&) = delete;
    XlsCellSource& operator=(const XlsCellSource&) = delete;

    QString ReadCell(int row, int column) const override
    {
        if (row < 1 || column < 1 || unsigned(row) > rows_ || unsigned(column) > columns_)
            return QString();
        FreeXL_CellValue value{};
        if (Library().CellValue(handle_, unsigned(row - 1), static_cast<unsigned short>(column - 1), &value) !=
            FREEXL_OK)
            return QString();
        switch (value.type) {
        case FREEXL_CELL_INT:
            return QString::number(value.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return NumberCellText(value.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
        default:
            return QString();
        }
    }

private:
    const void* handle_;
    unsigned rows_;
    unsigned short columns_;
};

}  // namespace

Expected<std::unique_ptr<CellSource>> OpenXlsCells(const QString& path)
{
    const FreeXl& xl = Library();
    if (!xl.Loaded())
        return Fail(path, 0, QStringLiteral("the spreadsheet reader FreeXL is not available: %1").arg(xl.Error));
    const void* handle = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (xl.Open(name.constData(), &handle) != FREEXL_OK) {
        if (handle)
            xl.Close(handle);
        return Fail(path, 0, QStringLiteral("not a readable Excel workbook"));
    }
    unsigned rows = 0;
    unsigned short columns = 0;
    if (xl.SelectSheet(handle, 0) != FREEXL_OK || xl.Dimensions(handle, &rows, &columns) != FREEXL_OK) {
        xl.Close(handle);
        return Fail(path, 0, QStringLiteral("the workbook has no worksheet"));
    }
    return std::unique_ptr<CellSource>(std::make_unique<XlsCellSource>(handle, rows, columns));
}
