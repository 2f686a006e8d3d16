#pragma once

namespace meter {
class TForm1;
}

namespace app {

// Keeps the user's choices when the session ends rather than the user: a session
// manager's request to save makes the meter window save its settings, and SIGTERM,
// SIGHUP or SIGINT close the open dialogs and then the meter window, just as its
// close box does.
void saveWithTheSession(meter::TForm1& form);

} // namespace app
