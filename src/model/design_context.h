#pragma once

#include "model/design_tables.h"
#include "model/message_catalogue.h"
#include "model/transport_anchors.h"

#include <QString>

// Constants of the program that files and reports carry.
struct ProgramConstants {
    QString VersionText = QStringLiteral("3.31.06");
    QString ReleaseText = QStringLiteral("09.2020");
    int VersionNumber = 33106;
    // Lengths are written to files as round(value x StorageFactor).
    int StorageFactor = 10000;
};

// What is the same for every position: the constant design tables of both
// concrete kinds, the message catalogue and the program constants. Loaded
// once at start and handed to the core as const&; a position's concrete
// kind chooses its table set (Tables.ForKind). The language switch is the
// only writer of the catalogue.
struct DesignContext {
    DesignTables Tables;
    MessageCatalogue Messages;
    ProgramConstants Constants;
    // The supplier's texts of the transport anchors (resource data).
    TransportAnchorProductTexts TransportAnchorTexts;
};
