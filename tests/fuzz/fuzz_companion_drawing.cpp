// Fuzz target: the companion's reading of an exchange drawing (*.tlv) into
// the rows of its designation panel and the hand-over file they give.

#include "companion/core/drawing_rows.h"
#include "companion/core/hand_over_files.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const brelt::ExchangeDrawing drawing = brelt::ParseExchangeDrawing(bytes);
    for (int language : {1, 2}) {
        const brelt::DrawingImport import = brelt::ImportDrawingRows(drawing, {}, 0, 0, language, 8);
        if (!import.ok())
            continue;
        const brelt::DrawingRows& rows = import.rows;
        if (rows.designationCount < 0 || rows.designationCount > brelt::kMaxDesignations)
            std::abort();
        brelt::PlacementHandOver h;
        h.designationCount = rows.designationCount;
        for (int row = 1; row <= brelt::kPinRow; ++row) {
            // A row serves designations by single digits 1..9 (the pin row "6").
            for (const QChar c : rows.rows[row].served) {
                if (c < u'1' || c > u'9')
                    std::abort();
            }
            h.served[row] = rows.rows[row].served;
            h.ebtTexts[row] = rows.rows[row].ebtNumber;
        }
        h.fileEbtNumbers = rows.fileEbtNumbers;
        // One line per designation, four before and the last after them.
        if (brelt::FormatPlacementFile(h).count('\n') != 4 + rows.designationCount + 1)
            std::abort();
    }
    return 0;
}
