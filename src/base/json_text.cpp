// Reading and writing JSON text.
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <boost/json/basic_parser_impl.hpp>
#include <fmt/core.h>

#include "base/json.h"
#include "base/strings.h"

namespace asteron {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Deeper nesting is a parse error, which also bounds the recursion of `Writer` over parsed values.
constexpr size_t kMaxDepth = 128;
constexpr int kIndentWidth = 2;
/// Up to this many members, as many as a row has, a repeated key is found by looking through them.
constexpr size_t kMembersSearched = 64;

/// Builds a value from the parser's events. Numbers are read from their text, which keeps every digit.
class Builder {
public:
    using Text = boost::json::string_view;
    using Error = boost::json::error_code;

    explicit Builder(size_t longestNumber) : longestNumber(longestNumber) {}

    // The parser demands these four limits of its handler; -1 converts to the largest `size_t`, so
    // they bound nothing.
    static constexpr size_t max_object_size = -1;
    static constexpr size_t max_array_size = -1;
    static constexpr size_t max_key_size = -1;
    static constexpr size_t max_string_size = -1;

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_object_begin(Error&) { return Open(Json::Object()); }
    bool on_object_end(size_t, Error&) { return Close(); }
    bool on_array_begin(Error&) { return Open(Json::Array()); }
    bool on_array_end(size_t, Error&) { return Close(); }
    // A long or escaped text can arrive in several parts. All but the last come through the
    // `_part` events and wait in `pending`; the closing event adds the last one.
    bool on_key_part(Text part, size_t, Error&) { return Gather(part); }
    bool on_key(Text part, size_t, Error&) {
        // The key waits in the innermost open object until its value is complete, even if that
        // value is a container with keys of its own.
        open.back().key = Finish(part);
        return true;
    }
    bool on_string_part(Text part, size_t, Error&) { return Gather(part); }
    bool on_string(Text part, size_t, Error&) { return Put(Finish(part)); }
    bool on_number_part(Text part, Error& error) { return IsShortNumber(part, error) && Gather(part); }
    // The parser's 64-bit number is already exact, so the text serves only for the length check.
    bool on_int64(int64_t number, Text part, Error& error) { return IsShortNumber(part, error) && PutExact(number); }
    bool on_uint64(uint64_t number, Text part, Error& error) { return IsShortNumber(part, error) && PutExact(number); }
    // Besides fractions and exponents, integers beyond 64 bits arrive here, such as
    // 18446744073709551616. The text is therefore tried as a whole number first, and `approximate`
    // is the last resort.
    bool on_double(double approximate, Text part, Error& error) {
        if (!IsShortNumber(part, error)) {
            return false;
        }
        const std::string text = Finish(part);
        auto whole = BigInteger::TryParse(text);
        return whole ? Put(std::move(*whole)) : Put(TryParseDouble(text).value_or(approximate));
    }
    bool on_bool(bool flag, Error&) { return Put(flag); }
    bool on_null(Error&) { return Put(Json()); }
    // The parser requires both comment events, although its default options refuse comments.
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

    Json root;

private:
    /// Whether the number that ends with `part` fits, so that a huge one costs no conversion.
    bool IsShortNumber(Text part, Error& error) const {
        // `pending` holds the earlier parts of this number, and sign, point and exponent count
        // too. With a limit of 5, "123" followed by "456" makes 6 and fails.
        if (pending.size() + part.size() <= longestNumber) {
            return true;
        }
        // Returning false stops the parser, which expects the handler to have set the error.
        error = boost::system::errc::make_error_code(boost::system::errc::result_out_of_range);
        return false;
    }

    bool Gather(Text part) {
        pending.append(part.data(), part.size());
        return true;
    }

    std::string Finish(Text part) {
        Gather(part);
        // Leaves `pending` empty, so that the next key, string or number starts afresh.
        return std::exchange(pending, {});
    }

    bool Open(Json container) {
        open.push_back({.container = std::move(container)});
        return true;
    }

    bool Close() {
        // The container is moved out before its entry is popped, so that `Put` sees the enclosing
        // container at the back of `open`.
        Json container = std::move(open.back().container);
        open.pop_back();
        return Put(std::move(container));
    }

    bool PutExact(BigInteger number) {
        // Earlier parts of the number may still be gathered; left there, they would become the
        // start of the next text.
        pending.clear();
        return Put(std::move(number));
    }

    // Files a finished value where it belongs. For {"a":[1]}, 1 joins the open array; closing that
    // array puts it under "a", and closing the object makes it `root`.
    bool Put(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().container.IsArray()) {
            open.back().container.Add(std::move(value));
        } else {
            PutMember(open.back(), std::move(value));
        }
        return true;
    }

    /// A container being read, with the key that its next value takes. A large object also knows where each of its
    /// keys stands, or a text of many members would look through all the others for each.
    struct Unfinished {
        std::string key;
        Json container;
        std::unordered_map<std::string, size_t> places;
    };

    /// A repeated key keeps its place and takes the later value.
    static void PutMember(Unfinished& object, Json value) {
        auto& members = object.container.EditMembers();
        // `places` stays empty while the object is small, and `Set` searches the members directly.
        if (object.places.empty() && members.size() < kMembersSearched) {
            object.container.Set(object.key, std::move(value));
            return;
        }
        // On the first pass this indexes the members `Set` has stored. From then on `places` and
        // `members` grow together, so the loop has nothing to do.
        for (size_t index = object.places.size(); index < members.size(); ++index) {
            object.places.emplace(members[index].first, index);
        }
        // The size before appending is the new member's index: the 65th distinct key gets place
        // 64. `try_emplace` copies the key, which leaves `object.key` free to be moved into the
        // member.
        if (const auto [place, isNew] = object.places.try_emplace(object.key, members.size()); isNew) {
            members.emplace_back(std::move(object.key), std::move(value));
        } else {
            members[place->second].second = std::move(value);
        }
    }

    // The containers not yet closed, outermost first; events act on the last.
    std::vector<Unfinished> open;
    std::string pending;
    size_t longestNumber;
};

// Appends a value to `text` by recursion. Both layouts share this path and differ only in
// `BreakLine` and in the space after a key's colon.
class Writer {
public:
    explicit Writer(bool isPretty) : isPretty(isPretty) {}

    void Write(const Json& json) {
        switch (json.GetKind()) {
            case Json::Kind::Null:
                text += "null";
                break;
            case Json::Kind::Bool:
                text += json.AsBool() ? "true" : "false";
                break;
            case Json::Kind::Integer:
                text += json.AsBigInteger().ToString();
                break;
            case Json::Kind::Real:
                WriteReal(json.AsDouble());
                break;
            case Json::Kind::String:
                WriteString(json.AsString());
                break;
            case Json::Kind::Array:
                WriteContainer('[', json.Items(), ']');
                break;
            case Json::Kind::Object:
                WriteContainer('{', json.Members(), '}');
                break;
        }
    }

    std::string text;

private:
    // Lets `WriteContainer` treat array items and object members alike: the entry's type picks the
    // overload.
    void Write(const Json::Member& member) {
        WriteString(member.first);
        text += isPretty ? ": " : ":";
        Write(member.second);
    }

    template <class Entry>
    void WriteContainer(char opening, const std::vector<Entry>& entries, char closing) {
        text += opening;
        ++depth;
        for (const Entry& entry : entries) {
            // Comparing addresses singles out the first entry, which takes no comma before it.
            if (&entry != entries.data()) {
                text += ',';
            }
            BreakLine();
            Write(entry);
        }
        // The depth drops before the break, so the closing bracket lines up with the line that
        // opened it. An empty container gets no break and stays [] or {} in both layouts.
        --depth;
        if (!entries.empty()) {
            BreakLine();
        }
        text += closing;
    }

    void BreakLine() {
        if (isPretty) {
            text += '\n';
            text.append(static_cast<size_t>(depth) * kIndentWidth, ' ');
        }
    }

    void WriteReal(double number) {
        // JSON has no notation for infinity or NaN, so these become null and are read back as
        // such.
        const std::string digits = std::isfinite(number) ? fmt::format("{}", number) : "null";
        // Digits that look like an integer, as "2" does, get ".0" to mark the number as real.
        text += BigInteger::TryParse(digits) ? digits + ".0" : digits;
    }

    void WriteString(std::string_view content) {
        // The two tables run in parallel: a newline, at index 2 of the first, is written as a
        // backslash and the "n" at index 2 of the second.
        constexpr std::string_view kEscaped = "\"\\\n\r\t";
        constexpr std::string_view kEscapes = "\"\\nrt";
        text += '"';
        for (const char c : content) {
            if (const size_t index = kEscaped.find(c); index != std::string_view::npos) {
                text += {'\\', kEscapes[index]};
            } else if (static_cast<unsigned char>(c) < ' ') {
                text += fmt::format("\\u{:04x}", static_cast<int>(c));
            } else {
                text += c;
            }
        }
        text += '"';
    }

    bool isPretty;
    int depth = 0;
};

std::string WriteText(const Json& json, bool isPretty) {
    Writer writer(isPretty);
    writer.Write(json);
    return std::move(writer.text);
}

}  // namespace

Json Json::Parse(std::string_view text, size_t longestNumber) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::basic_parser<Builder> parser(options, longestNumber);
    boost::json::error_code error;
    // `false` says that no more input follows, so a text that breaks off is an error. The parser
    // stops after one complete value, and whatever is left over is refused below.
    const size_t read = parser.write_some(false, text.data(), text.size(), error);
    if (error || read < text.size()) {
        const auto line = std::ranges::count(text.substr(0, read), '\n') + 1;
        throw std::invalid_argument(
            fmt::format("bad JSON in line {}: {}", line, error ? error.message() : "extra data"));
    }
    return std::move(parser.handler().root);
}

std::optional<Json> Json::TryParse(std::string_view text, size_t longestNumber) {
    // Syntax errors, too much depth and overlong numbers all arrive as `invalid_argument`; other
    // exceptions, such as lack of memory, pass through.
    try {
        return Parse(text, longestNumber);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    return WriteText(*this, false);
}

std::string Json::DumpPretty() const {
    return WriteText(*this, true);
}

}  // namespace asteron
