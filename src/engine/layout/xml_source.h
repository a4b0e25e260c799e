#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/layout_file.h"

namespace asteron {

/// An XML element as it is written, with the line of each attribute.
struct XmlElement {
    /// The top element of content/<path>.xml, read once for the process.
    static const XmlElement& Load(std::string_view path);

    /// Empty when the attribute is absent.
    std::string_view Get(std::string_view attribute) const;

    std::string tag;
    LayoutPlace place;
    std::vector<LayoutAttribute> attributes;
    std::vector<XmlElement> children;
};

}  // namespace asteron
