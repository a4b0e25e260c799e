#pragma once

#include <string>

#include "core/schema/records/pvp.h"
#include "engine/component.h"

namespace asteron {

class Image;
class RecyclingList;
class Text;

/// What the ranking and the reward board share: a long list under the player's own row.
class PvPBoardView : public Component {
    COMPONENT(PvPBoardView, Component);

public:
    void ShowMyRank(const S::PvPRankStruct& rank);

protected:
    /// Both are empty until a record is shown.
    std::string myPId;
    std::string myLeague;
    Ref<RecyclingList> recyclableScrollRect;

private:
    Ref<Image> myRankImage;
    Ref<Text> myRankText;
    Ref<Text> myNameLevelText;
    Ref<Text> myReportText;
    Ref<Text> myPointText;
};

/// A row of either board, which begins with its place.
class PvPBoardRow : public Component {
    COMPONENT(PvPBoardRow, Component);

public:
    /// A medal for the first three, a number for the rest.
    void SetRank(int rank);

protected:
    Ref<Image> bgImage;

private:
    Ref<Image> rankImage;
    Ref<Text> rankText;
};

/// Fights, wins and losses in one line.
std::string PvPReportText(const S::PvPHistoryStruct& history);

}  // namespace asteron
