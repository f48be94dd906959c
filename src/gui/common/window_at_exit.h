#pragma once

#include <memory>

// The end of the program: everything is saved while the main window closes,
// so at exit the window with its hundreds of controls is left to the
// operating system instead of being taken apart control by control. Under
// the address sanitizer it is freed, so that the leak check sees a clean
// end.
#if defined(__SANITIZE_ADDRESS__)
#define VRK_FREE_WINDOW_AT_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VRK_FREE_WINDOW_AT_EXIT 1
#endif
#endif

template <typename Window>
void LeaveWindowAtExit(std::unique_ptr<Window>& window)
{
#ifdef VRK_FREE_WINDOW_AT_EXIT
    window.reset();
#else
    (void)window.release();
#endif
}
