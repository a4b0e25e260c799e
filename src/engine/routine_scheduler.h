#pragma once

#include <source_location>
#include <string_view>

#include "engine/routine.h"

namespace asteron {

class Component;

/// Steps the started routines, oldest first. Game code goes through `Component::StartRoutine`.
namespace RoutineScheduler {

RoutineHandle Start(const Component& host, std::string_view name, Routine routine, std::source_location place);
void StopNamed(const Component& host, std::string_view name);
void StopAll(const Component& host);
bool IsRunning(const Component& host, std::string_view name);

void ResumeAfterFixedStep();
void ResumeAfterUpdate();
void ResumeAtEndOfFrame();

}  // namespace RoutineScheduler
}  // namespace asteron
