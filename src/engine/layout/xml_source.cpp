/*
 * Reads a layout's XML into a tree of `XmlElement`s that know their lines. `Reader` notes the line
 * ends, has pugixml parse the text and copies the result; `XmlElement::Load` keeps the trees by
 * path. Errors leave through `LayoutPlace::Fail`, which puts file and line in front.
 */
#include "engine/layout/xml_source.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "base/files.h"
#include "engine/layout/prefab.h"

namespace asteron {
namespace {

class Reader {
public:
    explicit Reader(std::string_view path) : path(path), text(Files::Read(LayoutFile::Locate(path).value())) {
        // Has to happen before parsing, which writes into the text and may overwrite line breaks.
        for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) {
            lineEnds.push_back(static_cast<ptrdiff_t>(end));
        }
    }

    XmlElement Read() {
        pugi::xml_document document;
        // Parsed in place, so that a name's address tells its line.
        if (const auto result = document.load_buffer_inplace(text.data(), text.size()); !result) {
            PlaceAt(result.offset).Fail(result.description());
        }
        return Convert(document.document_element());
    }

private:
    LayoutPlace PlaceAt(ptrdiff_t offset) const {
        return {path, static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
    }

    XmlElement Convert(pugi::xml_node node) const {
        XmlElement element{node.name(), PlaceAt(node.offset_debug())};
        // By default pugixml drops comments, declarations and blank text, so what else arrives
        // here is real text.
        if (node.type() != pugi::node_element) {
            element.place.Fail("text between elements; use an attribute");
        }
        for (const pugi::xml_attribute attribute : node.attributes()) {
            element.attributes.push_back(
                {attribute.name(), attribute.value(), PlaceAt(attribute.name() - text.data())});
        }
        for (const pugi::xml_node child : node.children()) {
            element.children.push_back(Convert(child));
        }
        return element;
    }

    std::string_view path;
    std::string text;
    std::vector<ptrdiff_t> lineEnds;
};

}  // namespace

void LayoutPlace::Fail(std::string_view reason) const {
    throw LayoutError(fmt::format("content/{}.xml:{}: {}", file, line, reason));
}

const XmlElement& XmlElement::Load(std::string_view path) {
    static auto& files = *new std::map<std::string, XmlElement, std::less<>>;
    auto& [lastingPath, element] = *files.try_emplace(std::string(path)).first;
    // An empty tag marks an entry not read yet, or one whose reading threw; that one is read
    // again.
    if (element.tag.empty()) {
        element = Reader(lastingPath).Read();
    }
    return element;
}

// An attribute written as "" gives the same answer as an absent one.
std::string_view XmlElement::Get(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &LayoutAttribute::name);
    return found != attributes.end() ? found->value : std::string_view();
}

}  // namespace asteron
