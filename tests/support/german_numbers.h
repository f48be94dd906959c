#pragma once

#include <clocale>
#include <string>

// While alive, the C library's numbers follow a German desktop ("0,7"), as
// they do in the program on one: Qt takes the environment's locale at start.
// `available()` is false where the locale is not generated (then nothing
// changes; the test skips).
class GermanNumbers {
public:
    GermanNumbers()
    {
        const char* now = std::setlocale(LC_NUMERIC, nullptr);
        previous_ = now ? now : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_NUMERIC, name)) {
                available_ = true;
                break;
            }
        }
    }
    ~GermanNumbers() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    GermanNumbers(const GermanNumbers&) = delete;
    GermanNumbers& operator=(const GermanNumbers&) = delete;

    bool available() const { return available_; }

private:
    std::string previous_;
    bool available_ = false;
};
