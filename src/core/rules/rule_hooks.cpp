/*
 * Holds the single set of events and sources, each built on first use and shared by all callers.
 */
#include "core/rules/rule_hooks.h"

#include "base/runs.h"

namespace asteron::Rules {

RuleEvents& Events() {
    static RuleEvents events;
    return events;
}

RuleSources& Sources() {
    static RuleSources sources;
    [[maybe_unused]] static const bool forgetsAtRunEnd = Runs::Restores(sources);
    return sources;
}

}  // namespace asteron::Rules
