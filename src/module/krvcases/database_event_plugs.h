#pragma once
// The module's notification routines, installed by DEMPGI under the plug
// numbers of the change layer: after (or just before) each model change they
// keep the draw list, the colour rules, the spatial map, the spool caches,
// the markers and the host's events in step, and set the database-changed
// flag of the draw-list record. They never refuse: kernel errors met on the
// way are cleared, and the caller's current element is kept.
// KRVCRT, KRVDLG and GTDRWL are declared in module_plugs.h.
#include <cstddef>
#include <cstdint>
#include <span>

namespace krv {

using PlugElement = std::span<const int32_t, 2>;

// Created; copied from the source; attributes copied from the source.
void VKRVCR(PlugElement element, int32_t type);
void VKRVMC(PlugElement element, int32_t type, PlugElement source);
void VKRVAC(PlugElement element, int32_t type, PlugElement source);
// The colour rules of every member below the element, after a copy.
void NWSCAN(PlugElement element);
// About to be deleted.
void VKRVDL(PlugElement element, int32_t type);
// The current element moved.
void VKRVMV(PlugElement element, int32_t type);
// About to leave its owner for the new one (VKRVI1, whose graphics part is
// SCINC2); included (VKRVIR).
void VKRVI1(PlugElement element, int32_t type, PlugElement new_owner);
void SCINC2(PlugElement element, int32_t type);
void VKRVIR(PlugElement element, int32_t type, PlugElement old_owner, int32_t old_position, int32_t old_owner_type);
// About to move in its owner's list; moved.
void VKRVR1(PlugElement element, int32_t type);
void VKRVRO(PlugElement element, int32_t type);
// Before a reference put and a reference-array put.
void VKRVPF(PlugElement element, int32_t type, int32_t attribute, PlugElement reference);
void VKRVFA(PlugElement element, int32_t type, int32_t attribute, std::span<const int32_t> references,
            int32_t count);
// After an attribute put and a name put.
void VKRVPT(PlugElement element, int32_t type, int32_t attribute);
void VKRVNA(PlugElement element, int32_t type);

// After redo and undo.
void VKRVFW();
void VKRVBK();
// Savework.
void VKRVCM();
// Back at the world.
void VKRVGW();
// Getting other users' work; nothing when already_done is true.
void VKRVGT(bool already_done);
// The MDB is being left.
void VKRVME();
// The module finishes (VKRVFI also answers status 0); nothing of the macros
// when finishing is already under way.
void VKRVFI(int32_t finishing, int32_t& status);
void VKRVFF(int32_t finishing);
// The project was opened.
void VKRVPR();

// The words of the selection's special lists: 100021 the draw list, 100022
// the clash obstruction list.
inline constexpr int32_t kDrawListWord = 100021;
inline constexpr int32_t kObstructionListWord = 100022;
inline constexpr int32_t kUnknownSpecialList = 555;
// Appends the elements of the special list at index as triples (reference,
// type) to the list element, made in the area on the first append; the
// index moves past the word.
void VKRVLV(std::span<const int32_t> selection, std::size_t& index, int32_t area, int32_t& list, int32_t& count,
            int32_t& status);
// The list's text, blank-padded into the field.
void VKRVLT(std::span<const int32_t> selection, std::size_t& index, std::span<char> text, int32_t& length,
            int32_t& status);

// Tells the spool engine of a change of the element type's attribute.
void SCSPOL(int32_t type, int32_t attribute);

}  // namespace krv
