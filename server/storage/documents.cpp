/*
 * Loads each document once, keeps it as a typed value behind a `void` pointer, and on `Save`
 * writes those whose JSON text differs from the last one stored.
 */
#include "server/storage/documents.h"

#include <stdexcept>

#include "server/storage/database.h"

namespace asteron::server {

void* Documents::Open(std::string_view key, const Codec& codec) {
    auto found = opened.find(key);
    if (found == opened.end()) {
        const std::optional<std::string> text = database.Read(owner, key);
        const Json json = text ? Json::Parse(*text) : Json();
        found = opened.emplace(key, Document{&codec, codec.read(text ? &json : nullptr), text.value_or("")}).first;
    }
    // `Get` casts the pointer unchecked, so a key must keep the type that it was first opened
    // with.
    if (found->second.codec->type != codec.type) {
        throw std::logic_error(fmt::format("the state \"{}\" is used with two types", key));
    }
    return found->second.value.get();
}

void Documents::Save() {
    for (auto& [key, document] : opened) {
        std::string text = document.codec->write(document.value.get()).Dump();
        if (text != document.savedText) {
            database.Write(owner, key, text);
            // Updated only after the write, so a write that throws leaves the document still due.
            document.savedText = std::move(text);
        }
    }
}

}  // namespace asteron::server
