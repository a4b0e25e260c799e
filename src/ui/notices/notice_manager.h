#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "ui/notices/base_notice.h"

namespace asteron {

class NoticeUI;

/// The red dots of a scene: a rule for each kind, and the widgets that show them. In a scene without one, the static
/// operations do nothing.
class NoticeManager : public Component {
    COMPONENT(NoticeManager, Component);

public:
    static inline Ref<NoticeManager> instance;

    /// Names the rule class of some kinds, from the feature's own source file:
    ///
    ///     const bool kIsRegistered = NoticeManager::Register<MailNotice>({NType::Mail_});
    template <class Rule>
    static bool Register(std::initializer_list<NType> kinds) {
        return RegisterFactory(kinds, []() -> std::shared_ptr<BaseNotice> { return std::make_shared<Rule>(); });
    }

    /// Every rule decides anew, then every widget redraws.
    static void Refresh();

    /// The same for one kind. Forcing makes a rule that has asked the server ask again.
    static void Refresh(NType nType, bool isForced = false);
    static void RefreshMission();

    /// The first widget of that kind redraws from the stored flag.
    static void RefreshUI(NType nType);

    /// Null when the kind has no rule.
    static std::shared_ptr<BaseNotice> GetNoti(NType nType);
    static bool IsLit(NType nType);

    static Ref<NoticeUI> GetNotiUI(NType nType);
    static void AddNoticeUI(const Ref<NoticeUI>& noticeUI);
    static void RemoveNoticeUI(const Ref<NoticeUI>& noticeUI);

    /// Mark an item as newly obtained: by its table id, or a hero's own equipment by its key.
    static void UpdateEquipNoti(std::string_view equipTID);
    static void UpdateRelicNoti(std::string_view relicTID);
    static void UpdateCharEquipNoti(std::string_view key);

    /// The kind of a hero's own equipment, from a controller name such as "RiZuru_".
    static NType CharEquipKind(const std::string& controllerName);

    /// Adds the equipment rules, which need the equipment manager's lists.
    void InitForEquipContents();

private:
    using Factory = std::shared_ptr<BaseNotice> (*)();

    static bool RegisterFactory(std::initializer_list<NType> kinds, Factory create);

    void OnEnable() override;
    void OnDestroy() override;
    void AddRules(std::span<const NType> kinds);
    std::vector<Ref<NoticeUI>> LiveWidgets();

    std::vector<std::shared_ptr<BaseNotice>> noticeList;
    std::vector<Ref<NoticeUI>> noticeUIList;
};

}  // namespace asteron
