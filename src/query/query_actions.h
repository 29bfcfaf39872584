#pragma once
// The QUERY command's actions, called by the dispatcher with the step of the
// command graph reached.
// Implemented in queryact/.
#include <cstdint>

namespace krv {

// The frame: 1 (and any step not listed) starts the answer, 2 writes it to the
// request channel, 3 starts a nested answer, 4 writes to the report channel;
// 2 and 4 put the database back on the current element.
void QUERY(int32_t& step);
// The queries about a named element (1), the elements of the last selection
// (2) and the saved element (3 prints it, 4 and 5 save it).
void QUERYX(int32_t& step);
// Start (any step but 2) and end (2) of output through the query buffer for
// the commands of other parts of the module.
void QGCAL(int32_t& step);
// The attribute queries: 1 every attribute, 2 the value alone of the
// attribute named by the word token, 3 the rule of an attribute, 4 every
// rule.
void QATTS(int32_t& step);
// Any step but 1: the value of the command's expression.
void QMUVO(int32_t& step);
// The definition of the user-defined attribute of the current token.
void QDEF(int32_t& step);
// The claim lists: 1 to 6 choose the list (others', the user's own, the
// extract's, the extract's held by others, the extract's free ones, the
// controlled ones) for every database of the MDB, 8 names one database, 7
// lists it.
void QCLM(int32_t& step);

// The draw list: 1 the number of drawn elements, 2 every drawn element with
// its settings, 3 their names, 4 the element of the identification, 5 whether
// it or an ancestor is drawn, 6 and 7 that entry's colour and translucency.
void QDRA(int32_t& step);
// The clip box: 1 to 3 its sides, 4 its orientation, 5 its centre, 6 the
// centre along the view's axis, 7 whether clipping is on.
void QCLIP(int32_t& step);
// The mass properties of the current element: 1, 2 and 5 choose the
// geometry and tolerance, 3 the frame element, 4 computes and prints them.
void QMASS(int32_t& step);
// The specification selection path of a component.
void QSELE(int32_t& step);
// The construction aids: the selected number, the aids of each kind, the
// next free numbers and the aids' translucency.
void QAIDS(int32_t& step);

}  // namespace krv
