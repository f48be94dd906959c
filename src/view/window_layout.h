#pragma once

struct ScreenLayout;
struct UiState;

// Pixel layout of the main window's drawing area for a client area of
// width x height pixels: DrawArea (left, top, right, bottom, bottom of the
// sketch part, right of the sketch part) and DrawAreaInsets (top, legend
// width, legend height, bottom). Also records the size in WindowSize[0..1].
void LayOutDrawingArea(ScreenLayout& screen, int width, int height);

// A resize of the window: true when the size differs from the one of the
// last check, and then the new size becomes the one to compare with next
// time. The caller lays the drawing area out again and redraws.
bool TakeWindowResize(ScreenLayout& screen, int width, int height);

// The popup that a right-button release opens, from the picture pressed
// before it (ClickedImage): the pin menu of the panel view, the anchor
// menu of an anchor picture (which then becomes ActiveSlot), or none.
// ClickedImage is cleared in every case.
enum class ArmedPopup { None, PinMenu, AnchorMenu };
ArmedPopup ArmPopupOnRightRelease(UiState& ui);
