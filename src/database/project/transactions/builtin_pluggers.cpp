// The registries of the object layer take the built-in pluggers, in this
// order, when each is first used.
#include "database/dictionary/attribute_definitions.h"
#include "database/objects/db_att_plugs.h"
#include "database/project/transactions/transaction_pluggers.h"

namespace {

void register_strings(DB_StringAttPlugs& plugs) {
    static DB_PseudoTRMODU module;
    static DB_PseudoTRONUM operation;
    static DB_PseudoTRCNUM command;
    static DB_PseudoINCSTA incoming;
    static DB_PseudoOUTSTAT outgoing;
    static DB_PseudoOPSTAT operationState;
    static DB_PseudoTRTYPE recordType;
    static DB_PseudoTSTATE summary;
    plugs.add(ATT_TRMODU, &module);
    plugs.add(ATT_TRONUM, &operation);
    plugs.add(ATT_TRCNUM, &command);
    plugs.add(ATT_INCSTA, &incoming);
    plugs.add(ATT_OUTSTA, &outgoing);
    plugs.add(ATT_OPSTAT, &operationState);
    plugs.add(ATT_TRTYPE, &recordType);
    plugs.add(ATT_TSTATE, &summary);
}

void register_lists(DB_ElementListAttPlugs& plugs) {
    static DB_PseudoCONNCH connections;
    static DB_PseudoAREAS areas;
    static DB_PseudoExactlyAREAS exactAreas;
    plugs.add(ATT_CONNCH, &connections);
    plugs.add(ATT_GTAREA, &areas);
    plugs.add(ATT_GTEXAR, &exactAreas);
}

const bool kBuiltinPluggersInstalled = [] {
    DB_AttPlugBuiltins::install(DB_AttPlugBuiltins{&register_strings, &register_lists});
    return true;
}();

}  // namespace
