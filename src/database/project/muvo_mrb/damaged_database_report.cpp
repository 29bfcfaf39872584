// The damage of an administration database told by name: the kernel's own
// report of a damaged page or record says what failed, not in which
// database, and the system and communication databases are read by every
// login before any model is.
#include <string>

#include "database/project/files/db_db.h"
#include "database/project/muvo_mrb/kernel_callbacks.h"
#include "runtime/console/console.h"
#include "runtime/messages/mr_message.h"

namespace krv {
namespace {

constexpr int32_t kFirstAdministrationDatabase = 8188;
constexpr int32_t kLastAdministrationDatabase = 8191;
constexpr int kDamageModule = 43;
constexpr int kDamagedDatabase = 475;

}  // namespace

void DBDAMG(int32_t dbno) {
    // Ordinary databases are named through the kernel, which is in the
    // middle of its check here: only the administration databases, whose
    // names are fixed, are named.
    if (dbno < kFirstAdministrationDatabase || dbno > kLastAdministrationDatabase) return;
    bool& told = kernel_callback_state().damage_told[static_cast<std::size_t>(dbno - kFirstAdministrationDatabase)];
    const DB_DB* database = DB_DB::findDB(dbno);
    if (told || database == nullptr) return;
    told = true;
    MR_Message damaged(kDamageModule, kDamagedDatabase);
    damaged.Name(1, database->printName());
    console_output_line("(" + std::to_string(kDamageModule) + "," + std::to_string(kDamagedDatabase) + ") " +
                        damaged.Format());
}

}  // namespace krv
