/*
 * Stores each rule's flag and lists in the settings and holds the helpers that rules share. All
 * keys grow from Key, so changing it or an enum name orphans what is already stored.
 */
#include "ui/notices/base_notice.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/json.h"
#include "base/prefs.h"
#include "core/store/net_data_util.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

constexpr const char* kEmptyList = "[]";
constexpr const char* kNewItemsSuffix = "_new_value";

}  // namespace

int BaseNotice::RawValid() const {
    return Prefs::GetInt(ValidKey());
}

void BaseNotice::SetRawValid(int flag) {
    Prefs::SetInt(ValidKey(), flag);
}

std::string BaseNotice::Value() const {
    return Prefs::GetString(Key(), kEmptyList);
}

void BaseNotice::SetValue(const std::string& text) {
    Prefs::SetString(Key(), text);
}

std::string BaseNotice::Key() const {
    // The player id is read at each call, so the same rule follows a change of player.
    return NetDataUtil::PlayerId + "_" + EnumName(nType);
}

std::string BaseNotice::ValidKey() const {
    return Key() + "_Valid";
}

void ComputedNotice::Check() {
    // Only a flag of 1 is cleared; any other raw value stays as it is.
    if (IsValid()) {
        SetValid(false);
    }
}

bool ComputedNotice::IsAnyLit(std::span<const NType> members) {
    return std::ranges::any_of(members, &NoticeManager::IsLit);
}

bool ComputedNotice::RefreshMembers(std::span<const NType> members) {
    // All members decide before any is asked, because IsAnyLit stops at the first lit one.
    for (const NType member : members) {
        if (const auto rule = NoticeManager::GetNoti(member)) {
            rule->Refresh();
        }
    }
    return IsAnyLit(members);
}

std::string NewItemNotice::NewValue() const {
    return Prefs::GetString(ValidKey() + kNewItemsSuffix, kEmptyList);
}

void NewItemNotice::SetNewValue(const std::string& text) {
    Prefs::SetString(ValidKey() + kNewItemsSuffix, text);
}

void NewItemNotice::AddNewItem(const std::string& id) {
    // Text that does not parse is replaced by an empty value, so the list starts afresh.
    Json ids = Json::Array(Json::TryParse(NewValue()).value_or(Json()).Items());
    SetNewValue(ids.Add(id).Dump());
}

}  // namespace asteron
