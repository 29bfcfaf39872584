#pragma once
// The project's language for one fuzz input, chosen from a number: 0 the
// default, 1 to 4 the East-Asian multibyte editions (Japanese, simplified
// Chinese, Korean, traditional Chinese), 5 and 6 the Hungarian and Russian
// single-byte code pages. The previous settings come back after the input.
#include <cstdint>

#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"

namespace krv::fuzzing {

class Edition {
public:
    explicit Edition(int32_t choice) : saved_(krv::character_set_settings()), mode_(krv::UQMBYT()) {
        krv::CharacterSetRecord& settings = krv::character_set_settings();
        settings.japanese = choice == 1;
        settings.chinese = choice == 2;
        settings.korean = choice == 3;
        settings.taiwanese = choice == 4;
        settings.hungarian = choice == 5;
        settings.russian = choice == 6;
        settings.single_byte_mode = choice >= 5 ? 1 : 0;
        krv::USMBYT(choice >= 1 && choice <= 4 ? 2 : 0);
    }
    ~Edition() {
        krv::character_set_settings() = saved_;
        krv::USMBYT(mode_);
    }
    Edition(const Edition&) = delete;
    Edition& operator=(const Edition&) = delete;

private:
    krv::CharacterSetRecord saved_;
    int32_t mode_;
};

}  // namespace krv::fuzzing
