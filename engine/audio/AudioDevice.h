#pragma once
// Start-up of sound for the game: the device if there is one, otherwise silence with one log line.
// The game runs the same either way.

namespace eng {

// Installs the SDL_mixer system as AudioSystem::instance(), or the silent one when no device opens.
// Returns whether a device is playing.
bool openAudioDevice();
// Closes the device (back to silence); at exit, before SDL_Quit.
void closeAudioDevice();

}  // namespace eng
