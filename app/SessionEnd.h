#pragma once

namespace meter {
class TForm1;
}

namespace app {

// Saves the user's choices when the session ends the program: a session manager's save request,
// or SIGTERM/SIGHUP/SIGINT closing the dialogs and then the window as its close box would.
void saveWithTheSession(meter::TForm1& form);

} // namespace app
