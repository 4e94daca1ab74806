#pragma once
// The About viewer's own state.

namespace tevrin {

struct AboutState {
    int topLine = 1;
};

} // namespace tevrin
