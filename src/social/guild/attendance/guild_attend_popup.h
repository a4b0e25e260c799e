#pragma once

#include <functional>
#include <vector>

#include "engine/layout/prefab.h"
#include "social/guild/model/guild_answers.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class GuildAttendItemUI;
class Text;

/// The board on which each member stamps one cell a day. It only reports the pick; the guild's screen sends it.
class GuildAttendPopup : public BasePopup {
    COMPONENT(GuildAttendPopup, BasePopup);

public:
    static Ref<GuildAttendPopup> Open(const Row<Guild::DataManager>& dataManager);
    /// The open board, or none.
    static Ref<GuildAttendPopup> Get();

    using BasePopup::Init;
    /// Also redraws it after an answer.
    void Init(const Row<Guild::DataManager>& data);
    void Refresh() { SetItems(); }

    /// Cells count from 0; one that the board lacks is ignored.
    void OnActLottoEffect(int lotto_index);
    void OnActNormalEffect(int lotto_index);

    std::function<void(int lotto_index)> onAttend;

private:
    void SetLottoUser();
    void SetItems();
    void OnAttend(int lotto_index);
    Ref<GuildAttendItemUI> Cell(int lotto_index) const;

    Ref<Text> label_LottoUserName;
    Prefab goPrefab;
    Ref<Node> goRoot;

    Row<Guild::DataManager> dataManager;
    std::vector<Ref<GuildAttendItemUI>> lstItemUIs;
};

}  // namespace asteron
