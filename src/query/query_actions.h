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

// The query in the old session of the comparison: 1 (and any step but 2)
// goes to the current element there, 2 comes back.
void QOLD(int32_t& step);
// The system: 1 the database marker, 2 the units, 3 the prompt, 4 the
// navigation direction, 5 a command line n back, 6 the latest one.
void QSYST(int32_t& step);
// The working grid: 2 its origin, any other step its spacing.
void QCNTR(int32_t& step);
// Whether an element exists (1 by name, 2 by reference), is of the type
// given (3) and writable (4, 5); 6 answers, 7 keeps the current element.
void QEXST(int32_t& step);
// The sessions: 1 the current one, 2 the last n, 3 down to session n, 4 the
// one in force at the command's date.
void QSESSN(int32_t& step);
// The undo marks: 2 whether there are any, any other step each of them.
void QMARK(int32_t& step);
// The comparison point: 1 and 2 choose the session or the extract, 3 of the
// database named, 4 its stamp, 5 its date.
void QCMDAT(int32_t& step);
void QDEV(int32_t& step);
void QBFLFT(int32_t& step);
// The project's fonts, on the terminal line: 1 finds them, 2 puts the
// current element back, 3 lists every font (5) or font n (6), 4 the font
// start-up's text.
void QFON(int32_t& step);
// The project: 1 to 4 its texts, 5 its code, 6 the language edition, 7 the
// single-byte character set.
void QPROJ(int32_t& step);
// A directory's entries: 1, 4, 5 the form, 6 to 8 the kind, 2 counted, 3
// listed.
void QDREC(int32_t& step);
void QACT(int32_t& step);
// The banners: 1 and 4 the first text, 2 the product, 3 the components'
// versions, 6 and 7 the second and third texts.
void QBANN(int32_t& step);
// Files, system and environment (steps as the command graph names them).
void QMISC(int32_t& step);
// Memory-area usage: 1 every area, 2 area n, 3 element n.
void COMDBG(int32_t& step);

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
