
/*
 * Handles the Ctrl shortcuts of the board and the map. runEditorKeys maps Ctrl with Z, Y, Shift+Z,
 * S and O to undo, redo, save and reopen, and after acting clears keyHeld, so the key press is
 * consumed. Undo and redo restore a snapshot from the edit history and redraw whichever screen is
 * showing. They then bring back some board panels and report the step by name, or say there was
 * nothing to do.
 */
#include "screens/board/health_magic_panels.h"
#include "screens/common/board_state.h"
#include "screens/common/navigation.h"
#include "ui/app.h"
#include "ui/edit_history.h"
#include "ui/edit_steps.h"
#include "ui/help_line.h"

#include <string>

namespace tevrin {

namespace {

enum class HistoryMove { Undo, Redo };

// The panel shown before the whole board was drawn again, when it still has
// something to show: the points and inventory panels of the selected member,
// the item picker. Any other panel stays closed.
void reopenPanel(App& app, PanelState panel, int slot) {
    const Sav& sav = app.edit.session.sav;
    // The restored snapshot may have emptied or deselected the slot; then the panel stays closed.
    const bool member = sav.chrStatus[slot] != 0 && sav.chrSelected == slot;
    if (panel == PanelState::HealthPanel && member) openHealthPanel(app, slot);
    if (panel == PanelState::MagicPanel && member) openMagicPanel(app, slot);
    if (panel == PanelState::InventoryPanel && member) openInventoryPanel(app, slot);
    if (panel == PanelState::ItemPicker) drawItemPicker(app);
}

void moveInHistory(App& app, HistoryMove move) {
    // A gesture still going on (a bar held) is no step yet.
    if (app.input.leftHeld || app.input.rightHeld) return;
    const EditStep* step = move == HistoryMove::Undo ? undoStep(app.history) : redoStep(app.history);
    const bool onMap = app.screen == Screen::Map;
    std::string message = move == HistoryMove::Undo ? "Nothing to undo" : "Nothing to redo";
    if (step != nullptr) {
        // Undo lands on the step's before state and redo on its after state; from and to keep that
        // direction for stepName.
        const EditSnapshot& from = move == HistoryMove::Undo ? step->after : step->before;
        const EditSnapshot& to = move == HistoryMove::Undo ? step->before : step->after;
        restoreSnapshot(app, to);
        setPointerToHand(app);
        if (onMap) {
            drawMapScreen(app);
        } else {
            // Read before redrawBoard so reopenPanel gets the panel that was showing.
            const PanelState panel = app.board->panel;
            const int slot = app.board->slot;
            redrawBoard(app);
            reopenPanel(app, panel, slot);
        }
        const std::string name = stepName(from, to, app.edit.session.edition, app.catalogue);
        message = (move == HistoryMove::Undo ? "Undone: " : "Redone: ") + name;
    }
    if (onMap)
        showMapNote(app, message);
    else
        showMessage(app, message);
}

} // namespace

bool runEditorKeys(App& app) {
    InputState& in = app.input;
    if (!in.keyModifiers.ctrl) return false;
    const Key key = in.keyHeld;
    const bool shift = in.keyModifiers.shift;
    // Shift turns Ctrl+Z into redo.
    if (key == letterKey('Z') && !shift) {
        moveInHistory(app, HistoryMove::Undo);
    } else if (key == letterKey('Y') || (key == letterKey('Z') && shift)) {
        moveInHistory(app, HistoryMove::Redo);
    } else if (key == letterKey('S')) {
        openSaveConfirmation(app);
    } else if (key == letterKey('O')) {
        openAnotherSave(app);
    } else {
        return false;
    }
    in.keyHeld = Key::None;
    return true;
}

} // namespace tevrin
