// vrk-probe: reads a position as Field=value lines (design-state field
// names, lengths in cm, array elements as Field[i]), runs the geometry
// pass and prints the derived values as sorted name=value lines.
//
//   vrk-probe [file]      (standard input without a file)
//
// Unknown fields or bad values are reported on standard error and make the
// exit code 2; nothing is printed then.

#include "frame/design_state.h"
#include "input/geometry_pass.h"
#include "storage/field_table.h"
#include "storage/text_codec.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

const char* const kOutputs[] = {
    "PanelPointX[", "PanelPointY[", "TotalHeight", "VsRidgeFound", "TotalLength", "EdgeSlopes[",
    "FacingLayerVolume", "FacingLayerWeight[0]", "FacingLayerCentroid[", "JointLengthArea[2]",
    "RectOpeningCount", "RoundOpeningCount", "PolyOpeningCount", "StrengtheningCount",
    "LayerOutlines.", "ImportFacingOpenings.Count[0]",
};

bool IsOutput(const QString& name, const DesignState& s)
{
    // Membership only for openings in use.
    for (const char* kind : {"RectOpeningIn", "RoundOpeningIn", "PolyOpeningIn"}) {
        if (name.startsWith(QLatin1String(kind))) {
            const int i = name.section('[', 1).section(']', 0, 0).toInt();
            const int count = kind[2] == 'c' ? s.RectOpeningCount : kind[2] == 'u' ? s.RoundOpeningCount
                                                                                    : s.PolyOpeningCount;
            return i >= 1 && i <= count;
        }
    }
    for (const char* prefix : kOutputs) {
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QByteArray input;
    if (argc > 1) {
        QFile f(QString::fromLocal8Bit(argv[1]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "vrk-probe: cannot read %s\n", argv[1]);
            return 2;
        }
        input = f.readAll();
    } else {
        QFile in;
        in.open(stdin, QIODevice::ReadOnly);
        input = in.readAll();
    }

    auto state = std::make_unique<DesignState>();
    FieldTable table(*state);
    bool ok = true;
    int lineNo = 0;
    for (const QString& raw : SplitLines(QString::fromUtf8(input))) {
        ++lineNo;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString name = line.section('=', 0, 0).trimmed();
        const QString value = line.section('=', 1).trimmed();
        if (!line.contains('=') || !table.Set(name, value)) {
            std::fprintf(stderr, "vrk-probe: line %d: unknown field or bad value: %s\n", lineNo,
                         qPrintable(line));
            ok = false;
        }
    }
    if (!ok)
        return 2;

    RebuildDerivedGeometry(*state);

    QTextStream out(stdout);
    for (const QString& name : table.Names()) {
        if (IsOutput(name, *state))
            out << name << '=' << table.Get(name) << '\n';
    }
    return 0;
}
