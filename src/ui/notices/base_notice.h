#pragma once

#include <memory>
#include <span>
#include <string>

#include "ui/notices/ntype.h"

namespace asteron {

/// The rule of one red dot. Its verdict lives in the stored settings, for each player, so it survives a restart.
class BaseNotice : public std::enable_shared_from_this<BaseNotice> {
public:
    virtual ~BaseNotice() = default;

    virtual void Init(NType kind) { nType = kind; }

    /// Decides anew whether the dot is lit.
    virtual void Refresh() {}

    /// The player has looked at what the dot pointed to.
    virtual void Check() {}

    /// Whether the dot is lit.
    bool IsValid() const { return RawValid() == 1; }
    void SetValid(bool isLit) { SetRawValid(isLit ? 1 : 0); }
    int RawValid() const;
    void SetRawValid(int flag);

    /// A JSON array that the rule may keep beside its flag.
    std::string Value() const;
    void SetValue(const std::string& text);

    std::string Key() const;
    std::string ValidKey() const;

    NType nType = NType::None;

    /// Set by a rule that asks the server only once; a forced refresh clears it.
    bool isInit = false;
};

/// A rule whose dot goes out when the player looks, until the next refresh finds its reason again.
class ComputedNotice : public BaseNotice {
public:
    void Check() override;

protected:
    /// Whether a rule of one of these kinds is lit, by its stored flag.
    static bool IsAnyLit(std::span<const NType> members);

    /// The same after each has decided anew.
    static bool RefreshMembers(std::span<const NType> members);
};

/// A rule that remembers the items obtained since the player last looked, as a JSON array of ids.
class NewItemNotice : public ComputedNotice {
public:
    std::string NewValue() const;
    void SetNewValue(const std::string& text);
    void AddNewItem(const std::string& id);
};

}  // namespace asteron
