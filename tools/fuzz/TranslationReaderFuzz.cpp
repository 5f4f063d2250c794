// Feeds arbitrary text to the translation table reader. Besides "no crash, no undefined
// behaviour, no runaway memory" it checks that an accepted table has a map for every language
// and that every language knows the same keys (a row gives each language a text, maybe empty).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Log.h"
#include "shell/TranslateTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Log::Capture quiet;  // refusals and skipped rows are expected
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto table = TranslateTable::Parse(text, "fuzzed table");
    if (!table) return 0;
    if (table->size() != static_cast<size_t>(LANGUAGE_TYPE::MAX)) std::abort();
    const size_t keys = table->begin()->second.size();
    for (const auto& [language, texts] : *table)
        if (texts.size() != keys) std::abort();
    return 0;
}
