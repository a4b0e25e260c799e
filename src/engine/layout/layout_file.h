#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace asteron {

/// Where something in a layout was written.
struct LayoutPlace {
    [[noreturn]] void Fail(std::string_view reason) const;

    std::string_view file;
    int line = 0;

    /// Tells one inclusion of a file from every other, so that a name finds its own file's component first.
    int inclusion = 0;
};

struct LayoutAttribute {
    std::string name;
    std::string value;
    LayoutPlace place;
};

/// One element of a layout, with its widgets, parameters, repeats and styles already worked in.
struct LayoutElement {
    const LayoutAttribute* Find(std::string_view attribute) const;

    LayoutPlace place;

    /// Each holds one class name, or one field name, as its value.
    std::vector<LayoutAttribute> components;
    std::vector<LayoutAttribute> bindings;

    std::vector<LayoutAttribute> attributes;
    std::vector<LayoutElement> children;

    /// The inclusion whose user's children go here, or 0.
    int slotOf = 0;
};

/// Reads the XML files of content/.
namespace LayoutFile {

/// Layouts that content/ lacks are looked for here too; tests keep theirs apart this way.
void AddFolder(std::filesystem::path folder);

/// The file of a layout, or none.
std::optional<std::filesystem::path> Locate(std::string_view path);
bool Exists(std::string_view path);

/// The paths of all layouts below a folder, in every folder of layouts, sorted and each once.
std::vector<std::string> List(std::string_view folder = {});

/// False for style sheets, for animations and for widgets that only work inside another layout.
bool StandsAlone(std::string_view path);

LayoutElement Expand(std::string_view path);

std::optional<Color> FindColor(std::string_view name);

}  // namespace LayoutFile
}  // namespace asteron
