#pragma once
// SIGTERM and SIGINT (a logout, `kill`, Ctrl-C) end the game the way closing its window does: the
// frame loop sees the request, the game saves on the quit notification and the window closes.
// A second signal while the first is being handled ends the process at once, the default way.
namespace platform::QuitSignals {

// Installs the handlers; the game's own, so the window backend must not install its own.
void Install();

// The signal that asked the game to quit, or 0 when none did.
int Received();

// The exit code of a run a signal ended: 128 + the signal's number (130 for SIGINT, 143 for
// SIGTERM), as a shell reports a process the signal stopped.
int ExitCode(int signal);

// Forgets a received signal (tests run several games in one process).
void Reset();

}  // namespace platform::QuitSignals
