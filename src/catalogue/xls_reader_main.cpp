// vrk-xls-reader: reads the first worksheet of an .xls workbook with FreeXL
// and writes its cells to standard output in the form of
// catalogue/xls_cell_stream.h. The program runs it once per file it
// imports: whatever a crafted workbook does to the library stays in this
// short-lived process, which the program bounds in time and output.
//
//   vrk-xls-reader <file>

#include "catalogue/xls_cell_stream.h"

#include <freexl.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define VRK_XLS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VRK_XLS_ADDRESS_SANITIZER 1
#endif
#endif

void Limit(int resource, rlim_t value)
{
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}

[[noreturn]] void Emit(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            std::_Exit(2);
        done += std::size_t(n);
    }
    // Left at once: the library's leftovers are the system's to free.
    std::_Exit(0);
}

[[noreturn]] void EmitStatus(XlsStreamStatus status)
{
    XlsStreamWriter writer(status);
    Emit(writer.Finish());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    // A reader of one spreadsheet needs seconds of processor time and no
    // files of its own; the program waits for it only so long as well.
    Limit(RLIMIT_CPU, 10);
    Limit(RLIMIT_FSIZE, 0);
    Limit(RLIMIT_CORE, 0);
#if !defined(VRK_XLS_ADDRESS_SANITIZER)
    // (The address sanitizer reserves far more address space than it uses.)
    Limit(RLIMIT_AS, rlim_t(1024) * 1024 * 1024);
#endif

    const void* handle = nullptr;
    if (freexl_open(argv[1], &handle) != FREEXL_OK)
        EmitStatus(XlsStreamStatus::NotAWorkbook);
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        EmitStatus(XlsStreamStatus::NoWorksheet);
    if (rows > kXlsMaxRow)
        rows = kXlsMaxRow;
    if (columns > kXlsMaxColumn)
        columns = kXlsMaxColumn;

    XlsStreamWriter writer(XlsStreamStatus::Ok);
    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK)
                continue;
            bool fits = true;
            switch (value.type) {
            case FREEXL_CELL_INT: fits = writer.Integer(row + 1, column + 1, value.value.int_value); break;
            case FREEXL_CELL_DOUBLE: fits = writer.Number(row + 1, column + 1, value.value.double_value); break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (value.value.text_value)
                    fits = writer.Text(row + 1, column + 1, value.value.text_value);
                break;
            default: break;
            }
            if (!fits)
                EmitStatus(XlsStreamStatus::TooLarge);
        }
    }
    Emit(writer.Finish());
}
