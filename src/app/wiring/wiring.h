#pragma once

/// Puts the layers together. Whatever a lower layer needs of a feature is connected in this folder and nowhere else.
namespace asteron::Wiring {

/// Starts everything that lives as long as the process. Call it once, before the first scene.
void Init();

/// One file for each lower layer; `Init` calls them.
void ConnectRules();
void ConnectSync();
void ConnectUi();
/// The part of the rules' hooks that the fight answers.
void ConnectBattle();

}  // namespace asteron::Wiring
