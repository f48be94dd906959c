#pragma once

#include <QLibrary>
#include <QString>

// GCC says it builds with the address sanitizer through a macro, clang
// through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VRK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VRK_ADDRESS_SANITIZER 1
#endif
#endif

// A shared library that only some commands use (the spreadsheet writer, the
// transfer library of the update check, the spreadsheet reader), loaded
// when one of them first needs it instead of at every start: the transfer
// library alone, loaded at start, costs a third of what a bare Qt window
// needs to appear. Such a command includes the library's header for its
// declarations and reaches its functions only through Function(); a direct
// call would make the program load the library at start, which the test
// start_loads_no_later_library refuses.
class OnDemandLibrary {
public:
    // `name` as the linker knows it ("curl", not "libcurl.so.4") and the
    // major version of the library file.
    OnDemandLibrary(const QString& name, int majorVersion) : library_(name, majorVersion)
    {
#if !defined(VRK_ADDRESS_SANITIZER)
        // The library's own calls go to its own dependencies first, not to
        // a like-named function the program already has: the spreadsheet
        // writer's zip library and the zip library inside the spreadsheet
        // reader export the same function names with different arguments.
        // (The address sanitizer refuses this kind of loading; its builds
        // keep the ordinary lookup.)
        library_.setLoadHints(QLibrary::DeepBindHint);
#endif
    }

    // The function `symbol`, of the type its declaration has:
    //   Function<decltype(lxw_version)>("lxw_version")
    // Loads the library on the first call. nullptr when the library or the
    // function is missing; ErrorText() says why.
    template <typename F>
    F* Function(const char* symbol)
    {
        return reinterpret_cast<F*>(library_.resolve(symbol));
    }

    QString ErrorText() const
    {
        return library_.errorString();
    }

private:
    QLibrary library_;
};
