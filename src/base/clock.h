#pragma once

#include "base/date_time.h"

/// The one wall clock of the client and the local server. Any thread may read it.
namespace asteron::Clock {

/// The time in the server's zone.
DateTime Now();

/// Stops following the machine's time: from here on only `Advance` moves the clock.
void SetVirtual(DateTime now);

/// Moves a virtual clock; the real one is left alone.
void Advance(double seconds);

}  // namespace asteron::Clock
