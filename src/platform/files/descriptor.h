/*
 * Closes a file descriptor at the end of its scope, unless the number is negative, as after a
 * failed `open`.
 */
#pragma once

#include <unistd.h>

namespace platform {

/// Owns what `open` returned.
class Descriptor {
public:
    explicit Descriptor(int number) : mNumber(number) {}
    ~Descriptor() {
        if (*this) close(mNumber);
    }
    // A copy would close the same number a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return mNumber >= 0; }
    int Number() const { return mNumber; }

private:
    int mNumber;
};

}  // namespace platform
