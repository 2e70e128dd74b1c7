// libFuzzer's entry, bound to one of the fuzz entry points by the build
// (WELLPORT_FUZZ_ENTRY names it).
#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return wpfuzz::WELLPORT_FUZZ_ENTRY(data, size);
}
