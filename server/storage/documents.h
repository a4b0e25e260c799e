#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "core/schema/json_convert.h"

namespace asteron::server {

class Database;

/// The documents of one owner as typed values: read at their first use, written back by `Save` when they changed.
class Documents {
public:
    Documents(Database& database, std::string owner) : database(database), owner(std::move(owner)) {}

    /// A document that was never saved is a default `T`. The reference lasts as long as this object.
    template <class T>
    T& Get(std::string_view key) {
        static const Codec codec{
            typeid(T),
            [](const Json* json) -> std::shared_ptr<void> {
                return std::make_shared<T>(json ? FromJson<T>(*json) : T{});
            },
            [](const void* value) { return ToJson(*static_cast<const T*>(value)); },
        };
        return *static_cast<T*>(Open(key, codec));
    }

    void Save();

private:
    struct Codec {
        std::type_index type;
        std::shared_ptr<void> (*read)(const Json* json);
        Json (*write)(const void* value);
    };

    struct Document {
        const Codec* codec;
        std::shared_ptr<void> value;
        std::string savedText;
    };

    void* Open(std::string_view key, const Codec& codec);

    Database& database;
    std::string owner;
    std::map<std::string, Document, std::less<>> opened;
};

}  // namespace asteron::server
