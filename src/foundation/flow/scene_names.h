// The build list, in its order.
#pragma once

namespace gridhold::SceneName {

inline constexpr const char* kTitle = "Title_New";
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kLobby = "Lobby";
inline constexpr const char* kPuzzle = "PuzzleScene";
inline constexpr const char* kIntro = "IntroScene";

}  // namespace gridhold::SceneName
