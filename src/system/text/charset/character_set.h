#pragma once
// The project's character-set and edition words, fixed at module start-up from
// the project's character-set settings. The module start-up sets them; the text
// conversions read them. Every setter stores the new value and answers the
// previous one. The national single-byte sets exclude each other, and so do
// the multibyte editions: at most one of each is in force.
// Implemented in character_set_words.cpp.
#include <cstdint>

namespace krv {

struct CharacterSetRecord {
    int32_t single_byte_mode = 0;  // 1: a single-byte code page other than the default
    bool hungarian = false;        // ISO 8859-2 inside, Windows 1250 outside
    bool russian = false;          // ISO 8859-5 inside, Windows 1251 outside
    bool japanese = false;
    bool chinese = false;          // simplified Chinese
    bool korean = false;
    bool taiwanese = false;        // traditional Chinese
    int32_t character_set = 0;     // 885902, 885905; 87, 58, 149 or 84
};
CharacterSetRecord& character_set_settings();

int32_t UQSBYT();
// Only 0 and 1 are taken (anything else changes nothing); 0 also ends the
// Hungarian and Russian sets.
int32_t USSBYT(int32_t mode);
bool UQFSBH();
// Setting one of the two national sets ends the other and sets mode 1.
bool USFSBH(bool on);
bool UQFSBR();
bool USFSBR(bool on);
bool UQFMBJ();
// Setting one multibyte edition ends the other three.
bool USFMBJ(bool on);
bool UQFMBC();
bool USFMBC(bool on);
bool UQFMBK();
bool USFMBK(bool on);
bool UQFMBT();
bool USFMBT(bool on);
int32_t UQCSET();
int32_t USCSET(int32_t character_set);

}  // namespace krv
