// The input record of --replay: any text parses or is refused with
// std::runtime_error, never a crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/input/InputReplayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::InputReplayer::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.input");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
