/*
 * Computes the drawing area in pixels, detects real size changes and turns a right-button release
 * into a popup choice, all on state passed in by the caller.
 */
#include "view/window_layout.h"

#include "model/view_state.h"

void LayOutDrawingArea(ScreenLayout& screen, int width, int height)
{
    screen.WindowSize[0] = width;
    screen.WindowSize[1] = height;
    auto& area = screen.DrawArea;
    auto& insets = screen.DrawAreaInsets;
    insets[0] = 40;
    insets[3] = 47;
    area[0] = 3;
    area[1] = 40;
    area[2] = width - 8;
    area[3] = height - 47;
    // Truncation toward zero, as every pixel position.
    insets[1] = int((width - 8) * 0.175);
    // For 800 x 600, area[2] is 792 and area[3] is 553, so the insets are 138 and 102, area[5] is
    // 654 and area[4] is 451.
    insets[2] = int((area[3] - 40) * 0.2);
    area[5] = area[2] - insets[1];
    area[4] = area[3] - insets[2];
}

bool TakeWindowResize(ScreenLayout& screen, int width, int height)
{
    screen.WindowSize[0] = width;
    screen.WindowSize[1] = height;
    // Slots 2 and 3 hold the last accepted size; LayOutDrawingArea leaves them alone.
    if (width == screen.WindowSize[2] && height == screen.WindowSize[3])
        return false;
    screen.WindowSize[2] = width;
    screen.WindowSize[3] = height;
    return true;
}

ArmedPopup ArmPopupOnRightRelease(UiState& ui)
{
    ArmedPopup popup = ArmedPopup::None;
    if (ui.ClickedImage == 1) {
        popup = ArmedPopup::PinMenu;
    } else if (ui.ClickedImage >= 2 && ui.ClickedImage <= 6) {
        popup = ArmedPopup::AnchorMenu;
        ui.ActiveSlot = ui.ClickedImage;
    }
    ui.ClickedImage = 0;
    return popup;
}
