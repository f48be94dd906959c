#include "cad/exchange_drawing_file.h"

#include <cmath>

QString ExchangeFloat(double value, QChar separator)
{
    (void)value;
    (void)separator;
    return {};
}

QString ExchangeScaled(double value, QChar separator)
{
    return ExchangeFloat(value * 10000.0, separator);
}

int ExchangeTruncated(double value)
{
    return int(std::trunc(value * 10000.0));
}

Expected<void> WriteExchangeDrawingFile(const QString& path, DesignState& state, const DesignContext& context,
                                        QChar separator)
{
    (void)state;
    (void)context;
    (void)separator;
    return Fail(path, 0, QStringLiteral("the exchange drawing file is not written yet"));
}
