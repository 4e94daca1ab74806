#pragma once
// The welcome screen's own state.

#include <optional>

namespace tevrin {

// The welcome menu's entries, top to bottom.
enum class WelcomeEntry { NewGame, LoadGame, About, Leave };

struct WelcomeState {
    std::optional<WelcomeEntry> highlighted; // none while an entry blinks and after it was chosen
};

} // namespace tevrin
