#include "ui/widgets/text_setting.h"

#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "ui/ui_util.h"

namespace asteron {

DESCRIBE(TextSetting) {
    OPTIONAL_FIELDS(text);
    PROPERTIES(id);
}

void TextSetting::OnEnable() {
    if (!id.empty()) {
        UIUtil::SetText(text ? text : GetComponent<Text>(), ToText(id, /*isMulLine=*/true));
    }
}

}  // namespace asteron
