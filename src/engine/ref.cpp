/*
 * Makes readable names from type information, for messages such as the one thrown when a dead
 * `Ref` is used.
 */
#include "engine/ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <cxxabi.h>

#include "base/strings.h"

namespace asteron {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`. It returns null on failure, and the raw
    // name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string name = full ? full.get() : type.name();
    // The star goes because `Ref` passes the type of a pointer: `asteron::Node*` ends up as
    // "Node".
    for (const char* hidden : {"(anonymous namespace)::", "*"}) {
        name = Replace(name, hidden, "");
    }
    return Replace(name, "::", ".");
}

std::string TypeName(const std::type_info& type) {
    return Replace(FullTypeName(type), "asteron.", "");
}

void ThrowDeadRef(const std::type_info& pointerType) {
    throw std::logic_error("used a Ref<" + TypeName(pointerType) + "> that is none or destroyed");
}

}  // namespace asteron
