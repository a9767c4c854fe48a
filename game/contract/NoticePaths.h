#pragma once
// The popup that tells the player what happened to their saved progress (restored from the backup,
// lost, or not being saved), and the names inside it that the rule fills in. The popup is a root of
// the map's scene ("ProgressNotice"), not a child of the canvas.

namespace NoticePaths {

inline constexpr const char* ProgressNoticePopup = "Game/ProgressNotice";
inline constexpr const char* Message = "Card/txtMessage";
inline constexpr const char* OkButton = "Card/btnOk";

}  // namespace NoticePaths
