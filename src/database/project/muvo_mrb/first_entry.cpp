/*
 * Keeps one flag for the whole process, false until set, which both routines reach through one
 * static record.
 */
#include "database/project/muvo_mrb/first_entry.h"

#include <utility>

namespace krv {

FirstEntryFlag& first_entry_flag() {
    static FirstEntryFlag record;
    return record;
}

bool UQFENT() { return first_entry_flag().first_entry; }
bool USFENT(bool on) { return std::exchange(first_entry_flag().first_entry, on); }

}  // namespace krv
