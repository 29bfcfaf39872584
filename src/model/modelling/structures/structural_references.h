#pragma once
// Structural references kept in pairs: when an element refers to another
// through a reference attribute of the pair table (connection_table.h), the
// other refers back through the back attribute the table names. These
// routines repair the back references around a change, edit the entries of
// reference arrays, and record deferred changes in the connection work file
// for elements that cannot be written at once.
// References are two words, null when both are 0; types and attributes are
// name codes.
// Implemented in structures/.
#include <cstdint>
#include <span>

namespace krv {

using StructureRef = std::span<const int32_t, 2>;

// REPREF's statuses besides 0.
inline constexpr int32_t kReferenceArrayFull = 2;     // no free slot, or more entries than it edits
inline constexpr int32_t kReferenceArrayFailed = -1;  // the read or the write failed
// The most entries a back-reference array is edited with.
inline constexpr int32_t kBackArrayEntries = 10;
// The side mode that names no side.
inline constexpr int32_t kNoSideMode = 776966;  // NULL

// Sets the reference attribute of the element (the current element) to the
// new reference after repairing the back references; back 0 for any back
// attribute, slot 0 for none. ok: the put's result.
void SETREF(StructureRef element, int32_t type, StructureRef reference, int32_t attribute, int32_t back,
            int32_t slot, bool& ok);
// Repairs the back references for the change of the attribute of the current
// element to the reference: the old partners lose theirs, the new one gains
// one. ok is set only by a back-reference write.
void BAKREF(StructureRef element, int32_t type, StructureRef reference, int32_t attribute, int32_t back,
            int32_t slot, bool& ok);
// Removes the referenced element's back reference to the referring element
// of the type, which refers to it through the attribute.
void BREAKF(StructureRef referenced, StructureRef referring, int32_t type, int32_t attribute);
// Edits the array attribute of the current element (the element, of the
// type): old null adds new, old given replaces it (or removes it when new is
// null); an explicit slot is written in place. Status 0 or the ones above.
void REPREF(int32_t type, StructureRef element, int32_t attribute, StructureRef old_value, StructureRef new_value,
            int32_t slot, int32_t& status);
// Whether the new referenced element already refers back to the element.
bool LCHCON(StructureRef element, int32_t type, int32_t attribute, StructureRef reference, int32_t back,
            int32_t slot);
// Writes the single back attribute of the current element (of the type) to
// the value, or records the change when the element cannot be written now
// (with a warning when warn is set); side mode: the forward attribute whose
// side the change concerns, or kNoSideMode. ok: written or recorded.
void SETMAC(int32_t back, StructureRef value, StructureRef element, int32_t& type, int32_t side_mode, bool warn,
            bool& ok);
// Records the change of the element's single reference attribute to the
// value, side mode as for SETMAC; false without the work file.
bool record_reference_change(StructureRef element, StructureRef value, int32_t attribute, int32_t side_mode);
// Record deferred changes of a real and of a real array of the element.
void MPUTR(StructureRef element, StructureRef value, int32_t attribute, float real);
void MPUTRA(StructureRef element, StructureRef value, int32_t attribute, std::span<const float> reals,
            int32_t count);
// Records a member of the type that could not be made below the owner for
// the section: its direction (three reals) and the section's side it
// serves (STAR or END).
void record_member_creation(StructureRef owner, StructureRef section, int32_t type,
                            std::span<const float, 3> direction, int32_t side);
// Clears the structural references of the current element (of the type),
// which is about to be deleted; a vertex is unlinked instead.
void UNHICH(StructureRef element, int32_t type);

// Before a reference-array put on the element: an entry that leaves the
// array takes its back reference with it and one that arrives gains one;
// entries that stay, wherever they move, keep theirs. The present array is
// read up to the attribute's declared size.
void repair_array_back_references(StructureRef element, int32_t type, int32_t attribute,
                                  std::span<const int32_t> references, int32_t count);
// Before the element's deletion: UNHICH on every element below it, members
// first, and then on the element itself.
void unhook_hierarchy(StructureRef element);

}  // namespace krv
