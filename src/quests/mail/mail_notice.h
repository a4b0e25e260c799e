#pragma once

#include "ui/notices/base_notice.h"

namespace asteron {

/// The dot of the mail button. It asks the server once; from then on the closing mailbox tells it.
class MailNotice : public ComputedNotice {
public:
    /// Sets the flag, and redraws this dot and the menu's.
    static void SetMailWaiting(bool isWaiting);

    void Refresh() override;
};

}  // namespace asteron
