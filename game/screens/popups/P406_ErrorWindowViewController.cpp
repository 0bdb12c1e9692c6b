/*
 * Tells the player that saving or loading went wrong, and ends the game when it cannot go on.
 * WriteProblemOf turns a caught exception into a SaveProblem, which reaches the popup in its
 * configuration. Problem reads it back, ShowProblem picks the texts, and LeavesNoGame decides both
 * whether the popup can be closed and whether Answer quits.
 */
#include "game/screens/popups/P406_ErrorWindowViewController.h"

#include "engine/canvas/Button.h"
#include "engine/platform/FileSystem.h"
#include "engine/runtime/Runtime.h"

#include <cerrno>

namespace QOR::ZEPHON::UI::Windows {

// Rethrows the stored exception to learn its type, and lets nothing escape. A FileError caused by
// ENOSPC gives NoSpace, one caused by EACCES gives NotWritable, and any other exception or a null
// pointer gives NotSaved.
SaveProblem WriteProblemOf(const std::exception_ptr& failure) {
    if (!failure)
        return SaveProblem::NotSaved;
    try {
        std::rethrow_exception(failure);
    } catch (const Engine::FileError& error) {
        const int cause = error.Cause().value();
        // A used-up disk quota counts as a full disk, since the player can cure both by freeing
        // space.
        return cause == ENOSPC || cause == EDQUOT ? SaveProblem::NoSpace : SaveProblem::NotWritable;
    } catch (...) {
        return SaveProblem::NotSaved;
    }
}

// Without a configuration the popup falls back to the general NotSaved, which can be closed.
SaveProblem P406_ErrorWindowViewController::Problem() const {
    const auto parameters = ConfigurationAs<P406_ErrorWindowViewConfiguration>();
    return parameters ? parameters->Problem : SaveProblem::NotSaved;
}

// Problems after which there is nothing to play on with. Each needs a quit label in ShowProblem,
// because Answer quits for exactly these.
bool LeavesNoGame(SaveProblem problem) {
    return problem == SaveProblem::NewerSave || problem == SaveProblem::Unreadable ||
           problem == SaveProblem::FolderNotWritable;
}

void P406_ErrorWindowViewController::OnTranslate() {
    MessagePopupWindowViewController::OnTranslate();
    ShowProblem();
}

void P406_ErrorWindowViewController::DynamicConfigure() {
    MessagePopupWindowViewController::DynamicConfigure();
    if (Configuration && !ConfigurationAs<P406_ErrorWindowViewConfiguration>())
        throw std::invalid_argument("The save popup takes a P406_ErrorWindowViewConfiguration");
    // The close button would lead back to a game that is not there, so it is hidden then. It is
    // set both ways, because the popup may be shown again for a milder problem.
    if (CloseButton)
        CloseButton->GetSceneObject().SetActive(!LeavesNoGame(Problem()));
    // A popup that is shown again for another problem is not translated again.
    if (TranslationMgr)
        ShowProblem();
}

void P406_ErrorWindowViewController::ShowProblem() {
    // DamagedSave and Unreadable share a header, but the first offers to continue and the second
    // to quit, in step with LeavesNoGame.
    switch (Problem()) {
    case SaveProblem::FolderNotWritable:
        Show("STR_FOLDER_NOT_WRITABLE_HEADER", "STR_FOLDER_NOT_WRITABLE_BODY", OkButtonLabel, "STR_QUIT_CONFIRM");
        break;
    case SaveProblem::NewerSave:
        Show("STR_SAVE_NEWER_HEADER", "STR_SAVE_NEWER_BODY", OkButtonLabel, "STR_QUIT_CONFIRM");
        break;
    case SaveProblem::DamagedSave:
        Show("STR_SAVE_DAMAGED_HEADER", "STR_SAVE_DAMAGED_BODY", OkButtonLabel, "STR_CONTINUE_BUTTON");
        break;
    case SaveProblem::Unreadable:
        Show("STR_SAVE_DAMAGED_HEADER", "STR_SAVE_UNREADABLE_BODY", OkButtonLabel, "STR_QUIT_CONFIRM");
        break;
    case SaveProblem::NoSpace:
        Show("STR_SAVE_FAILED_HEADER", "STR_SAVE_NO_SPACE_BODY", OkButtonLabel, "STR_OK_BUTTON");
        break;
    case SaveProblem::NotWritable:
        Show("STR_SAVE_FAILED_HEADER", "STR_SAVE_NOT_WRITABLE_BODY", OkButtonLabel, "STR_OK_BUTTON");
        break;
    case SaveProblem::NotSaved:
        Show("STR_SAVE_FAILED_HEADER", "STR_SAVE_NOT_SAVED_BODY", OkButtonLabel, "STR_OK_BUTTON");
        break;
    case SaveProblem::DamagedSettings:
        Show("STR_SETTINGS_DAMAGED_HEADER", "STR_SETTINGS_DAMAGED_BODY", OkButtonLabel, "STR_CONTINUE_BUTTON");
        break;
    case SaveProblem::UnreadableSettings:
        Show("STR_SETTINGS_DAMAGED_HEADER", "STR_SETTINGS_UNREADABLE_BODY", OkButtonLabel, "STR_CONTINUE_BUTTON");
        break;
    }
}

void P406_ErrorWindowViewController::Answer() {
    // Without a folder to write to, the game never ran: it ends as a program that could not start.
    if (LeavesNoGame(Problem()))
        Engine::Runtime::Current().RequestQuit(Problem() == SaveProblem::FolderNotWritable ? 1 : 0);
    else
        ClosePopup();
}

}  // namespace QOR::ZEPHON::UI::Windows
