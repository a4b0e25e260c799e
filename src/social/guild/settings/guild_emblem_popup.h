#pragma once

#include <functional>
#include <string>

#include "social/guild/row_list.h"
#include "ui/popups/base_popup.h"

namespace asteron {

/// Chooses one of all guild emblems.
class GuildEmblemPopup : public BasePopup {
    COMPONENT(GuildEmblemPopup, BasePopup);

public:
    static Ref<GuildEmblemPopup> Open(const std::string& emblemTID);

    void Init(const std::string& emblemTID) override;
    using BasePopup::Init;
    void Refresh() { SetItems(); }

    /// Only the OK button hands the choice over.
    std::function<void(const std::string& emblemTID)> onOK;

private:
    void SetItems();
    void OnSelect(const std::string& emblemTID);
    void OnOKClick();

    Prefab goPrefab;
    Ref<Node> goRoot;

    Guild::RowList emblemItemUIs;
    std::string selectEmblemTID;
};

}  // namespace asteron
