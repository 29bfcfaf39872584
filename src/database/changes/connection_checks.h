#pragma once
// The check of the connections of structural and piping elements: an
// element refers to a partner through a connection attribute of the pair
// table (connection_table.h), and the partner must refer back through one of
// the back attributes the table allows for the pair of types. CKCONN (in
// element_history.h) checks an element or a tree; these are its steps.
// Messages are of module 2; a message list element (two words, null for
// none) collects the text of each inconsistency found.
// Implemented in dbgenlib/connection_checks.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Checks one element's connections, counting the inconsistencies; with
// repair each is mended where the two sides tell which one is right.
// null_when_undecided nulls the element's reference where several back
// attributes could be meant.
void CKCONE(std::span<const int32_t, 2> element, bool print, bool repair, bool null_when_undecided,
            std::span<const int32_t, 2> messages, int32_t& count, int32_t& status);
// The first of the back attributes of the partner that names the element:
// the attribute, its number of values (1 single) and the index (from 1);
// attribute 0 when none does. Status 1 when the partner cannot be reached.
void CKCFBP(std::span<const int32_t, 2> partner, std::span<const int32_t, 2> element,
            std::span<const int32_t> backs, int32_t count, int32_t& attribute, int32_t& size, int32_t& index,
            int32_t& status);
// Which side of a one-sided pair changed more recently: 1 the element's
// attribute, -1 the partner's back attribute, 0 neither or both alike.
void CKCASL(int32_t attribute, std::span<const int32_t, 2> element, int32_t back,
            std::span<const int32_t, 2> partner, int32_t& decision, int32_t& status);

// What records a back reference that a repair could not write (the partner
// claimed elsewhere, say) so that it is written later; installed at start-up
// by the structures' layer. Answers whether the change was recorded.
using BackReferenceRecorder = bool (*)(std::span<const int32_t, 2> partner, std::span<const int32_t, 2> value,
                                       int32_t back);
void set_back_reference_recorder(BackReferenceRecorder recorder);

}  // namespace krv
