#pragma once

#include <memory>
#include <string>

#include <boost/describe/enum.hpp>

#include "engine/singleton.h"

namespace asteron {

class IAction;
class TutorialUI;

namespace Tutorial {

enum class EStep { eNONE = -1, eINIT, eUPGRADE, eATTRIBUTE, eSKILL, eCLEAR, MAX };
BOOST_DESCRIBE_ENUM(EStep, eNONE, eINIT, eUPGRADE, eATTRIBUTE, eSKILL, eCLEAR, MAX)

}  // namespace Tutorial

/// Talks a new player through the game in five steps, and holds back the other start-up popups until it is over. The
/// step reached is stored for each player, so it resumes where it was left.
class TutorialManager : public Singleton<TutorialManager> {
public:
    /// The step to show next; `MAX` once the tutorial is over.
    static Tutorial::EStep CurStep();
    static void SetCurStep(Tutorial::EStep step);

    /// At each start of the game scene, before anything else joins the start-up queue.
    void Init();
    void Next();
    void Skip();

private:
    friend Singleton<TutorialManager>;

    TutorialManager() = default;

    static std::string Key();

    void Start(Tutorial::EStep step);
    void ExitStep();

    Ref<TutorialUI> ui;
    std::shared_ptr<IAction> action;
};

}  // namespace asteron
