/*
 * Has `Engine::Shutdown` run after each test, through `EndOfTest::action`.
 */
#include "engine/engine.h"
#include "tests/support/end_of_test.h"

namespace asteron {
namespace {

[[maybe_unused]] const bool kEndsEveryRun = (EndOfTest::action = &Engine::Shutdown, true);

}  // namespace
}  // namespace asteron
