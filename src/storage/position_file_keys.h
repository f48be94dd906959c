#pragma once

#include <vector>

// The keys of the position file, one declaration per key in writing order.
// A key names the registry element it stores ("HeightLeft",
// "ProjectHeader[0]", "RectOpenings[].X"); repeated keys carry their
// indices after the key name ("AX" with 3 gives "AX3", "AnzInIm" with 2 and
// 3 gives "AnzInIm23").

enum class KeyEncoding {
    Integer,        // the decimal text of a 32-bit integer
    CheckBox,       // "1" or "0"
    Scaled,         // value x StorageFactor, rounded half away from zero, as a whole number
    ScaledInteger,  // integer x StorageFactor, exact
    Truncated,      // a float cut toward zero, as an integer
    Plain,          // a float in general number text (whole numbers only)
    Text,           // the string as it is
};

// How the indices of a repeated key run. Each "[]" of Field takes one
// index, in order: key index + Offset.
struct KeyRange {
    // 0 = not repeated. 1 or 2 = the number of key indices.
    int Rank = 0;
    // First index of each key index.
    int First[2] = {1, 1};
    // Last index: a fixed number, or (when LastField is set) the value of
    // that registry element (a count written before the group).
    int Last[2] = {0, 0};
    const char* LastField[2] = {nullptr, nullptr};
    // Field index = key index + Offset (for fields held from 0 whose keys
    // count from 1: Offset -1).
    int Offset[2] = {0, 0};
};

struct PositionKey {
    const char* Section;
    const char* Key;
    const char* Field;  // registry pattern; nullptr for keys the writer fills itself (see Special)
    KeyEncoding Encoding;
    KeyRange Range = {};
    // A key that maps to no single registry element: named here and filled
    // by the writer (check boxes of the main window, conditional groups).
    const char* Special = nullptr;
    // Repeated keys written together, index by index (the AX, AY, AL, ...
    // of one opening before those of the next): consecutive keys with the
    // same Group name. Consecutive keys whose first index runs to the same
    // count field (LastField[0]) form one group even without a name. Other
    // repeated keys are written one after another, all indices of a key
    // before the next key. In a group, the keys of two indices follow the
    // keys of one index for each first index (the vertices of an opening
    // after its own keys). A LastField holding "[]" takes the first index
    // there (key index + Offset[0]): "PolyOpeningVertexCount[]".
    const char* Group = nullptr;
};

// Special keys the writer fills or checks itself. The writer also knows
// them by their key names (NalgV; KRTInteraktion, maxBQInteraktion,
// maxWYInteraktion, DLXInteraktion; WYZArtN to WeisFZ).
// The version number of the writing program (ProgramConstants).
inline constexpr const char* kSpecialProgramVersion = "ProgramVersion";
// The key is written only when AddedAnchorActive is 1; value from Field.
inline constexpr const char* kSpecialAddedAnchor = "AddedAnchorGroup";
// PinLengthPreset: set to PinLength first when it is 0.
inline constexpr const char* kSpecialPinLengthPreset = "PinLengthPreset";
// An interaction ratio: below 0.0001 set to 0 in the state first.
inline constexpr const char* kSpecialInteraction = "Interaction";
// Written from its field for the programs that read the file, but not read
// back: the setting belongs to the user, not to the position.
inline constexpr const char* kSpecialWrittenOnly = "WrittenOnly";

// The keys of each part of the file, in writing order.
std::vector<PositionKey> LayerAndUnitKeys();   // PS_Tragschichtwerte, PS_Vorsatsschichtwerte, PS_Masseinheit
std::vector<PositionKey> OpeningKeys();        // PS_Aussparungen
std::vector<PositionKey> AnchorKeys();         // PS_Anker
std::vector<PositionKey> PinAndSettingKeys();  // PS_Nadeln, PS_Einstellungen
std::vector<PositionKey> ResultKeys();         // PS_Ergebnisse
