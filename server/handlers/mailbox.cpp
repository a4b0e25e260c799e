// The mailbox. Other features fill it with `SendMail`.

#include "base/enum_names.h"
#include "core/schema/rows/quests.h"
#include "server/feature.h"
#include "server/shared/items.h"
#include "server/shared/mail.h"

namespace asteron::server {
namespace {

// Lists the account's mails, pays them out singly or all at once, and puts two into the box of a
// new account. Time left is worked out from the clock on every request, and expired rows are
// removed when the box is listed or emptied. Both ways of receiving end in Collect, which removes
// the row and grants its item.
constexpr int kWelcomeDia = 300;
constexpr int kWelcomePotions = 30;

// The stored remain_seconds is the full span from start_dateTime and is not counted down here. A
// mail with 600 seconds that began 200.9 seconds ago has 400 left, as the cast drops the fraction.
// Zero or less means expired.
int SecondsLeft(const Context& context, const PlayerMailData& mail) {
    return mail.remain_seconds - static_cast<int>((context.now - mail.start_dateTime).TotalSeconds());
}

/// Throws the expired mail away.
std::vector<Row<PlayerMailData>> WaitingMail(Context& context) {
    for (const auto& mail : context.rows.All<PlayerMailData>()) {
        if (SecondsLeft(context, *mail) <= 0) {
            context.rows.Remove<PlayerMailData>(mail->id);
        }
    }
    // Read a second time, so that the rows removed above are left out.
    return context.rows.All<PlayerMailData>();
}

Json GetMailBox(Context& context) {
    Json mails = Json::Array();
    for (const auto& mail : WaitingMail(context)) {
        // The client gets the seconds left at this moment under remain_seconds, not the stored
        // span.
        mails.Add(Json::Object({
            {"id", mail->id},
            {"mail_type", mail->mail_type},
            {"mail_desc", mail->mail_desc},
            {"item_type", mail->item_type},
            {"item_value", mail->item_value},
            {"item_amount", mail->item_amount.ToString()},
            {"send_dateTime", mail->send_dateTime},
            {"start_datetime", mail->start_dateTime},
            {"remain_seconds", SecondsLeft(context, *mail)},
        }));
    }
    return Json::Object({{"playermails", mails}});
}

// Removing the row is what makes a mail pay once: a later ReceiveOne with the same id finds
// nothing. The mail is still read after the removal, so the handle has to keep its data alive
// until the grant.
Drops Collect(Context& context, const Row<PlayerMailData>& mail) {
    context.rows.Remove<PlayerMailData>(mail->id);
    return Grant(context, ParseEnum<E::ItemType>(mail->item_type), mail->item_value, mail->item_amount);
}

Json ReceiveOne(Context& context, const Params& prms) {
    const auto mail = Require(context.rows.Find<PlayerMailData>(prms.Text("mailid")), "ERROR_MAIL_ALEADY_RECEIVED");
    // ReceiveOne does not go through WaitingMail, so an expired mail may still have its row and
    // has to be refused here.
    Require(SecondsLeft(context, *mail) > 0, "ERROR_MAIL_RECEIVED_INVALID_DATE");
    return Json::Object({{"reward", ToJson(Collect(context, mail))}});
}

Json ReceiveAll(Context& context) {
    Drops rewards;
    // WaitingMail has already dropped the expired mails, so no check is needed for each one. An
    // empty box answers with an empty reward.
    for (const auto& mail : WaitingMail(context)) {
        rewards += Collect(context, mail);
    }
    return Json::Object({{"reward", ToJson(rewards)}});
}

void Welcome(Context& context) {
    SendMail(context, "mail_welcome", {E::ItemType::currency, "dia", kWelcomeDia});
    SendMail(context, "mail_first_aid", {E::ItemType::currency, "potion_heal", kWelcomePotions});
}

const Feature kMailbox = Feature()
                             .Action("get_player_mail_box", GetMailBox)
                             .Action("receive_mail_reward", ReceiveOne)
                             .Action("receive_mail_box", ReceiveAll)
                             .On(Hooks::newAccount, Welcome);

}  // namespace
}  // namespace asteron::server
