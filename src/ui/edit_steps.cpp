#include "ui/edit_steps.h"

#include "ui/app.h"

namespace tevrin {

namespace {

// The cheat boxes as ticked now.
CheatState cheatsOf(const App& app) {
    return {app.options.invincible, app.options.infinimagi};
}

} // namespace

EditSnapshot snapshotOf(const App& app) {
    return {app.edit.session.sav, cheatsOf(app), app.edit.hand};
}

void restoreSnapshot(App& app, const EditSnapshot& snapshot) {
    app.edit.session.sav = snapshot.sav;
    app.options.invincible = snapshot.cheats.invincible;
    app.options.infinimagi = snapshot.cheats.infinimagi;
    app.edit.hand = snapshot.hand;
}

void recordEdits(App& app) {
    const EditHistory& history = app.history;
    if (!history.started) return;
    // Compared in place: the state is copied only when it changed.
    const EditSnapshot& recorded = history.recorded;
    if (recorded.sav == app.edit.session.sav && recorded.cheats == cheatsOf(app) && recorded.hand == app.edit.hand)
        return;
    recordStep(app.history, snapshotOf(app));
}

} // namespace tevrin
