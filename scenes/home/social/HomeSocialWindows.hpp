#pragma once

#include "engine/math/Math.hpp"

#include <string>

namespace paw {
class SocialAspectLogic;
}

namespace paw::engine {
class Button;
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The social windows' layer: above the pet and the room's buttons, under the pet's speech.
inline constexpr int kSocialOrder = 19;

// A framed window, hidden until shown; its X in the top right corner hides it.
engine::GameObject& window(engine::World& world, std::string name, engine::Transform& parent,
                           engine::Vector2 size, std::string frame);
engine::Button& closeButton(engine::World& world, engine::GameObject& window, engine::Vector2 size);
void hideOnClick(engine::Button& button, engine::GameObject& window);

// The friends meter at the outdoors' right edge: its fill, its marker with the count, and the
// reward labels of the first three friends beside their steps.
void friendsMeter(engine::World& world, engine::Transform& outdoors, SocialAspectLogic& social);
// The four preview windows the social buttons open, each with its "PreviewBtn"; a copy stands on
// the hub but draws on the social windows' layer.
void previewTemplates(SocialAspectLogic& social);
// The friend list with its three panels and its rows, and the friend actions window.
void friendWindows(engine::World& world, engine::Transform& canvas, SocialAspectLogic& social);
// The friend request, the new-friend window and the sign-in notice's template.
void requestWindows(engine::World& world, engine::Transform& canvas, SocialAspectLogic& social);
// The please-wait overlay, the success window and the link-sent notice.
void noticeWindows(engine::World& world, engine::Transform& canvas, SocialAspectLogic& social);

} // namespace paw::scenes::home
