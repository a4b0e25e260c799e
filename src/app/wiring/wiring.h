#pragma once

/// Puts the layers together. Whatever a lower layer needs of a feature is connected in this folder and nowhere else.
namespace asteron::Wiring {

/// Starts everything that lives as long as the process. Call it once, before the first scene.
void Init();

/// Throws a `FileError` for a save of the client that the game could not keep: the data folder, or the login file's
/// folder in it, cannot be written, or a file of it is there but cannot be opened, whose loss the game would take for
/// damage. Call it before anything starts, so that the player is told which file and why.
void CheckSave();

/// One file for each lower layer; `Init` calls them.
void ConnectRules();
void ConnectSync();
void ConnectUi();
/// The part of the rules' hooks that the fight answers.
void ConnectBattle();

}  // namespace asteron::Wiring
