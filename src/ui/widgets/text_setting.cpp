#include "ui/widgets/text_setting.h"

#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "ui/ui_util.h"

namespace asteron {

DESCRIBE(TextSetting) {
    OPTIONAL_FIELDS(text);
    PROPERTIES(id);
}

// A "\n" of the table is a line break here, as it is wherever a table text is shown whole.
void TextSetting::OnEnable() {
    if (!id.empty() && text) {
        UIUtil::SetText(text, ToText(id, /*isMulLine=*/true));
    }
}

}  // namespace asteron
