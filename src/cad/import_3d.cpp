/*
 * Checks a parsed 3D exchange file and derives the element's design values from it: concrete
 * class, layer thicknesses, load position, whole weight and centroid. The model is copied first
 * and cleaned up in the copy, and the values are then read from that copy or from the file's two
 * layers. A missing weight ends the build with an error, whereas an unusable part count returns a
 * partly filled element that the caller must recognise by PartCount. Separate functions write the
 * values into the input and form a position name from the file's path.
 */
#include "cad/import_3d.h"

#include "base/message_texts.h"
#include "cad/import_model_services.h"
#include "cad/import_outline_geometry.h"
#include "model/position_input.h"
#include "storage/file_names.h"

#include <algorithm>
#include <cmath>

namespace {

// Ordered by concrete class, class 1 first; the lookup uses the class less one.
constexpr const char* kGrades[] = {"C30/37", "C35/45", "C40/50", "C45/55", "C50/60"};

}  // namespace

Expected<Imported3DElement> BuildImported3DElement(const ExchangeXmlFile& file, bool lightweightConcrete,
                                                   const QString& fileName)
{
    Imported3DElement e;
    const float mi = file.MaterialIndex;
    e.ConcreteGradeKnown = mi >= 5 && mi <= 9;
    // Indices 5 to 9 become classes 1 to 5, and a fraction is cut off (7.5 gives 3), which keeps
    // the grade lookup inside its table.
    e.ConcreteClassIndex = e.ConcreteGradeKnown ? int(std::trunc(mi - 4)) : 1;
    // With lightweight concrete the index names a lightweight class, whose
    // grade text the user keeps.
    if (e.ConcreteGradeKnown && !lightweightConcrete)
        e.ConcreteGrade = QString::fromLatin1(kGrades[e.ConcreteClassIndex - 1]);
    e.VsThickness = file.Interior.Thickness;
    e.PartCount = file.PartCount;
    // Must come before the weight checks: above the limit the exterior layer and the parts have
    // not been read, so their weights would be reported as missing.
    if (file.PartCount < 1 || file.PartCount > kImportMaxParts)
        return e;

    const float w = file.Interior.Weight + file.Exterior.Weight;
    // Written as "not greater than zero" so that NaN is refused too. It also guarantees that the
    // division by w below has a positive divisor.
    if (!(file.Interior.Weight > 0) || !(file.Exterior.Weight > 0))
        return Fail(fileName, 0, Message(MessageText::CadLayerWeights));
    for (size_t p = 0; p < file.Model.Parts.size(); ++p)
        if (!(file.Model.Parts[p].Weight > 0))
            return Fail(fileName, 0, Message(MessageText::CadPartWeight).arg(p + 1));

    e.TsThickness = file.Exterior.Thickness;
    e.Model = file.Model;
    ImportModel& m = e.Model;
    for (int p = 0; p < int(m.Parts.size()); ++p)
        NormalizeFacingContour(m, p);
    NormalizeBearingContour(m);
    for (int c = 0; c < int(m.Intersections.size()); ++c)
        NormalizeIntersectionContour(m, c);
    if (m.Parts.size() > 1)
        MatchIntersectionContours(m);
    m.Extent = ExtentFromOverallView(m);
    m.MainInsertionPoint = ComputeMainInsertionPoint(m);

    const ImportPart& first = m.Parts[0];
    e.ExtraLoadX = first.CentroidX;
    e.ExtraLoadY = first.CentroidY;
    const float bearingBottom = m.Bearing.Bottom;
    // The facing may lie on either side of the bearing layer, and the gap is measured between the
    // faces turned to each other. Facing bottom 0, thickness 7 and bearing bottom 19 give 12;
    // bearing bottom 0, thickness 14 and facing bottom 26 give 12 as well.
    e.InsulationThickness = bearingBottom > first.Bottom ? bearingBottom - (first.Bottom + first.Thickness)
                                                         : first.Bottom - (bearingBottom + e.TsThickness);

    e.WholeWeight = w * 10;
    // Mean of the two layer centroids by weight: weights 1 and 3 at 10 and 30 give (10 + 90) / 4 =
    // 25.
    for (size_t i = 0; i < 3; ++i)
        e.WholeCentroid[i] =
            (file.Interior.Centroid[i] * file.Interior.Weight + file.Exterior.Centroid[i] * file.Exterior.Weight) / w;
    return e;
}

void ApplyImported3DValues(const Imported3DElement& element, PositionInput& input)
{
    input.ConcreteClassIndex = element.ConcreteClassIndex;
    // An empty grade means unknown or lightweight concrete; the input then keeps its own text.
    if (!element.ConcreteGrade.isEmpty())
        input.ConcreteGrade = element.ConcreteGrade;
    input.VsThickness = element.VsThickness;
    input.InsulationThickness = element.InsulationThickness;
    input.TsThickness = element.TsThickness;
    input.ExtraLoad[1] = element.ExtraLoadX;
    input.ExtraLoad[2] = element.ExtraLoadY;
}

QString PositionNameOfExchangeXml(const QString& xmlPath)
{
    // The CAD program writes Windows paths; a Linux one has "/".
    const qsizetype slash = std::max(xmlPath.lastIndexOf(QLatin1Char('\\')), xmlPath.lastIndexOf(QLatin1Char('/')));
    // For "C:\cad\W12.xml" the name is "W12". Without a separator slash is -1 and the name starts
    // at 0; without ".xml" the name stays empty.
    const qsizetype ext = xmlPath.indexOf(QLatin1StringView(".xml"));
    const QString name = ext > slash ? xmlPath.mid(slash + 1, ext - slash - 1) : QString();
    return SanitizeFileName(name, 25);
}
