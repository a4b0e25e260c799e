#include "app/wiring/wiring.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/prefs.h"
#include "platform/login/member_book.h"

namespace asteron {

void Wiring::CheckSave() {
    Files::CheckWritable(Paths::Data());
    // The saved tables need no look: one that does not open costs a download, and is then written anew.
    Prefs::CheckReadable();
    MemberBook::CheckSave();
}

}  // namespace asteron
