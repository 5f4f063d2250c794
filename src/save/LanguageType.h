#pragma once
// The interface language. MAX is the number of languages, not a language: it is not among the
// named members, so it is never parsed from a name nor accepted from a save file.
#include <cstdint>

#include "save/EnumNames.h"

enum class LANGUAGE_TYPE : int32_t {
    EN = 0,
    KO = 1,
    JA = 2,
    FR = 3,
    RU = 4,
    PT = 5,
    DE = 6,
    ES = 7,
    TH = 8,
    IT = 9,
    ID = 10,
    SC = 11,
    TC = 12,
    AR = 13,
    MS = 14,
    TR = 15,
    MAX = 16,
};

template <>
struct EnumNames<LANGUAGE_TYPE> {
    static constexpr std::string_view type = "LANGUAGE_TYPE";
    static constexpr std::array<std::string_view, 16> names{"EN", "KO", "JA", "FR", "RU", "PT", "DE", "ES",
                                                            "TH", "IT", "ID", "SC", "TC", "AR", "MS", "TR"};
};
