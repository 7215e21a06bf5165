#pragma once

#include <fcntl.h>

#include "platform/files/descriptor.h"

namespace platform {

/// Discards what is written to standard error while it lives. SDL and OpenAL try one display or sound system after
/// another, and those that are absent complain there with no switch to stop them.
class Hush {
public:
    Hush() : mOriginal(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const Descriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (mOriginal && nowhere) dup2(nowhere.Number(), STDERR_FILENO);
    }
    ~Hush() {
        if (mOriginal) dup2(mOriginal.Number(), STDERR_FILENO);
    }

private:
    Descriptor mOriginal;
};

}  // namespace platform
