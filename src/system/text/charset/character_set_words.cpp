/*
 * Keeps one process-wide record of the character-set words and answers each setter with the value
 * in force before the call. The setters of the national sets and of the multibyte editions go
 * through two helpers that clear the rivals of a flag being switched on, which is how at most one
 * flag of a group stays true. Writing the record directly would bypass that.
 */
#include <utility>

#include "system/text/charset/character_set.h"

namespace krv {

CharacterSetRecord& character_set_settings() {
    static CharacterSetRecord record;
    return record;
}

namespace {

template <class T>
T replace(T& word, T value) {
    return std::exchange(word, value);
}

// The national single-byte sets: the one set on ends the other and brings the
// single-byte mode.
bool set_national(bool& chosen, bool& other, bool on) {
    const bool previous = replace(chosen, on);
    // Switching a set off touches neither the other set nor the mode, so the single-byte mode
    // stays 1 until USSBYT(0).
    if (on) {
        other = false;
        character_set_settings().single_byte_mode = 1;
    }
    return previous;
}

// The edition comes as a member pointer so that the loop can tell it from its rivals by comparison
// and leave it set.
bool set_edition(bool CharacterSetRecord::*edition, bool on) {
    CharacterSetRecord& record = character_set_settings();
    const bool previous = replace(record.*edition, on);
    if (on) {
        for (bool CharacterSetRecord::*other : {&CharacterSetRecord::japanese, &CharacterSetRecord::chinese,
                                               &CharacterSetRecord::korean, &CharacterSetRecord::taiwanese}) {
            if (other != edition) {
                record.*other = false;
            }
        }
    }
    return previous;
}

}  // namespace

int32_t UQSBYT() { return character_set_settings().single_byte_mode; }
int32_t USSBYT(int32_t mode) {
    CharacterSetRecord& record = character_set_settings();
    if (mode != 0 && mode != 1) {
        return record.single_byte_mode;
    }
    // Mode 0 has to drop the national flags too, since the conversions choose their maps by those
    // flags and not by the mode.
    if (mode == 0) {
        record.hungarian = false;
        record.russian = false;
    }
    return replace(record.single_byte_mode, mode);
}
bool UQFSBH() { return character_set_settings().hungarian; }
bool USFSBH(bool on) {
    CharacterSetRecord& record = character_set_settings();
    return set_national(record.hungarian, record.russian, on);
}
bool UQFSBR() { return character_set_settings().russian; }
bool USFSBR(bool on) {
    CharacterSetRecord& record = character_set_settings();
    return set_national(record.russian, record.hungarian, on);
}
bool UQFMBJ() { return character_set_settings().japanese; }
bool USFMBJ(bool on) { return set_edition(&CharacterSetRecord::japanese, on); }
bool UQFMBC() { return character_set_settings().chinese; }
bool USFMBC(bool on) { return set_edition(&CharacterSetRecord::chinese, on); }
bool UQFMBK() { return character_set_settings().korean; }
bool USFMBK(bool on) { return set_edition(&CharacterSetRecord::korean, on); }
bool UQFMBT() { return character_set_settings().taiwanese; }
bool USFMBT(bool on) { return set_edition(&CharacterSetRecord::taiwanese, on); }
int32_t UQCSET() { return character_set_settings().character_set; }
int32_t USCSET(int32_t character_set) { return replace(character_set_settings().character_set, character_set); }

}  // namespace krv
