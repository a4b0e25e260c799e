#include "engine/layout/prefab.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "base/paths.h"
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
    static auto& loaded = *new std::map<std::string, Blueprint, std::less<>>;
    if (const auto known = loaded.find(path); known != loaded.end()) {
        return Prefab(known->second);
    }
    if (!LayoutFile::Exists(path)) {
        return {};
    }
    return Prefab(loaded.emplace(path, Blueprint::Compile(LayoutFile::Expand(path))).first->second);
}

std::vector<std::string> Prefab::List(std::string_view folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(Paths::Content() / folder, missingFolder)) {
        const std::string path = entry.path().lexically_relative(Paths::Content()).replace_extension().string();
        if (entry.path().extension() == ".xml" && LayoutFile::StandsAlone(path)) {
            paths.push_back(path);
        }
    }
    std::ranges::sort(paths);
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
