/*
 * Turns the design state of one panel into INI sections and saves them at the given path.
 * WriteExchangeDrawingFile loads what is there, erases its own sections and then fills them one
 * after another, each through a SectionWriter bound to one section name. The writers share a
 * single ok flag, so one refused value silences the writers that follow and keeps the result from
 * being saved. Import mode is settled first and decides whether the panel sections carry the
 * hand-entered geometry. The anchor and pin blocks read one refreshed copy of the part results, so
 * both describe the same parts.
 */
#include "cad/exchange_drawing_file.h"

#include "base/ini_file.h"
#include "base/number_format.h"
#include "design/part_result_tables.h"
#include "model/design_context.h"
#include "model/design_state.h"
#include "transport/transport_anchor_catalogue.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The order is part of the logic: WriteExchangeDrawingFile picks sections by index, from 0 for the
// panel data to 12 for the end mark. Only names listed here are erased from an older file, so a
// section written but not listed would keep stale keys. A name inserted in the middle shifts the
// indices after it.
const QStringList kSections{
    QStringLiteral("Plattendaten"),     QStringLiteral("Vorsatzschicht"),   QStringLiteral("Tragschicht"),
    QStringLiteral("VSAussparungen"),   QStringLiteral("TSAussparungen"),   QStringLiteral("VSRAussparungen"),
    QStringLiteral("TSRAussparungen"),  QStringLiteral("VSPAussparungen"),  QStringLiteral("VSVerstarkungen"),
    QStringLiteral("Ankerinformation"), QStringLiteral("Nadelinformation"), QStringLiteral("TAnkerinformation"),
    QStringLiteral("ENDEProgramm"),
};

// Pads to at least two digits, so 7 gives "07". The width is a minimum: 123 stays "123" and would
// lengthen the key it is built into.
QString Two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// As Two, with three digits; pins use it because their number may pass 99. Pin 12 of part 1 gets
// the key prefix "01012".
QString Three(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Writes the keys of one section in order; the first refusal is kept.
class SectionWriter {
public:
    // The INI file and the flag are held by reference and must outlive the writer. Several writers
    // may be alive at once, as they share nothing else and each has its own section name.
    SectionWriter(IniFile& ini, QString section, QChar separator, bool& ok)
        : ini_(ini), section_(std::move(section)), sep_(separator), ok_(ok)
    {}

    void Integer(const QString& key, int v) { Put(key, QString::number(v)); }
    // Written without the factor 10000, for marks, flags and other values that are not scaled.
    void Float(const QString& key, double v) { Put(key, ExchangeFloat(v, sep_)); }
    // Takes single precision, so a double passed here is rounded before it is scaled. Sums and
    // products formed in double precision go through ScaledDouble to keep their digits.
    void Scaled(const QString& key, float v) { Put(key, ExchangeScaled(v, sep_)); }
    void ScaledDouble(const QString& key, double v) { Put(key, ExchangeScaled(v, sep_)); }
    // Scaled and then cut to a whole number: 12.34567 gives 123456, with no decimal separator in
    // the text.
    void Truncated(const QString& key, float v) { Put(key, QString::number(ExchangeTruncated(v))); }
    // A text with a line break would end the value early; the INI layer refuses it.
    void Text(const QString& key, const QString& v) { Put(key, v); }

private:
    // The test of ok_ comes first, so after a refusal WriteString is no longer called. As the flag
    // belongs to the caller, this also holds for writers of later sections, and the caller needs
    // to look at it only once.
    void Put(const QString& key, const QString& value)
    {
        if (ok_ && !ini_.WriteString(section_, key, value))
            ok_ = false;
    }

    IniFile& ini_;
    QString section_;
    QChar sep_;
    bool& ok_;
};

// Points are numbered from 1 and element 0 of the arrays is passed over. Point 3 gives the keys
// "03x", "03y" and "03s"; the pen flag goes out unscaled.
void WriteOutline(SectionWriter& w, const OutlinePolygon& outline, float dx, float dy)
{
    // The highest usable index is the array size less one, so an array of 12 elements gives at
    // most 11 points. A negative count writes "AnzPkt" as 0 and no points.
    const int count = std::clamp(outline.Count, 0, int(outline.X.size()) - 1);
    w.Integer(QStringLiteral("AnzPkt"), count);
    for (size_t n = 1; n <= size_t(count); ++n) {
        const QString nn = Two(int(n));
        // The offset is added in double precision, before scaling.
        w.ScaledDouble(nn + 'x', double(dx) + double(outline.X[n]));
        w.ScaledDouble(nn + 'y', double(dy) + double(outline.Y[n]));
        w.Float(nn + 's', outline.PenFlag[n]);
    }
}

// Works in two passes, because the number of openings that cut the layer has to be known before
// their blocks are written. A block keeps the number of its opening in the input: if openings 1
// and 3 cut the layer, "Anzahl" is 2 and the keys begin with "01" and "03".
void WriteRectOpenings(SectionWriter& w, const DesignState& s, bool facing)
{
    const int count = std::clamp(s.Input.RectOpeningCount, 0, kOpeningSlots - 1);
    int cutting = 0;
    for (size_t i = 1; i <= size_t(count); ++i) {
        const RectOpeningCut& cut = s.Derived.RectOpeningCuts[i];
        // Only the value 1 counts as cutting the layer. The loop below uses the same test; if the
        // two differed, "Anzahl" would no longer match the blocks.
        cutting += (facing ? cut.InVs : cut.InTs) == 1 ? 1 : 0;
    }
    w.Integer(QStringLiteral("Anzahl"), cutting);
    for (size_t i = 1; i <= size_t(count); ++i) {
        const RectOpeningCut& cut = s.Derived.RectOpeningCuts[i];
        if ((facing ? cut.InVs : cut.InTs) != 1)
            continue;
        const RectOpeningOutline& o = facing ? cut.VsOutline : cut.TsOutline;
        const QString ii = Two(int(i));
        // The outline has a fixed six points, held in elements 1 to 6.
        w.Integer(ii + QStringLiteral("AnzPkt"), 6);
        for (size_t p = 1; p <= 6; ++p) {
            const QString pp = Two(int(p));
            w.Scaled(ii + 'x' + pp, o.X[p]);
            w.Scaled(ii + 'y' + pp, o.Y[p]);
            // Reduces the flag to two values: -1 is kept, and anything else is written as 0.
            w.Integer(ii + 's' + pp, o.Flags[p] == -1 ? -1 : 0);
        }
    }
}

// Counts and numbers the openings as WriteRectOpenings does, gaps included. The circle goes out as
// a polygon of 38 points, from elements 1 to 38, without a flag per point.
void WriteRoundOpenings(SectionWriter& w, const DesignState& s, bool facing)
{
    const int count = std::clamp(s.Input.RoundOpeningCount, 0, kOpeningSlots - 1);
    int cutting = 0;
    for (size_t i = 1; i <= size_t(count); ++i) {
        const RoundOpeningCut& cut = s.Derived.RoundOpeningCuts[i];
        cutting += (facing ? cut.InVs : cut.InTs) == 1 ? 1 : 0;
    }
    w.Integer(QStringLiteral("Anzahl"), cutting);
    for (size_t i = 1; i <= size_t(count); ++i) {
        const RoundOpeningCut& cut = s.Derived.RoundOpeningCuts[i];
        if ((facing ? cut.InVs : cut.InTs) != 1)
            continue;
        const RoundOpeningPolygon& o = facing ? cut.VsPolygon : cut.TsPolygon;
        const QString ii = Two(int(i));
        w.Integer(ii + QStringLiteral("AnzPkt"), 38);
        for (size_t p = 1; p <= 38; ++p) {
            w.Scaled(ii + 'x' + Two(int(p)), o.X[p]);
            w.Scaled(ii + 'y' + Two(int(p)), o.Y[p]);
        }
    }
}

// There is no test per layer here: each opening is written, so the numbers run without gaps and
// "Anzahl" is the clamped input count.
void WritePolyOpenings(SectionWriter& w, const DesignState& s)
{
    const int count = std::clamp(s.Input.PolyOpeningCount, 0, kOpeningSlots - 1);
    w.Integer(QStringLiteral("Anzahl"), count);
    for (size_t i = 1; i <= size_t(count); ++i) {
        const PolygonOpening& o = s.Input.PolyOpenings[i];
        // Stops one element earlier than WriteOutline: an array of 12 elements gives at most 10
        // vertices, and the last element is not written.
        const int n = std::clamp(o.VertexCount, 0, int(o.VertexX.size()) - 2);
        const QString ii = Two(int(i));
        w.Integer(ii + QStringLiteral("AnzPkt"), n);
        for (size_t p = 1; p <= size_t(n); ++p) {
            // Vertices are relative to the opening's own position. An opening at 100 with a vertex
            // at 25 gives 125, written as 1250000. The sum is formed in double precision so that
            // it is not rounded before scaling.
            w.ScaledDouble(ii + 'x' + Two(int(p)), double(o.X) + double(o.VertexX[p]));
            w.ScaledDouble(ii + 'y' + Two(int(p)), double(o.Y) + double(o.VertexY[p]));
        }
    }
}

void WriteStrengthenings(SectionWriter& w, const DesignState& s)
{
    // The limit itself is allowed as an index, so the array needs kMaxStrengthenings + 1 elements,
    // element 0 being unused.
    const int count = std::clamp(s.Derived.StrengtheningCount, 0, kMaxStrengthenings);
    w.Integer(QStringLiteral("Anzahl"), count);
    for (size_t i = 1; i <= size_t(count); ++i) {
        const StrengtheningQuad& q = s.Derived.Strengthenings[i];
        const QString ii = Two(int(i));
        w.Integer(ii + QStringLiteral("AnzPkt"), 4);
        for (size_t p = 1; p <= 4; ++p) {
            const QString pp = Two(int(p));
            w.Scaled(ii + 'x' + pp, q.X[p]);
            w.Scaled(ii + 'y' + pp, q.Y[p]);
            // The edge mark belongs to the point of the same number and is not a length, so it is
            // not scaled.
            w.Float(ii + 's' + pp, q.EdgeMark[p]);
        }
    }
}

bool ImportMode(const DesignState& s)
{
    // Either flag is enough. Which of the two is set matters only for the mode number written as
    // "TelvoroDirekt".
    return s.View.Cad3DImportActive == 1 || s.View.CadImportState[4] == 1;
}

int PartCount(const DesignState& s)
{
    // A panel without imported parts still counts as one part, and more than six are held at six:
    // 0 gives 1, 3 gives 3, 8 gives 6.
    return std::clamp(int(s.Derived.Import.Parts.size()), 1, 6);
}

bool HasAnchors(const PartResultTables& parts, int part)
{
    // Rows is indexed by the part number, which starts at 1. Import.Parts starts at 0, hence the
    // "part - 1" where that list is read.
    return !parts.Rows[size_t(part)].Anchors.Entries.empty();
}

// The eight corner values of a part's anchor area.
void WriteAnchorArea(SectionWriter& w, const DesignState& s, const QString& ee, int part)
{
    // The two cases write different key names: endings L, R, U and O for an imported part, H and V
    // for the hand-entered panel. The return keeps a part from getting both sets.
    if (ImportMode(s)) {
        const ImportExtremePoints& a = s.Derived.Import.Parts[size_t(part - 1)].AnchorPoints;
        w.Truncated(ee + QStringLiteral("VSiEPxL"), a.LeftX);
        w.Truncated(ee + QStringLiteral("VSiEPyL"), a.LeftY);
        w.Truncated(ee + QStringLiteral("VSiEPxR"), a.RightX);
        w.Truncated(ee + QStringLiteral("VSiEPyR"), a.RightY);
        w.Truncated(ee + QStringLiteral("VSimaxU"), a.BottomX);
        w.Truncated(ee + QStringLiteral("VSimayU"), a.BottomY);
        w.Truncated(ee + QStringLiteral("VSimaxO"), a.TopX);
        w.Truncated(ee + QStringLiteral("VSimayO"), a.TopY);
        return;
    }
    // The H values come from points 1 and 5 of the Vs outline, whose arrays count from 1. The V
    // values come from the panel points, whose arrays count from 0.
    const OutlinePolygon& vs = s.Derived.LayerOutlines.Vs;
    const auto& px = s.Derived.PanelPointX;
    const auto& py = s.Derived.PanelPointY;
    w.Truncated(ee + QStringLiteral("VSiEPxH"), vs.X[1]);
    w.Truncated(ee + QStringLiteral("VSiEPyH"), vs.Y[1]);
    w.Truncated(ee + QStringLiteral("VSimaxH"), vs.X[5]);
    w.Truncated(ee + QStringLiteral("VSimayH"), vs.Y[5]);
    // Panel points 1..5 are elements 0..4.
    const size_t low = py[4] < py[0] ? 4 : 0;
    // Of panel points 1 and 5 the one with the smaller y is taken; at equal height the strict
    // comparison keeps point 1.
    w.Truncated(ee + QStringLiteral("VSiEPxV"), px[low]);
    w.Truncated(ee + QStringLiteral("VSiEPyV"), py[low]);
    // Finds the highest of panel points 2, 3 and 4. On a tie the earlier one stays: heights 300,
    // 320 and 320 end at element 2, which is point 3.
    size_t high = 1;
    if (py[2] > py[high])
        high = 2;
    if (py[3] > py[high])
        high = 3;
    w.Truncated(ee + QStringLiteral("VSimaxV"), px[high]);
    w.Truncated(ee + QStringLiteral("VSimayV"), py[high]);
}

// Keys of the part start with its two-digit number, and keys of an anchor add the anchor's own two
// digits. Part 2 gives "02ASYS", and its third anchor gives "0203x".
void WriteAnchorBlock(SectionWriter& w, const DesignState& s, const PartResultTables& parts, int part)
{
    const PartAnchorResults& a = parts.Rows[size_t(part)].Anchors;
    const QString ee = Two(part);
    w.Integer(ee + QStringLiteral("ASYS"), int(a.System));
    WriteAnchorArea(w, s, ee, part);
    w.Scaled(ee + QStringLiteral("F_Wert"), a.LimitValue);
    w.Scaled(ee + QStringLiteral("F_Wertm"), a.LimitValueNext);
    w.Scaled(ee + QStringLiteral("Abstand"), a.AnchorSpacing);
    w.Scaled(ee + QStringLiteral("AnkerBreite"), a.AnchorWidth);
    // The key contains an umlaut. It is written as an escape and decoded as UTF-8, which relies on
    // the compiler encoding narrow strings in UTF-8.
    w.Scaled(ee + QString::fromUtf8("AnkerL\u00e4nge"), a.AnchorLength);
    w.Integer(ee + QStringLiteral("Anzahl"), int(a.Entries.size()));
    int k = 0;
    for (const AnchorEntry& e : a.Entries) {
        // Raised before use, so the anchors are numbered from 1 up to the value of "Anzahl".
        const QString kk = ee + Two(++k);
        w.Text(kk + QStringLiteral("Bezeich"), e.Designation);
        w.Text(kk + QStringLiteral("Artikel"), e.Article);
        w.Text(kk + QStringLiteral("EBTNummer"), e.EbtNumber);
        // The material is a constant here and does not come from the anchor entry.
        w.Text(kk + QStringLiteral("Material"), QStringLiteral("A4"));
        w.Float(kk + QStringLiteral("dreh"), e.Turn);
        w.Float(kk + QStringLiteral("1cmstreif"), e.Step);
        w.Scaled(kk + QStringLiteral("evWertV"), e.EmbedmentVs);
        w.Scaled(kk + QStringLiteral("evWertT"), e.EmbedmentTs);
        w.Scaled(kk + QStringLiteral("qvorha"), e.LoadShare);
        w.Scaled(kk + QStringLiteral("qtrage"), e.Resistance);
        w.Scaled(kk + 'x', e.X);
        w.Scaled(kk + 'y', e.Y);
        w.Integer(kk + QStringLiteral("EizaBQ"), e.RebarCount);
        w.Integer(kk + QStringLiteral("EidsBQ"), e.RebarDiameter);
        w.Float(kk + QStringLiteral("EilaBQ"), e.RebarLength);
        w.ScaledDouble(kk + QStringLiteral("Weisen"), e.Inclination);
    }
}

// Writes three lists, each after its own count: the pins, the row chain and the column chain. Pins
// take three digits after the part number and chain points two, so in part 1 pin 4 starts with
// "01004" and chain point 4 with "0104".
void WritePinBlock(SectionWriter& w, const PartResultTables& parts, int part)
{
    const PartPinResults& p = parts.Rows[size_t(part)].Pins;
    const QString ee = Two(part);
    w.Scaled(ee + QStringLiteral("N_Wert"), p.SpacingLimit);
    w.Scaled(ee + QStringLiteral("N_Wertm"), p.SpacingLimitStrip);
    w.Scaled(ee + QStringLiteral("Nadop"), p.PairOffset);
    w.Integer(ee + QStringLiteral("Nanx"), p.Columns);
    w.Integer(ee + QStringLiteral("Nany"), p.Rows);
    w.Integer(ee + QStringLiteral("Anzahl"), int(p.Pins.size()));
    w.Text(ee + QStringLiteral("NadBezeich"), p.Designation);
    w.Text(ee + QStringLiteral("NadArtikel"), p.Article);
    w.Text(ee + QStringLiteral("NadEBTNummer"), p.EbtNumber);
    w.Text(ee + QStringLiteral("NadMaterial"), QStringLiteral("A4"));
    int n = 0;
    for (const PinEntry& pin : p.Pins) {
        const QString qqq = ee + Three(++n);
        w.Scaled(qqq + 'x', pin.X);
        w.Scaled(qqq + 'y', pin.Y);
        w.Integer(qqq + 's', pin.Mark);
    }
    w.Integer(ee + QStringLiteral("NanxVer"), int(p.RowChain.size()));
    int c = 0;
    for (const ChainPoint& pt : p.RowChain) {
        const QString cc = ee + Two(++c);
        w.Scaled(cc + QStringLiteral("NXVerH"), pt.X);
        w.Scaled(cc + QStringLiteral("NYVerH"), pt.Y);
    }
    w.Integer(ee + QStringLiteral("NanyVer"), int(p.ColumnChain.size()));
    // The numbering starts again at 1. Both chains then use the same numbers, and only the endings
    // H and V keep their keys apart.
    c = 0;
    for (const ChainPoint& pt : p.ColumnChain) {
        const QString cc = ee + Two(++c);
        w.Scaled(cc + QStringLiteral("NXVerV"), pt.X);
        w.Scaled(cc + QStringLiteral("NYVerV"), pt.Y);
    }
}

// Truncated toward zero; out of 32 bits (or no number) the value is held at
// the nearest end.
int TruncatedInteger(double value)
{
    const double v = std::trunc(value);
    // The negated comparison also catches a value that is not a number, since comparisons with it
    // are false. Converting such a value, or one outside the range, to int would be undefined.
    if (!(v >= double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (v > double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(v);
}

// The CAD program builds only the straight ball-head anchor.
constexpr int kExportedTransportVariant = 12;

bool TransportAnchorsExported(const DesignState& s)
{
    // The three conditions must hold together. Otherwise the transport anchor section, already
    // erased from the loaded file, is simply absent.
    const TransportAnchorSettings& a = s.Input.TransportAnchor;
    return s.View.TransportAnchorMode == 1 && a.CadExport == 1 && a.VariantCode == kExportedTransportVariant;
}

// The words of the anchor's designation: split at runs of blanks, at most
// eight; an empty designation still gives one (empty) word.
QStringList DesignationWords(const QString& designation)
{
    QStringList words = designation.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Words after the eighth are dropped, so a designation of ten words keeps its first eight.
    if (words.size() > 8)
        words.resize(8);
    // Keeps the list from being empty, so "TAnkBezeichnung2" is written in each case and
    // "StrAnzahl" is at least 2.
    if (words.isEmpty())
        words.append(QString());
    return words;
}

// Another index gives an empty text; the caller still passes it on under "TAnkMater".
QString MaterialCode(int materialIndex)
{
    switch (materialIndex) {
    case 2: return QStringLiteral("GV");
    case 3: return QStringLiteral("A4");
    default: return QString();
    }
}

// The straight ball-head anchor: where it sits, its dimensions in cm, its
// reinforcement bar and its slings.
void WriteTransportAnchors(SectionWriter& w, const DesignState& s, const DesignContext& context)
{
    const TransportAnchorSettings& a = s.Input.TransportAnchor;
    const TransportAnchorResults& r = s.Derived.TransportAnchor;
    const TransportAnchorTables& tables = context.Tables.TransportAnchors;
    // A class outside the catalogue's rows writes zeros.
    const TransportAnchorRow* found = TransportRow(tables, kExportedTransportVariant, r.ClassIndex);
    // Copied by value so that the zero row can take the place of a missing one, and the lines
    // below can read it without testing for null.
    const TransportAnchorRow row = found != nullptr ? *found : TransportAnchorRow{};
    const double length = TransportLength(tables, kExportedTransportVariant, r.ClassIndex, a.LengthIndex);

    w.Integer(QStringLiteral("TATelvoroJ"), a.CadExport);
    const ImportExtentValues& extent = s.Derived.Import.Extent;
    w.Scaled(QStringLiteral("X_Tlv_min"), extent.MinX);
    w.Scaled(QStringLiteral("Y_Tlv_min"), extent.MinY);
    w.Scaled(QStringLiteral("X_Tlv_max"), extent.MaxX);
    w.Scaled(QStringLiteral("Y_Tlv_max"), extent.MaxY);
    w.Integer(QStringLiteral("TAnkAnzahl"), a.Count);
    w.Scaled(QStringLiteral("TAnkerStufe"), r.LoadClass);
    w.Integer(QStringLiteral("TAnkTyp"), a.VariantCode);
    w.Text(QStringLiteral("TAnkEBTN"), r.EbtNo);
    w.Text(QStringLiteral("TAnkMater"), MaterialCode(a.MaterialIndex));
    const QStringList words = DesignationWords(r.TypeName);
    // The maker's name takes the first place and the words follow. Three words give "StrAnzahl" 4
    // and the keys "TAnkBezeichnung1" to "TAnkBezeichnung4", which is why the loop adds 2 to its
    // index.
    w.Integer(QStringLiteral("StrAnzahl"), 1 + int(words.size()));
    w.Text(QStringLiteral("TAnkBezeichnung1"), context.TransportAnchorTexts.MakerName);
    for (int i = 0; i < int(words.size()); ++i)
        w.Text(QStringLiteral("TAnkBezeichnung%1").arg(i + 2), words[i]);
    w.Scaled(QStringLiteral("X_TAli"), a.LeftX);
    w.Scaled(QStringLiteral("Y_TAli"), a.LeftY);
    w.Scaled(QStringLiteral("X_TAre"), a.RightX);
    w.Scaled(QStringLiteral("Y_TAre"), a.RightY);

    // Catalogue millimetres to centimetres; the diameters also to radii.
    const double alpha = double(a.ExportAngle) * std::numbers::pi / 180.0;
    const double c = a.ExportScale;
    const double barLength = double(row.RebarLength) * 0.1;
    // The factor 0.05 halves and converts at once: a head of 36 mm gives a radius of 1.8 cm,
    // written as 18000. The shaft below is only converted with 0.1 and stays a diameter.
    w.ScaledDouble(QStringLiteral("KKA_AllTAInd05"), double(row.HeadDiameter) * 0.05);
    w.ScaledDouble(QStringLiteral("KKA_AllTAInd04"), double(row.ShaftDiameter) * 0.1);
    w.ScaledDouble(QStringLiteral("KKA_AllTAInd06"), double(row.FootDiameter) * 0.05);
    w.ScaledDouble(QStringLiteral("KKA_AllTAInd08"), double(row.RecessRadius) * 0.1);
    // The bar length projected by the export angle; "KKA_RanTAInd23" holds the other component. A
    // bar of 1000 mm at 30 degrees gives about 86.6 cm here and 50 cm there, while
    // "KKA_AllTAInd12" has the full 100 cm.
    w.Scaled(QStringLiteral("KKA_RanTAInd20"), float(std::cos(alpha) * barLength));
    w.ScaledDouble(QStringLiteral("KKA_AllTAInd03"), length * 0.1);
    w.ScaledDouble(QStringLiteral("KKA_AllTAInd07"), double(row.SetInDepth) * 0.1);
    w.ScaledDouble(QStringLiteral("KKA_AllTAInd00"), double(row.HeadHeight) * 0.1);
    w.ScaledDouble(QStringLiteral("KKA_AllTAInd01"), double(row.NeckHeight) * 0.1);
    w.ScaledDouble(QStringLiteral("KKA_AllTAInd09"), double(row.FootTaperHeight) * 0.1);
    w.ScaledDouble(QStringLiteral("KKA_AllTAInd10"), double(row.FootPlateThickness) * 0.1);
    const double bar = double(float(double(row.RebarDiameter) * 0.1));  // held in single precision
    // With a 10 mm bar, so bar = 1, and c = 4 the bracket is 2 x 1 x 3 + 4 = 10 cm at angle 0. At
    // 60 degrees the cosine of 0.5 doubles it to 20 cm. The value grows without bound as the angle
    // nears 90 degrees.
    w.Scaled(QStringLiteral("KKA_RanTAInd22"), float((2.0 * bar * (c - 1.0) + bar * c) / std::cos(alpha)));
    w.Scaled(QStringLiteral("KKA_RanTAInd23"), float(std::sin(alpha) * barLength));
    w.Integer(QStringLiteral("KKA_RanTAInd00"), a.ObliqueStirrup);
    // Negated first and then cut toward zero, so a scale of 4.7 gives -4. Like the bar diameter
    // below it is a plain integer, without the factor 10000.
    w.Integer(QStringLiteral("KKA_RanTAInd21"), TruncatedInteger(-c));
    w.Integer(QStringLiteral("KKA_RanTAInd11"), TruncatedInteger(row.RebarDiameter));
    w.ScaledDouble(QStringLiteral("KKA_AllTAInd12"), barLength);
    // The bend plus one bar diameter on either side: a 10 mm bar with a bend of 40 mm gives 60 mm,
    // that is 6 cm.
    w.Scaled(QStringLiteral("KKA_AllTAInd13"), float((2.0 * double(row.RebarDiameter) + double(row.RebarBend)) * 0.1));

    w.Integer(QStringLiteral("TABildTelvoroJ"), a.SlingPicture);
    w.Scaled(QStringLiteral("SchwxGes"), r.Centroid[0]);
    w.Scaled(QStringLiteral("SchwyGes"), r.Centroid[1]);
    w.Integer(QStringLiteral("TAGehaeFTWInd"), a.RiggingPlant);
    w.Integer(QStringLiteral("TAGehaeBSInd"), a.RiggingSite);
    // Strands: plant left, plant right, site left, site right.
    w.Scaled(QStringLiteral("TAStrangLgliFTW"), r.StrandLength[0]);
    w.Scaled(QStringLiteral("TAStrangLgreFTW"), r.StrandLength[1]);
    // Angles take the same factor as lengths: 30 is written as 300000.
    w.ScaledDouble(QStringLiteral("TAStrangWliFTW"), r.StrandAngle[0]);
    w.ScaledDouble(QStringLiteral("TAStrangWreFTW"), r.StrandAngle[1]);
    w.Scaled(QStringLiteral("TAStrangLgliBS"), r.StrandLength[2]);
    w.Scaled(QStringLiteral("TAStrangLgreBS"), r.StrandLength[3]);
    w.ScaledDouble(QStringLiteral("TAStrangWliBS"), r.StrandAngle[2]);
    w.ScaledDouble(QStringLiteral("TAStrangWreBS"), r.StrandAngle[3]);
    w.Scaled(QStringLiteral("TAHakenHFTW"), a.HookHeightPlant);
    w.Scaled(QStringLiteral("TAHakenHBS"), a.HookHeightSite);
}

}  // namespace

// The decimal values of the file are formatted here, ExchangeScaled included, so that digits and
// separator are settled in one place.
QString ExchangeFloat(double value, QChar separator)
{
    return FormatGeneral(value, 15, separator);
}

QString ExchangeScaled(double value, QChar separator)
{
    return ExchangeFloat(value * 10000.0, separator);
}

int ExchangeTruncated(double value)
{
    // A value above about 214748.36 leaves the 32-bit range once scaled: 250000 would give
    // 2500000000 and is held at 2147483647.
    return TruncatedInteger(value * 10000.0);
}

// The steps depend on their order: load, erase, fill the sections, set the end mark, check the
// flag, save. Each error return before the save leaves the file at the path as it was.
Expected<void> WriteExchangeDrawingFile(const QString& path, const DesignState& s, const DesignContext& context,
                                        QChar separator, std::optional<int> exportMode)
{
    IniFile ini;
    // A failed load ends the export, because saving without the loaded content would lose the
    // sections of other names.
    if (Expected<void> loaded = ini.Load(path); !loaded)
        return loaded;
    // Erased up front because several sections below are written only under a condition. Without
    // this, round openings of an earlier panel would remain in the file when the new panel has
    // none.
    for (const QString& section : kSections)
        ini.EraseSection(section);

    bool ok = true;
    // The panel sections describe the hand-entered panel. An imported
    // element is the CAD program's own: its parts are named by their anchor
    // areas and results below, and the hand-entered panel the position
    // held before the import (still kept for the end of the import mode)
    // must not reach the CAD drawing. Its outlines stay empty.
    const bool importMode = ImportMode(s);
    {
        SectionWriter w(ini, kSections[0], separator, ok);
        w.Integer(QStringLiteral("Massein"), int(s.Input.LengthUnit));
        // Thicknesses and weight are written in import mode too; only the flag "Fi" and the panel
        // points are set to zero there.
        w.Scaled(QStringLiteral("f"), s.Input.VsThickness);
        w.Scaled(QStringLiteral("a"), s.Input.InsulationThickness);
        w.Scaled(QStringLiteral("g"), s.Input.TsThickness);
        w.Scaled(QStringLiteral("Ge"), s.Results.FacingLayerWeight[0]);
        w.Float(QStringLiteral("Fi"), !importMode && s.Input.RidgeInVs == 1.0f ? 1 : 0);
        for (size_t i = 0; i < 5; ++i) {
            w.Scaled(QStringLiteral("X%1").arg(i + 1), importMode ? 0.0f : s.Derived.PanelPointX[i]);
            w.Scaled(QStringLiteral("Y%1").arg(i + 1), importMode ? 0.0f : s.Derived.PanelPointY[i]);
        }
    }
    const OutlinePolygon none{};
    {
        SectionWriter w(ini, kSections[1], separator, ok);
        WriteOutline(w, importMode ? none : s.Derived.LayerOutlines.Vs, 0, 0);
    }
    {
        SectionWriter w(ini, kSections[2], separator, ok);
        // The Ts outline is shifted by the Vs offsets, left in x and bottom left in y. The Vs
        // outline above is written with no shift.
        WriteOutline(w, importMode ? none : s.Derived.LayerOutlines.Ts, s.Input.VsOffsetLeft,
                     s.Input.VsOffsetBottomLeft);
    }
    // Nor has it the hand-entered panel's openings and strengthenings.
    if (!importMode && s.Input.RectOpeningCount != 0) {
        // Both layers get their section as soon as the panel has a rectangular opening. A layer
        // that no opening cuts then holds "Anzahl" 0, which differs from a missing section.
        SectionWriter vs(ini, kSections[3], separator, ok);
        WriteRectOpenings(vs, s, true);
        SectionWriter ts(ini, kSections[4], separator, ok);
        WriteRectOpenings(ts, s, false);
    }
    if (!importMode && s.Input.RoundOpeningCount != 0) {
        SectionWriter vs(ini, kSections[5], separator, ok);
        WriteRoundOpenings(vs, s, true);
        SectionWriter ts(ini, kSections[6], separator, ok);
        WriteRoundOpenings(ts, s, false);
    }
    if (!importMode && s.Input.PolyOpeningCount != 0) {
        SectionWriter w(ini, kSections[7], separator, ok);
        WritePolyOpenings(w, s);
    }
    if (!importMode && s.Derived.StrengtheningCount != 0) {
        SectionWriter w(ini, kSections[8], separator, ok);
        WriteStrengthenings(w, s);
    }

    {
        SectionWriter w(ini, kSections[9], separator, ok);
        // The mode given by the caller goes before the position's own, and an active import
        // overrides both. If both import flags are set, the first test wins and 3 is written.
        int mode = exportMode.value_or(s.View.CadExportMode);
        if (s.View.Cad3DImportActive == 1)
            mode = 3;
        else if (s.View.CadImportState[4] == 1)
            mode = 2;
        w.Integer(QStringLiteral("TelvoroDirekt"), mode);
        // Fetched once and used for the count, the anchor blocks and the pin blocks, so that the
        // three agree.
        const PartResultTables parts = RefreshedPartResults(s, context);
        int withResults = 0;
        for (int p = 1; p <= PartCount(s); ++p)
            withResults += HasAnchors(parts, p) ? 1 : 0;
        // Counts the parts with anchors, while the blocks keep their part numbers. Results for
        // parts 1 and 3 give "VSAnzahl" 2 with the prefixes "01" and "03".
        w.Integer(QStringLiteral("VSAnzahl"), withResults);
        if (importMode) {
            w.Truncated(QStringLiteral("HauptEPx"), s.Derived.Import.MainInsertionPoint.x);
            w.Truncated(QStringLiteral("HauptEPy"), s.Derived.Import.MainInsertionPoint.y);
        } else {
            w.Truncated(QStringLiteral("HauptEPx"), s.Derived.LayerOutlines.Vs.X[1]);
            w.Truncated(QStringLiteral("HauptEPy"), s.Derived.LayerOutlines.Vs.Y[1]);
        }
        for (int p = 1; p <= PartCount(s); ++p)
            if (HasAnchors(parts, p))
                WriteAnchorBlock(w, s, parts, p);
        // Pins depend on the anchors: a part without anchors gets no pin block even if it has
        // pins, and with no anchors at all the pin section is left out.
        if (withResults > 0) {
            SectionWriter pins(ini, kSections[10], separator, ok);
            for (int p = 1; p <= PartCount(s); ++p)
                if (HasAnchors(parts, p))
                    WritePinBlock(pins, parts, p);
        }
    }
    if (TransportAnchorsExported(s)) {
        SectionWriter w(ini, kSections[11], separator, ok);
        WriteTransportAnchors(w, s, context);
    }
    // The empty end mark: a complete file ends with it.
    ini.WriteInteger(kSections[12], QStringLiteral("e"), 1);
    // Writing a key creates the section, and deleting it leaves the section without keys. This has
    // to follow the last of the other sections, or the mark would not close the file.
    ini.DeleteKey(kSections[12], QStringLiteral("e"));
    // Tested before the save, so a refused value costs the new export but not the file already
    // there.
    if (!ok)
        return Fail(path, 0,
                    QStringLiteral("a value of the exchange drawing cannot be written (a line break in a text)"));
    return ini.Save(path);
}
