/*
 * Lets the player choose a guild emblem from the rows of the emblem table. Init stores the current
 * emblem and builds one item for each row; a click reports the item's id to the popup, which moves
 * the selection mark. The choice stays in the popup until OK passes it to `onOK`.
 */
#include "social/guild/settings/guild_emblem_popup.h"

#include "core/schema/rows/guild.h"
#include "engine/graphics/image.h"
#include "engine/layout/describe.h"
#include "social/guild/model/guild_utility.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {

/// One emblem of the chooser.
class GuildEmblemItemUI : public Component {
    COMPONENT(GuildEmblemItemUI, Component);

public:
    void Refresh(const std::string& id, bool isSelect) {
        // Must be stored before OnSelect below, which reads it.
        emblemTID = id;
        // GetSpriteEmblem would show the table's first emblem for an unknown id, so an empty id
        // gets a blank sprite instead.
        sprite_Emblem->SetSprite(id.empty() ? Sprite() : Guild::Utility::GetSpriteEmblem(id));
        OnSelect(isSelect);
    }

    void OnSelect(bool isSelect) { sprite_Select->SetActive(isSelect && !emblemTID.empty()); }

    std::function<void(const std::string&)> onSelect;
    std::string emblemTID;

private:
    // Calls `onSelect` unchecked, so whoever creates an item must set it.
    void OnEmblemItemClick() { onSelect(emblemTID); }

    Ref<Image> sprite_Emblem;
    Ref<Node> sprite_Select;
};

DESCRIBE(GuildEmblemItemUI) {
    FIELDS(sprite_Emblem, sprite_Select);
    HANDLERS(OnEmblemItemClick);
}

DESCRIBE(GuildEmblemPopup) {
    FIELDS(goPrefab, goRoot);
    HANDLERS(OnOKClick);
}

Ref<GuildEmblemPopup> GuildEmblemPopup::Open(const std::string& emblemTID) {
    const auto popup = PopupContainer::CreatePopup<GuildEmblemPopup>();
    popup->Init(emblemTID);
    return popup;
}

void GuildEmblemPopup::Init(const std::string& emblemTID) {
    selectEmblemTID = emblemTID;
    SetItems();
}

void GuildEmblemPopup::SetItems() {
    emblemItemUIs.Reset(node, goPrefab, goRoot);
    for (const auto& emblem : AllRows<GuildEmblemData>()) {
        const auto item = emblemItemUIs.Add<GuildEmblemItemUI>();
        item->onSelect = WhileAlive(&GuildEmblemPopup::OnSelect);
        item->Refresh(emblem->id, emblem->id == selectEmblemTID);
    }
}

void GuildEmblemPopup::OnSelect(const std::string& emblemTID) {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    selectEmblemTID = emblemTID;
    // The existing items are only re-marked, not rebuilt; comparing each id also clears the
    // previous mark.
    for (const auto& item : goRoot->GetComponentsInChildren<GuildEmblemItemUI>()) {
        item->OnSelect(item->emblemTID == selectEmblemTID);
    }
}

void GuildEmblemPopup::OnOKClick() {
    // The callback is optional; the popup closes either way.
    if (onOK) {
        onOK(selectEmblemTID);
    }
    Close();
}

}  // namespace asteron
