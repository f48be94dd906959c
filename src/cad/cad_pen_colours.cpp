#include "cad/cad_pen_colours.h"

QString ParseCadPenColours(QByteArrayView penFile, PenSettings& pens)
{
    (void)penFile;
    (void)pens;
    return {};
}

QString ReadCadPenColours(const QString& root, PenSettings& pens)
{
    (void)root;
    (void)pens;
    return {};
}
