#pragma once

namespace asteron::EndOfTest {

/// Called after each test's own teardown, before its data folder goes. The programs that run the engine end the run
/// there, so that no test finds what an earlier one left behind.
inline void (*action)() = nullptr;

}  // namespace asteron::EndOfTest
