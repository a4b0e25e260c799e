#include "core/rules/rule_hooks.h"

namespace asteron::Rules {

RuleEvents& Events() {
    static RuleEvents events;
    return events;
}

RuleSources& Sources() {
    static RuleSources sources;
    return sources;
}

}  // namespace asteron::Rules
