#pragma once

namespace paw::engine {
class World;
class GameObject;
} // namespace paw::engine

namespace paw {
class MainButtonsLogic;
class DogReactsToTalk;
} // namespace paw

namespace paw::scenes::home {

// The pet area of the home: the room colour, the pet video's surface behind the home's canvases,
// the video pet on "Video_LOGIC" with its voice, the shadow, the touch switch, the apparel
// animators and the cover with the video error pop-up. The pet and the button hub know each other,
// and the pet shares the hub's room switcher.
void buildHomePet(engine::World& world, engine::GameObject& homeCanvas, MainButtonsLogic& buttons,
                  DogReactsToTalk& talk);

} // namespace paw::scenes::home
