#pragma once

#include <clocale>
#include <locale.h>

// While alive, the C library of this thread reads and writes numbers with
// "." whatever the desktop's locale (Qt takes the environment's locale at
// start, a German one writes "0,7"). For libraries that format numbers
// into files with printf: the spreadsheet library writes its margins,
// font sizes and row heights so. Only this thread is switched.
class CNumericLocale {
public:
    CNumericLocale()
    {
        // The thread's locale as it is, with only the numbers in C's form.
        const locale_t copy = duplocale(uselocale(locale_t(0)));
        if (!copy)
            return;
        c_ = newlocale(LC_NUMERIC_MASK, "C", copy);
        if (!c_) {
            freelocale(copy);
            return;
        }
        previous_ = uselocale(c_);
    }
    ~CNumericLocale()
    {
        if (!c_)
            return;
        uselocale(previous_);
        freelocale(c_);
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t c_ = nullptr;
    locale_t previous_ = nullptr;
};
