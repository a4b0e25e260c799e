#pragma once

namespace asteron {

/// The chat's flood limit: so many sends within a window that opens with the first, and then a ban. On real time.
class MacroCheker {
public:
    /// Takes the limits from the server's settings.
    void Initialize();
    void ResetValue();
    void Update(float realSeconds);

    /// A ban also closes the counting window.
    bool IsBan();

    /// Starts the ban when the window's sends are used up.
    bool IsOverCount();

    float banTime = 15;
    float checkingTime = 15;
    int checkingCount = 3;

    /// Seconds into the window or the ban.
    float stackTime = 0;
    int stackCount = 0;
    bool isChecking = false;
    bool isBan = false;
};

}  // namespace asteron
