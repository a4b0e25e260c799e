#pragma once

#include <string>
#include <string_view>

/// The stored settings of this device, kept in the data folder; main thread only. A damaged file is set aside and the
/// defaults apply; one that cannot be opened throws. A key that holds another type reads as its fallback.
namespace asteron::Prefs {

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Writes the file when something has changed, so it is cheap to call often. A failure is logged once, until a save
/// succeeds again.
void Save();

/// Throws a `FileError` for a file that is there but cannot be opened, which the defaults would replace.
void CheckReadable();

/// Forgets unsaved changes and reads the file again.
void Reload();

}  // namespace asteron::Prefs
