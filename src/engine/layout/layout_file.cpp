/*
 * Expands a layout's XML into one finished tree, working in widgets, parameters, repeats and
 * styles on the way. An `Inclusion` stands for one use of one file: it reads parameter defaults
 * from the root, then builds the elements, with a nested `Inclusion` for a widget. An element
 * starts out as its widget, or empty, and is then overlaid with its own attributes, its `Set`
 * children and its other children, in that order. Slots carry the id of the inclusion that offers
 * them, so a file can tell its own from a widget's. The theme and the folder list are shared by
 * all expansions.
 */
#include "engine/layout/layout_file.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <map>

#include "base/paths.h"
#include "engine/layout/layout_value.h"
#include "engine/layout/xml_source.h"

namespace asteron {
namespace {

constexpr std::string_view kParameterPrefix = "param.";
constexpr std::string_view kStylesFolder = "styles/";
constexpr int kDeepestInclusion = 32;

using Parameters = std::map<std::string, std::string, std::less<>>;

// The order is the search order: `Locate` takes the first match, so content comes before every
// folder added later.
std::vector<std::filesystem::path>& Folders() {
    static std::vector folders{Paths::Content()};
    return folders;
}

// Styles point into the loaded sheets, so those elements must live as long as the theme does.
struct Theme {
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, const XmlElement*, std::less<>> styles;
};

void AddToTheme(Theme& theme, const XmlElement& entry) {
    const std::string name(entry.Get("name"));
    const std::optional<Color> color = Color::Parse(entry.Get("value"));
    if (entry.tag != "Style" && !(entry.tag == "Color" && color)) {
        entry.place.Fail("expected a <Style>, or a <Color> with a value");
    }
    // `emplace` leaves an existing entry alone and reports false, which exposes a duplicate even
    // across two sheets. Styles and colours have separate maps, so one of each may share a name.
    if (!(entry.tag == "Style" ? theme.styles.emplace(name, &entry).second
                               : theme.colors.emplace(name, *color).second)) {
        entry.place.Fail(name + " is defined twice");
    }
}

// Loads on first use and keeps the result, so sheets changed later go unnoticed. A missing folder
// gives an empty theme, because the iterator then starts at its end. If a sheet fails to load, the
// exception leaves the theme unset and the next call tries again.
const Theme& TheTheme() {
    static const Theme theme = [] {
        Theme loaded;
        std::error_code missingFolder;
        for (const auto& file : std::filesystem::directory_iterator(Paths::Content() / kStylesFolder, missingFolder)) {
            const XmlElement& sheet = XmlElement::Load(std::string(kStylesFolder) + file.path().stem().string());
            for (const XmlElement& entry : sheet.children) {
                AddToTheme(loaded, entry);
            }
        }
        return loaded;
    }();
    return theme;
}

/// Replaces each `$name` and `${name}`.
std::string Substitute(const LayoutAttribute& attribute, const Parameters& parameters) {
    std::string text = attribute.value;
    for (size_t mark = text.find('$'); mark != text.npos; mark = text.find('$', mark)) {
        // A `$` at the very end is fine: indexing a string at its size gives the null character.
        const bool isBraced = text[mark + 1] == '{';
        const size_t start = mark + (isBraced ? 2 : 1);
        size_t end = start;
        // A name is a letter followed by letters or digits. `$i2` therefore asks for the parameter
        // `i2`, while `${i}2` puts a 2 after the value of `i`.
        while (std::isalpha(static_cast<unsigned char>(text[end])) != 0 ||
               (end > start && std::isdigit(static_cast<unsigned char>(text[end])) != 0)) {
            ++end;
        }
        // No name follows, as in "$5", so the mark stays in the text as it is.
        if (end == start) {
            ++mark;
            continue;
        }
        const auto parameter = parameters.find(text.substr(start, end - start));
        if (parameter == parameters.end()) {
            attribute.place.Fail("unknown parameter $" + text.substr(start, end - start));
        }
        // In "${n}px" the mark is 0, `start` is 2 and `end` is 3, so 3 + 1 characters go, closing
        // brace included.
        text.replace(mark, end - mark + (isBraced ? 1 : 0), parameter->second);
        // Skips the inserted value, so a `$` inside a parameter's value is not expanded again.
        mark += parameter->second.size();
    }
    return text;
}

// Searches breadth first, beginning with `top` itself, so the match closest to the root wins. Null
// when nothing matches. The tree must not change while the queue holds pointers into it.
template <class Matches>
LayoutElement* FindNearest(LayoutElement& top, Matches matches) {
    for (std::deque<LayoutElement*> queue{&top}; !queue.empty(); queue.pop_front()) {
        if (matches(*queue.front())) {
            return queue.front();
        }
        for (LayoutElement& child : queue.front()->children) {
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Takes one step of the path per call: "row/icon" finds the nearest `row` below `top`, then the
// nearest `icon` below that. `top` is left out, so a node never matches its own name.
LayoutElement& FindNamed(LayoutElement& top, std::string_view path, const LayoutPlace& place) {
    const size_t slash = path.find('/');
    LayoutElement* found = FindNearest(top, [&](const LayoutElement& element) {
        const LayoutAttribute* name = element.Find("name");
        return &element != &top && name != nullptr && name->value == path.substr(0, slash);
    });
    if (found == nullptr) {
        place.Fail("the widget has no node named " + std::string(path));
    }
    return slash == path.npos ? *found : FindNamed(*found, path.substr(slash + 1), place);
}

// Any text but "" and "false" counts as true, even "0" and "no".
bool IsTrue(std::string_view condition) {
    return !condition.empty() && condition != "false";
}

/// Expands one inclusion of one file.
class Inclusion {
public:
    Inclusion(std::string_view path, int depth) : top(XmlElement::Load(path)), path(path), depth(depth) {
        // Each nested widget is one deeper, so a file that includes itself ends here instead of
        // exhausting the stack. A chain without a cycle fails too once it passes the limit.
        if (depth > kDeepestInclusion) {
            top.place.Fail("the layout includes itself");
        }
        // These are the defaults, stored as written: a `$` in them is not expanded. `ExpandWidget`
        // overwrites them before it calls `Expand`.
        for (const LayoutAttribute& attribute : top.attributes) {
            if (attribute.name.starts_with(kParameterPrefix)) {
                parameters[attribute.name.substr(kParameterPrefix.size())] = attribute.value;
            }
        }
    }

    LayoutElement Expand() {
        LayoutElement element = ExpandElement(top);
        // Asks the source and not `element`, which may already carry the name of a widget that the
        // root uses. "Shop/Row" is named "Row"; without a slash, `rfind` gives `npos`, and adding
        // 1 wraps to 0, which takes the whole path.
        if (top.Get("name").empty()) {
            Set(element, {"name", std::string(path.substr(path.rfind('/') + 1)), element.place});
        }
        return element;
    }

private:
    LayoutPlace Here(LayoutPlace place) const {
        place.inclusion = id;
        return place;
    }

    /// The element's attributes with parameters filled in. One that an empty parameter leaves empty is dropped.
    std::vector<LayoutAttribute> AttributesOf(const XmlElement& source) const {
        std::vector<LayoutAttribute> attributes;
        for (const LayoutAttribute& attribute : source.attributes) {
            const std::string& name = attribute.name;
            // These steer the expansion and are read straight from the source, so they must not
            // reach the finished element.
            if (name.starts_with(kParameterPrefix) || name == "abstract" || name == "repeat" || name == "if" ||
                name == "unless" || name == "use" || name == "slot" || (source.tag == "Set" && name == "node")) {
                continue;
            }
            std::string value = Substitute(attribute, parameters);
            // `text=""` is kept and can blank out a style's or widget's value, whereas
            // `text="$title"` with an empty title leaves that value standing.
            if (!value.empty() || attribute.value.empty()) {
                attributes.push_back({name, std::move(value), Here(attribute.place)});
            }
        }
        return attributes;
    }

    std::string ValueOf(const XmlElement& source, std::string_view attribute) const {
        return Substitute({{}, std::string(source.Get(attribute)), source.place}, parameters);
    }

    // The raw `if` is tested first to tell a missing condition, which lets the element in, from
    // one like `if="$sale"` that expands to nothing, which keeps it out.
    bool IsWanted(const XmlElement& source) const {
        return (source.Get("if").empty() || IsTrue(ValueOf(source, "if"))) && !IsTrue(ValueOf(source, "unless"));
    }

    // The widget must be expanded before `Fill`, since it removes its parameters from
    // `attributes`; what is left lands on the widget's root. The place becomes that of the using
    // element, and a tag other than `Node` adds one more component.
    LayoutElement ExpandElement(const XmlElement& source) {
        std::vector<LayoutAttribute> attributes = AttributesOf(source);
        const std::string widget = ValueOf(source, "use");
        LayoutElement element = widget.empty() ? LayoutElement{} : ExpandWidget(widget, attributes, source.place);
        element.place = Here(source.place);
        if (source.tag != "Node") {
            element.components.push_back({{}, source.tag, element.place});
        }
        Fill(element, source, attributes);
        return element;
    }

    /// Takes the widget's parameters out of `attributes`.
    LayoutElement ExpandWidget(const std::string& widgetPath, std::vector<LayoutAttribute>& attributes,
                               const LayoutPlace& place) const {
        if (!LayoutFile::Exists(widgetPath)) {
            place.Fail("there is no layout " + widgetPath);
        }
        Inclusion widget(widgetPath, depth + 1);
        // With a `param.title` in the widget, `title="Gold"` replaces the default and is removed,
        // while `name="row"` stays for the root. The values were already expanded with the user's
        // parameters. An attribute dropped as empty never gets here, so the default holds.
        std::erase_if(attributes, [&](const LayoutAttribute& attribute) {
            const auto parameter = widget.parameters.find(attribute.name);
            if (parameter != widget.parameters.end()) {
                parameter->second = attribute.value;
            }
            return parameter != widget.parameters.end();
        });
        return widget.Expand();
    }

    /// Adds what `source` says to `element`, which may already hold a widget.
    void Fill(LayoutElement& element, const XmlElement& source, const std::vector<LayoutAttribute>& attributes) {
        ApplyAttributes(element, attributes);
        // Runs before this element's other children are added, so that their names cannot be
        // mistaken for the widget's nodes.
        for (const XmlElement& child : source.children) {
            if (child.tag == "Set" && IsWanted(child)) {
                Fill(FindNamed(element, ValueOf(child, "node"), child.place), child, AttributesOf(child));
            }
        }
        // Looked up only after the `Set` children, which may add nodes and thereby move elements
        // that the pointer would refer to.
        LayoutElement* widgetSlot =
            FindNearest(element, [&](const LayoutElement& inner) { return inner.slotOf != 0 && inner.slotOf != id; });
        // Children of a `Set` go straight into the node it names. Without a widget slot, children
        // go into the element itself.
        LayoutElement& slot = widgetSlot != nullptr && source.tag != "Set" ? *widgetSlot : element;
        for (const XmlElement& child : source.children) {
            if (child.tag != "Set") {
                AddChildren(slot, child);
            }
        }
        SettleSlot(element, slot, source);
    }

    /// A widget's slot is used up here, unless this file hands it on to its own users.
    void SettleSlot(LayoutElement& element, LayoutElement& slot, const XmlElement& source) const {
        const auto isOwnSlot = [&](const LayoutElement& inner) { return inner.slotOf == id; };
        // The root is settled last, after everything below it, so a file that marks no slot offers
        // its root, or the slot of the widget its root uses.
        if (IsTrue(source.Get("slot")) || (&source == &top && FindNearest(element, isOwnSlot) == nullptr)) {
            slot.slotOf = id;
        } else if (source.tag != "Set" && slot.slotOf != id) {
            // Closes the slot so that no outer element drops children into it. A `Set` leaves it
            // open for the element around it.
            slot.slotOf = 0;
        }
    }

    void AddChildren(LayoutElement& parent, const XmlElement& source) {
        if (source.Get("repeat").empty()) {
            if (IsWanted(source)) {
                parent.children.push_back(ExpandElement(source));
            }
            return;
        }
        // Restored after the loop, so an inner repeat does not disturb the `i` and `n` of an outer
        // one.
        const Parameters outer = parameters;
        // Read before `i` and `n` change, so a nested count may use the outer ones. `repeat="3"`
        // gives `i` 0 to 2 and `n` 1 to 3; text that is no number counts as 0 and adds nothing.
        const int count = std::atoi(ValueOf(source, "repeat").c_str());
        for (int i = 0; i < count; ++i) {
            parameters["i"] = std::to_string(i);
            parameters["n"] = std::to_string(i + 1);
            parent.children.push_back(ExpandElement(source));
        }
        parameters = outer;
    }

    /// Styles go first, so that the element's own attributes win.
    void ApplyAttributes(LayoutElement& element, const std::vector<LayoutAttribute>& attributes) const {
        for (const LayoutAttribute& attribute : attributes) {
            if (attribute.name == "style") {
                ApplyStyles(element, attribute);
            }
        }
        // `with` and `bind` add to what a widget or style brought, while any other attribute
        // replaces it.
        for (const LayoutAttribute& attribute : attributes) {
            if (attribute.name == "with" || attribute.name == "bind") {
                for (const std::string& word : SplitWords(attribute.value)) {
                    (attribute.name == "with" ? element.components : element.bindings)
                        .push_back({{}, word, attribute.place});
                }
            } else if (attribute.name != "style") {
                Set(element, attribute);
            }
        }
    }

    void ApplyStyles(LayoutElement& element, const LayoutAttribute& names) const {
        // Later names win over earlier ones, as each style is applied over the last.
        for (const std::string& name : SplitWords(names.value)) {
            const auto style = TheTheme().styles.find(name);
            if (style == TheTheme().styles.end()) {
                names.place.Fail("unknown style " + name);
            }
            std::vector<LayoutAttribute> attributes;
            for (const LayoutAttribute& attribute : style->second->attributes) {
                if (attribute.name != "name") {
                    // Carries the place of the element that names the style, so errors and name
                    // lookups refer to the user and not the sheet.
                    attributes.push_back({attribute.name, attribute.value, names.place});
                }
            }
            ApplyAttributes(element, attributes);
        }
    }

    // Keeps one value per name. `attribute` must not lie in `element.attributes`, because erasing
    // would invalidate it.
    static void Set(LayoutElement& element, const LayoutAttribute& attribute) {
        std::erase_if(element.attributes, [&](const LayoutAttribute& old) { return old.name == attribute.name; });
        element.attributes.push_back(attribute);
    }

    // Ids start at 1, which leaves 0 to mean no slot.
    static inline int lastId = 0;

    const XmlElement& top;
    // Only a view, so the caller's text must outlive the inclusion.
    std::string_view path;
    int depth;
    int id = ++lastId;
    Parameters parameters;
};

}  // namespace

// The pointer holds only until `attributes` changes.
const LayoutAttribute* LayoutElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &LayoutAttribute::name);
    return found != attributes.end() ? &*found : nullptr;
}

void LayoutFile::AddFolder(std::filesystem::path folder) {
    Folders().push_back(std::move(folder));
}

std::optional<std::filesystem::path> LayoutFile::Locate(std::string_view path) {
    // Keeps lookups below the layout folders. Any two dots in a row are refused, even inside a
    // name.
    if (path.starts_with('/') || path.find("..") != path.npos) {
        return std::nullopt;
    }
    for (const std::filesystem::path& folder : Folders()) {
        std::error_code unreadable;
        if (auto file = folder / (std::string(path) + ".xml"); std::filesystem::exists(file, unreadable)) {
            return file;
        }
    }
    return std::nullopt;
}

bool LayoutFile::Exists(std::string_view path) {
    return Locate(path).has_value();
}

std::vector<std::string> LayoutFile::List(std::string_view folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    for (const fs::path& root : Folders()) {
        std::error_code missingFolder;
        // With an error code, a folder that a root lacks yields no entries instead of throwing.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder)) {
            if (entry.path().extension() == ".xml") {
                paths.push_back(entry.path().lexically_relative(root).replace_extension().string());
            }
        }
    }
    // `unique` drops only neighbours, so the sort has to come first.
    std::ranges::sort(paths);
    paths.erase(std::ranges::unique(paths).begin(), paths.end());
    return paths;
}

// Layout folders begin with a capital; the others hold styles, art and tables.
bool LayoutFile::StandsAlone(std::string_view path) {
    // The path must not be empty. The checks on its text come first, so the file is loaded only
    // when they pass.
    return std::isupper(static_cast<unsigned char>(path.front())) != 0 && !path.starts_with("Animations/") &&
           !IsTrue(XmlElement::Load(path).Get("abstract"));
}

LayoutElement LayoutFile::Expand(std::string_view path) {
    return Inclusion(path, 0).Expand();
}

std::optional<Color> LayoutFile::FindColor(std::string_view name) {
    const auto found = TheTheme().colors.find(name);
    return found != TheTheme().colors.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace asteron
