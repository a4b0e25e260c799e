/*
 * Loads an SVG, reads its size and borders from the root element, and draws it at a pixel size
 * with variables filled in. The parsed document stays unchanged, so it can be drawn again with
 * other values; each Rasterize rewrites a copy into plainer SVG and passes its text to
 * Bitmap::FromSvg. In that rewriting, `use` elements must be expanded while `defs` still holds the
 * shapes they name.
 */
#include "engine/graphics/pictures/svg_file.h"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "base/strings.h"

namespace asteron {
namespace {

constexpr std::string_view kVariableStart = "var(";
/// More than this many copies can only come from a `use` that contains itself.
constexpr int kMostUses = 5000;
constexpr const char* kGradientCoordinates[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

/// The last `var(` is always an innermost one, so defaults may be variables themselves.
std::string ReplaceVariables(std::string text, const SvgVariables& variables) {
    // With --b set to blue, "var(--a, var(--b, red))" becomes "var(--a, blue)" and then, as --a is
    // not given, "blue".
    for (size_t start = text.rfind(kVariableStart); start != std::string::npos;) {
        const size_t end = text.find(')', start);
        const size_t first = start + kVariableStart.size();
        const std::string_view inside = std::string_view(text).substr(first, end - first);
        const size_t comma = inside.find(',');
        const auto given = variables.find(Trim(inside.substr(0, comma)));
        const std::string fallback(comma == std::string_view::npos ? "none" : Trim(inside.substr(comma + 1)));
        text.replace(start, end - start + 1, given != variables.end() ? given->second : fallback);
        // The search goes on left of what was put in, so a value that itself holds `var(` can't
        // keep the loop going. At 0 nothing is left, and start - 1 would wrap around and search
        // the whole text again.
        start = start == 0 ? std::string::npos : text.rfind(kVariableStart, start - 1);
    }
    return text;
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

void ConvertFractionsToPercent(pugi::xml_node gradient) {
    // These coordinates are in the drawing's own units and not fractions of the shape's box.
    if (std::string_view(gradient.attribute("gradientUnits").value()) == "userSpaceOnUse") {
        return;
    }
    for (const char* name : kGradientCoordinates) {
        pugi::xml_attribute coordinate = gradient.attribute(name);
        if (coordinate && !std::string_view(coordinate.value()).ends_with('%')) {
            // In box units 0.25 and 25% mean the same; 0.25 is written as 25.000000%.
            coordinate.set_value(fmt::format("{:f}%", coordinate.as_float() * 100).c_str());
        }
    }
}

void ResolveAttributes(pugi::xml_node node, const SvgVariables& variables) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        if (std::string_view(attribute.value()).find(kVariableStart) != std::string_view::npos) {
            attribute.set_value(ReplaceVariables(attribute.value(), variables).c_str());
        }
    }
    // Comes after the variables, so that a coordinate given by one is converted too.
    if (std::string_view(node.name()).ends_with("Gradient")) {
        ConvertFractionsToPercent(node);
    }
    for (const pugi::xml_node child : node.children()) {
        ResolveAttributes(child, variables);
    }
}

/// Turns a `use` into a group around a copy of what it names.
void ExpandUse(pugi::xml_node use, pugi::xml_node root) {
    const std::string link = use.attribute(use.attribute("href") ? "href" : "xlink:href").value();
    const pugi::xml_node shape =
        root.find_node([&](pugi::xml_node node) { return link == std::string("#") + node.attribute("id").value(); });
    if (!shape) {
        throw std::runtime_error(fmt::format("<use> names the unknown \"{}\"", link));
    }
    // Without its id, the copy can't be found in place of the original by a later `use`.
    use.append_copy(shape).remove_attribute("id");
    use.set_name("g");
    // The shift stands right of the element's own transform, so it acts on the shape first: with
    // "scale(2)" and x = 10 the shape moves by 20.
    SetAttribute(use, "transform",
                 fmt::format("{} translate({:f} {:f})", use.attribute("transform").value(),
                             use.attribute("x").as_float(), use.attribute("y").as_float()));
}

void ExpandUses(pugi::xml_node root) {
    const auto isUse = [](pugi::xml_node node) { return std::string_view(node.name()) == "use"; };
    int count = 0;
    // Searches from the top each time, as a copy may bring in further `use` elements.
    while (const pugi::xml_node use = root.find_node(isUse)) {
        if (++count > kMostUses) {
            throw std::runtime_error("A <use> contains itself");
        }
        ExpandUse(use, root);
    }
}

/// The reader would draw some of what `defs` holds, so only the gradients stay there.
void DropDefinedShapes(pugi::xml_node root) {
    for (pugi::xml_node definitions : root.children("defs")) {
        for (pugi::xml_node child = definitions.first_child(), next; child; child = next) {
            // Taken before the removal, because a removed child no longer leads to its sibling.
            next = child.next_sibling();
            if (!std::string_view(child.name()).ends_with("Gradient")) {
                definitions.remove_child(child);
            }
        }
    }
}

}  // namespace

SvgFile::SvgFile(const std::filesystem::path& file) : document(std::make_unique<pugi::xml_document>()) {
    try {
        if (const pugi::xml_parse_result result = document->load_file(file.c_str()); !result) {
            throw std::runtime_error(result.description());
        }
        ReadHeader();
    } catch (const std::runtime_error& error) {
        // Puts the file's name before parse errors and those of ReadHeader alike.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

SvgFile::~SvgFile() = default;

void SvgFile::ReadHeader() {
    const pugi::xml_node root = document->child("svg");
    const std::vector<float> box = ParseNumbers(root.attribute("viewBox").value());
    // The four numbers are x, y, width and height: "10 20 30 40" spans (10, 20) to (40, 60). With
    // any other count the box starts at zero and takes the element's width and height.
    viewBox = box.size() == 4 ? Rect{{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}}
                              : Rect{{}, {root.attribute("width").as_float(), root.attribute("height").as_float()}};
    const std::vector<float> given = ParseNumbers(root.attribute("data-size").value());
    // A single number makes a square. The view box is not changed by it.
    size = given.empty() ? viewBox.Size() : Vector2{given.front(), given.back()};
    if (viewBox.IsEmpty() || size.x <= 0 || size.y <= 0) {
        throw std::runtime_error("<svg> needs a viewBox");
    }
    // The default is "0" because Borders::Of throws when it gets no number at all.
    borders = Borders::Of(ParseNumbers(root.attribute("data-border").as_string("0")));
}

Bitmap SvgFile::Rasterize(int width, int height, const SvgVariables& variables) const {
    pugi::xml_document copy;
    const pugi::xml_node root = copy.append_copy(document->child("svg"));
    ExpandUses(root);
    DropDefinedShapes(root);
    ResolveAttributes(root, variables);
    SetAttribute(root, "width", std::to_string(width));
    SetAttribute(root, "height", std::to_string(height));
    // Written even if the file has none: the width and height that stood in for it have just been
    // replaced by the size in pixels.
    SetAttribute(root, "viewBox",
                 fmt::format("{:f} {:f} {:f} {:f}", viewBox.min.x, viewBox.min.y, viewBox.Size().x, viewBox.Size().y));
    // Lets each axis scale on its own: a 100 by 100 box drawn at 200 by 50 is stretched by 2 and
    // by 0.5.
    SetAttribute(root, "preserveAspectRatio", "none");
    std::ostringstream text;
    copy.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return Bitmap::FromSvg(text.str());
}

}  // namespace asteron
