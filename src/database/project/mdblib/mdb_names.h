#pragma once
// Names across the MDB: an element found by its name in whichever database
// of the MDB holds it, and an element's name. KERROR (and the kernel's
// error) hold the outcome; the current element is the caller's on return.
// Implemented in mdb_names.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The element of that name: the current database first (and the
// administration databases from each other and from a transaction
// database), then the first usable database of the MDB's default type, then
// every other usable database of the MDB in order but the system and
// multi-location ones. Kernel error 30 when none holds it.
void MDENCO(std::string_view name, std::span<int32_t, 2> reference);
// The world's reference, once found in the default database, is kept until
// that database changes; off only where tests compare the two ways.
void set_world_reference_kept(bool on);
// Each database's answer to a name, found or not, is kept until that
// database changes; off only where tests compare the two ways.
void set_name_look_ups_kept(bool on);
// The element's name; the kernel error of the failure is left set.
void MDDECO(std::span<const int32_t, 2> reference, std::string& name);

}  // namespace krv
