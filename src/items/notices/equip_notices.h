#pragma once

#include <string>

#include "core/rules/display_texts.h"
#include "ui/notices/base_notice.h"

namespace asteron {

class EquipInfo;

/// The dot of one part, or of one hero's exclusive equipment. New items light it until the player has looked; a stack
/// that buys a draw, or a possible upgrade, keeps it lit.
class EquipNotice : public NewItemNotice {
public:
    /// The rule of the part of that name, or null.
    static std::shared_ptr<EquipNotice> OfPart(const std::string& part);
    /// Whether the player has not yet seen this piece.
    static bool IsNew(const EquipInfo& item);

    void Refresh() override;
    void Check() override;

    /// A second stored list of ids, which lights the dot like the new ones.
    std::string UpValue() const;
    void SetUpValue(const std::string& text);

    /// The part of a kind, else `END`; and its hero prefix, else empty.
    static Equip::PartsType SwitchEnum(NType kind);
    static std::string SwitchEnumToString(NType kind);
    bool IsCharEquipNoti() const { return !SwitchEnumToString(nType).empty(); }

private:
    bool HasSomethingToDo() const;
};

}  // namespace asteron
