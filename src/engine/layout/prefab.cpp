/*
 * Compiles a layout into a `Blueprint` on first use and hands out `Prefab`s that merely point at
 * it. `Find` owns the cache, `Load` turns a missing layout into an error, and building goes
 * through `Get`, which rejects an empty `Prefab`.
 */
#include "engine/layout/prefab.h"

#include <map>

#include "engine/layout/blueprint.h"
#include "engine/layout/layout_file.h"

namespace asteron {

Prefab Prefab::Load(std::string_view path) {
    const Prefab prefab = Find(path);
    if (!prefab) {
        throw LayoutError("there is no layout content/" + std::string(path) + ".xml");
    }
    return prefab;
}

Prefab Prefab::Find(std::string_view path) {
    // Never freed, and a map does not move its entries, so the pointers in `Prefab`s stay valid
    // while more layouts load.
    static auto& loaded = *new std::map<std::string, Blueprint, std::less<>>;
    if (const auto known = loaded.find(path); known != loaded.end()) {
        return Prefab(known->second);
    }
    if (!LayoutFile::Exists(path)) {
        return {};
    }
    // Compiling comes before the insertion: a layout that throws leaves no entry and is tried
    // again next time.
    return Prefab(loaded.emplace(path, Blueprint::Compile(LayoutFile::Expand(path))).first->second);
}

std::vector<std::string> Prefab::List(std::string_view folder) {
    std::vector<std::string> paths = LayoutFile::List(folder);
    std::erase_if(paths, [](const std::string& path) { return !LayoutFile::StandsAlone(path); });
    return paths;
}

const std::string& Prefab::Name() const {
    return Get().name;
}

Ref<Node> Prefab::Instantiate(const Ref<Node>& parent) const {
    return Get().Build(parent, Get().isActive);
}

Ref<Node> Prefab::InstantiateInactive(const Ref<Node>& parent) const {
    return Get().Build(parent, false);
}

const Blueprint& Prefab::Get() const {
    if (blueprint == nullptr) {
        throw std::logic_error("used a Prefab that is none");
    }
    return *blueprint;
}

}  // namespace asteron
