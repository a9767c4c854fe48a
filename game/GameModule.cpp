// The game library's anchor: keeps the archive non-empty while subsystems are being added.
namespace glimmora_game {
int linked() { return 1; }
}  // namespace glimmora_game
