#pragma once
// Registers the audio component kinds by the names templates use. Safe to call more than once.
namespace sky {
void RegisterAudioComponents();
}
