#pragma once

// The values a design run starts its sizing from, and the marks it leaves
// in DesignErrorCount.

// The first round starts from the largest sleeve anchor, flat anchors of
// 40 cm and a Dlx diameter of 6, and the sizing steps from there.
inline constexpr float kStartSleeveAnchorDiameter = 28.0f;  // cm
inline constexpr float kStartFlatAnchorLength = 40.0f;      // cm
inline constexpr float kStartDlxDiameter = 6.0f;

// DesignErrorCount: no error; the pin check found no admissible pin
// diameter (or no modulus for the concrete); the run stopped on that error
// and went back to the input.
inline constexpr int kNoDesignError = 0;
inline constexpr int kPinCheckError = 1;
inline constexpr int kDesignErrorReported = 2;
