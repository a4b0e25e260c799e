/*
 * Stores a mail as a row of the receiver's own account, dated by the receiver's clock and titled
 * by a text id; the item is only described there and adds to no stock yet.
 */
#include "server/shared/mail.h"

#include "base/enum_names.h"
#include "core/schema/rows/quests.h"

namespace asteron::server {

void SendMail(Context& receiver, std::string_view titleTextId, const S::ItemStruct& item, TimeSpan lifetime) {
    receiver.rows.Put(PlayerMailData{
        .id = receiver.NewId(),
        .mail_type = "reward",
        .mail_desc = std::string(titleTextId),
        .item_type = EnumName(item.item_type),
        .item_value = item.item_value,
        .item_amount = item.item_amount,
        .send_dateTime = receiver.now,
        .start_dateTime = receiver.now,
        .remain_seconds = static_cast<int>(lifetime.TotalSeconds()),
    });
}

}  // namespace asteron::server
