#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"
#include "platform/window/Screenshot.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace paw::engine {
class GameObject;
class Image;
class Text;
} // namespace paw::engine

namespace paw {

// A memory's photo window: the title of the day and the pet's photo of it. The first breed's
// photos are packaged, the second breed's came with its video.
class PhotoLogic : public engine::Component {
public:
    static constexpr int photoCount = 19;
    static constexpr int photoWidth = 1920, photoHeight = 1080;
    // What "shibainuPath" holds after the photos' folder: "shibainumain", with the folder's slash kept.
    static constexpr std::size_t videoNameLength = 12;
    static constexpr std::string_view photoSprite = "picture:memoryPhoto";
    static constexpr int tutorialOpenStep = 76;

    // Set in the scene.
    engine::Ref<engine::Text> textSetTitleMem;
    engine::Ref<engine::GameObject> backMemPhoto, memoryPhoto;
    engine::Ref<engine::Image> memoryImage;

    int nodeClicked = 0;
    // The sprite of the last photo shown; empty before the first.
    std::string LoadThis;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void showImagePhotoOnClick();
    void setTitleMemoryText();
    void setPhotoBorderCollie();
    void setPhotoShibaInu();
    // The photo file decoded at its own size; none, logged, when it cannot be read.
    static std::optional<platform::Screenshot> imageSetRuvo(const std::filesystem::path& path);
    // The photo as the image's sprite.
    std::string handleTexture(platform::Screenshot texture);

    // The packaged photo of node n ("border12.jpg"), and the second breed's file for node n
    // ("mem05.jpg" beside its video); none, logged, without a usable "shibainuPath".
    static std::string packagedPhotoName(int node);
    static std::optional<std::filesystem::path> shibaInuPhotoPath(int node);

private:
    engine::Sequence loadPackagedPhoto(std::filesystem::path file);
    void showPhoto(platform::Screenshot photo);
};

} // namespace paw
