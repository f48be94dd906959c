#pragma once

#include <QString>

#include <array>

// Settings of the transport anchors a new program run starts with. The
// catalogues and the placement results live beside them.
struct TransportAnchorSettings {
    int AnchorCount = 0;
    int AnchorSystem = 0;  // 1 ball-head
    int SystemCode = 0;
    int ExportToCad = 0;
    int SlingPicture = 0;
    int Dimensioning = 0;
    int Linking = 0;
    int EdgeCheck = 0;
    int ExtraReinforcement = 0;
    int CatalogueEntry = 0;
    int MaterialIndex = 0;
    QString PullInPlant;
    QString PullOnSite;
    int InclinedPullStirrup = 0;
    float FormworkAdhesion = 0;             // kN/m2, plant
    std::array<float, 2> LiftFactor{};      // plant, site
    std::array<float, 2> ConcreteStrength{};  // N/mm2, plant, site
    std::array<float, 2> RopeAngle{};       // degrees, plant, site
    QString DefaultTypeDesignation;
    int SelectedAnchor = 0;  // 0 = none selected
};

struct TransportFields {
    int TransportAnchorMode = 0;
    TransportAnchorSettings TransportAnchor;
};
