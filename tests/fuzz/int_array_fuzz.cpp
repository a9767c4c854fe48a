// The int-array decoder of stored level records on arbitrary text: it must give an array or an empty
// one with a log line, never crash; a decoded array written back gives the same text.
//
//   fuzz_int_array CORPUS tests/fuzz/corpus/int_array

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/store/Base64.h"
#include "game/progress/IntArrayPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (eng::log::setEcho(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<int32_t> values = IntArrayPrefs::decode("Restaurant1_level_1", text);
    if (!values.empty() && IntArrayPrefs::encode(values) != text) std::abort();
    // Whatever the game writes, it reads back.
    const std::vector<int32_t> again = IntArrayPrefs::decode("again", IntArrayPrefs::encode(values));
    if (again != values) std::abort();
    if (auto bytes = eng::base64::decode(text); bytes && eng::base64::encode(*bytes) != text) std::abort();
    eng::log::clearHistory();
    return 0;
}
