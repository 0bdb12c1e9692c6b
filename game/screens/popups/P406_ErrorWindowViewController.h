#pragma once

#include "game/screens/popups/MessagePopups.h"

#include <exception>

namespace Engine {
class Button;
}

namespace QOR::ZEPHON::UI::Windows {

/// What went wrong with the saved game.
enum class SaveProblem {
    FolderNotWritable,   ///< No file can be written in the game's folder at start: nothing could be kept.
    NewerSave,           ///< A newer version of the game wrote it: it is left alone until the game is updated.
    DamagedSave,         ///< It could not be read: it was kept aside, and a new game has begun.
    Unreadable,          ///< It may well be intact but could not be read now: it is left alone, and no game has begun.
    NoSpace,             ///< It could not be written for want of space.
    NotWritable,         ///< It could not be written because its folder refuses it.
    NotSaved,            ///< It could not be written for some other reason.
    DamagedSettings,     ///< The settings could not be read: they were kept aside, and fresh ones are in use.
    UnreadableSettings,  ///< The settings may well be intact but could not be read now: they are left alone, and
                         ///< changes to them are not kept until the game starts again.
};

/// Why the save that ended with this failure was not written; a null failure is no reason, and gives `NotSaved`.
SaveProblem WriteProblemOf(const std::exception_ptr& failure);
/// After this there is no going on: the popup's one answer quits.
bool LeavesNoGame(SaveProblem problem);

/// Which of the problems the popup tells of.
class P406_ErrorWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    SaveProblem Problem = SaveProblem::NotSaved;

    ENGINE_CLASS(P406_ErrorWindowViewConfiguration, WindowViewConfiguration, Problem)
};

/// Tells the player what is wrong with the save. For a newer save, one that cannot be read, or a folder that cannot be
/// written there is no going on: its one answer quits the game, and it cannot be closed otherwise.
class P406_ErrorWindowViewController : public MessagePopupWindowViewController {
public:
    Engine::Ref<Engine::Text> OkButtonLabel;
    Engine::Ref<Engine::Button> CloseButton;

    void OnTranslate() override;
    void DynamicConfigure() override;
    /// The button, the close mark and the back key: quits when there is no going on, and closes the popup otherwise.
    void Answer();

    ENGINE_CLASS(P406_ErrorWindowViewController, MessagePopupWindowViewController, OkButtonLabel, CloseButton, Answer)

private:
    SaveProblem Problem() const;
    void ShowProblem();
};

}  // namespace QOR::ZEPHON::UI::Windows
