/*
 * Runs the countdown as a coroutine; its parameters are held by value because they must outlast
 * each wait between numbers.
 */
#include "ui/popups/countdown.h"

#include "base/format.h"
#include "engine/graphics/text.h"

namespace asteron {

Routine CoCountDown(Ref<Text> line, std::string format, int seconds, Action onZero) {
    line->SetActive(true);
    for (; seconds > 0; --seconds) {
        line->SetText(Format(format, seconds));
        co_await Seconds(1);
    }
    if (onZero) {
        onZero();
    }
}

}  // namespace asteron
