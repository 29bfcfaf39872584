#pragma once
// The end of the module: its work saved or quit and the MDB closed, then the
// program ended or the switch to another module.
// Implemented in krvmain/module_switch.cpp.
#include <cstdint>

namespace krv {

// Ends the module. Logicals (finish, save, forced) test their lowest bit; a
// negative module is that module's code with the switch flag set. With save
// the MDB's work is saved (quit when that fails), otherwise quit; the MDB is
// closed and the finish plug asked (the forced end asks the forced one,
// which cannot veto); unless it vetoes, finish ends the program (MVFIN) and
// otherwise the switch starts the module (MUVO). (1, 300) with no module to
// end, (42, 77) with no database left for the session to switch with.
void MVTERM(int32_t finish, int32_t save, int32_t forced, int32_t module);
// Reads the waiting messages and deletes batch copies, then ends through the
// fatal exit with "OK", which finishes the project so that the session's slot
// becomes unused (it returns only in the exit routine's no-exit mode).
void MVFIN();

}  // namespace krv
