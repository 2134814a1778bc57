#pragma once
// Caps the size to which this process (and the programs it starts) may grow
// any file, as a full disk does, for the life of the object. Unlike file
// modes, the cap holds for root too. A write past it fails with EFBIG.
#include <csignal>

#include <sys/resource.h>

namespace test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

}  // namespace test
