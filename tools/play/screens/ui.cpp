#include "tools/play/steps/open.h"
#include "ui/dialogs/review_popup.h"

namespace asteron::play {
namespace {

/// The battle scene asks once, at a stage that a sample account has long passed.
const Opener kReview("ReviewPopup", [] { ReviewPopup::Ask(); });

}  // namespace
}  // namespace asteron::play
