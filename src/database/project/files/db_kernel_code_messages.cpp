/*
 * Translates a kernel error code into a message by looking it up in one of four fixed tables
 * chosen by the caller. The choice matters because one code can stand for different messages: 10
 * gives 43/419 in the general table, 43/404 in the error list and 2/631 for a claim. A code
 * missing from the chosen table is not searched for in the others but becomes a catch-all message
 * carrying the code.
 */
#include "database/project/files/db_kernel_code_messages.h"

#include <map>
#include <utility>

namespace {

using MessageId = std::pair<int, int>;  // module, number
using CodeTable = std::map<int32_t, MessageId>;

struct KernelCodeTables {
    CodeTable general{{10, {43, 419}},  {522, {43, 387}}, {562, {43, 361}}, {574, {43, 373}},
                      {598, {43, 403}}, {613, {43, 430}}, {618, {43, 427}}, {631, {43, 431}}};
    CodeTable errorList{{10, {43, 404}},  {558, {43, 392}}, {560, {43, 393}}, {561, {43, 364}},
                        {562, {43, 361}}, {571, {43, 402}}, {573, {43, 401}}, {582, {43, 377}},
                        {585, {43, 378}}, {586, {43, 379}}, {598, {43, 403}}, {610, {43, 380}}};
    CodeTable claim{{10, {2, 631}},   {557, {2, 623}},  {558, {2, 614}},
                    {573, {43, 401}}, {598, {43, 403}}, {599, {2, 633}}};
    // Differs from the claim table only at 557, which gives 2/637 here and 2/623 there; a change
    // to a shared code belongs in both.
    CodeTable extractClaim{{10, {2, 631}},   {557, {2, 637}},  {558, {2, 614}},
                           {573, {43, 401}}, {598, {43, 403}}, {599, {2, 633}}};

    const CodeTable& of(DB_KernelCodeTable table) const {
        switch (table) {
            case DB_KernelCodeTable::general: return general;
            case DB_KernelCodeTable::errorList: return errorList;
            case DB_KernelCodeTable::claim: return claim;
            case DB_KernelCodeTable::extractClaim: return extractClaim;
        }
        // Reached only by a value outside the enumerators.
        return general;
    }
};

// Built on the first translation and never changed afterwards.
const KernelCodeTables& kernel_code_tables() {
    static const KernelCodeTables tables;
    return tables;
}

}  // namespace

MR_Message db_kernel_code_message(DB_KernelCodeTable table, int32_t code) {
    const CodeTable& known = kernel_code_tables().of(table);
    if (const auto found = known.find(code); found != known.end()) {
        return MR_Message(found->second.first, found->second.second);
    }
    MR_Message unknown(43, table == DB_KernelCodeTable::general ? 365 : 362);
    unknown.Int(1, code);
    return unknown;
}
