/*
 * Keeps two JSON objects behind one mutex: the defaults with the loaded files laid over them, and
 * a working copy that the current run may change. Readers get copies from the working one. Loading
 * a file writes to both, while setting a value touches only the working copy, which is rebuilt
 * from the other when the run ends.
 */
#include "base/config.h"

#include <mutex>
#include <stdexcept>

#include <fmt/core.h>

#include "base/files.h"
#include "base/json.h"
#include "base/paths.h"
#include "base/runs.h"

namespace asteron::Config {
namespace {

constexpr std::string_view kDefaultsFile = "config.json";
constexpr std::string_view kPathSuffix = "_file";

// Not recursive: the helpers that return references expect the caller to hold it, and the public
// functions take it once.
std::mutex mutex;

/// As a person who writes the file would say it.
std::string_view TypeOf(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Null:
            return "null";
        case Json::Kind::Bool:
            return "true or false";
        case Json::Kind::Integer:
        case Json::Kind::Real:
            return "a number";
        case Json::Kind::String:
            return "a text";
        case Json::Kind::Array:
            return "a list";
        case Json::Kind::Object:
            return "an object";
    }
    return "";
}

/// The defaults with the files laid over them: what every run starts from.
Json& Loaded() {
    static Json loaded = Files::ReadJson(Paths::Content() / kDefaultsFile);
    return loaded;
}

/// Those with the changes of this run.
Json& Settings() {
    static Json settings = Loaded();
    // The static makes the registration happen once, on the first call, however many runs follow.
    [[maybe_unused]] static const bool forgetsAtRunEnd = (Runs::AtEnd([] {
                                                              const std::scoped_lock lock(mutex);
                                                              settings = Loaded();
                                                          }),
                                                          true);
    return settings;
}

Json& Setting(std::string_view name) {
    if (!Settings().Contains(name)) {
        throw std::out_of_range(fmt::format("there is no setting \"{}\"", name));
    }
    return Settings()[name];
}

// The copy is made while the lock is held, so the caller never keeps a reference that another
// thread could change.
Json Copy(std::string_view name) {
    const std::scoped_lock lock(mutex);
    return Setting(name);
}

}  // namespace

void Load(const std::filesystem::path& file) {
    const Json overrides = Files::ReadJson(file);
    if (!overrides.IsObject()) {
        throw FileError(file, "the settings must be a JSON object");
    }
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    const std::scoped_lock lock(mutex);
    for (const auto& [name, value] : overrides.Members()) {
        if (!Settings().Contains(name)) {
            throw FileError(file, fmt::format("there is no setting \"{}\"", name));
        }
        // A value of another type would read as the default's empty form: "yes" as false.
        if (TypeOf(value) != TypeOf(Loaded()[name])) {
            throw FileError(
                file, fmt::format("the setting \"{}\" takes {}, not {}", name, TypeOf(Loaded()[name]), TypeOf(value)));
        }
        // A path is tied to the folder of its file: "cert.pem" named in /etc/app/my.json becomes
        // /etc/app/cert.pem. An absolute path stays as it is, because joining with one drops the
        // left side.
        Json laid = name.ends_with(kPathSuffix) ? Json((folder / value.AsString()).string()) : value;
        // Written here too, or the value would be lost at the end of the run. The move must come
        // second, since it empties the local value.
        Loaded()[name] = laid;
        Setting(name) = std::move(laid);
    }
}

std::string Get(std::string_view name) {
    return Copy(name).AsString();
}

bool GetBool(std::string_view name) {
    return Copy(name).AsBool();
}

std::filesystem::path GetPath(std::string_view name) {
    // Joining leaves an absolute path unchanged, so paths that Load has resolved do not end up
    // under the data folder.
    return Paths::Data() / Get(name);
}

void Set(std::string_view name, std::string value) {
    const std::scoped_lock lock(mutex);
    Setting(name) = std::move(value);
}

}  // namespace asteron::Config
