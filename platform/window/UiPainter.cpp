/*
 * Walks the object tree of each canvas and hands each enabled component to the painter registered
 * for its type. The same walk serves for measuring and for drawing: a measuring walk records where
 * each element lies, and a later drawing walk takes those placements back in the same order. Text,
 * video and plain filled boxes first ask the gate whether they show, then draw through it. The
 * clip set by scroll views is shared by the whole walk, so an object that narrows it puts the old
 * one back after its children.
 */
#include "platform/window/UiPainter.hpp"

#include "platform/window/LookHash.hpp"
#include "platform/window/PaintGate.hpp"
#include "platform/window/SdlDraw.hpp"
#include "platform/window/SpritePainter.hpp"
#include "platform/window/TextPainter.hpp"
#include "platform/video/VideoTextures.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/DrawOrder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/VideoSurface.hpp"

#include <algorithm>
#include <typeinfo>

namespace paw::platform {

namespace {
// These multiply the colour channels, so 0.5 becomes 0.39 while pressed and 0.25 when disabled.
constexpr float kPressedShade = 0.78f;
constexpr float kDisabledShade = 0.5f;

// Sliders and toggles with images of their own are drawn by those images.
bool hasChildImages(const engine::GameObject& object) {
    // The search starts at the children, so an image on the control's own object does not count.
    for (size_t i = 0; i < object.childCount(); ++i)
        if (!object.child(i).getComponentsInChildren<engine::Image>(true).empty()) return true;
    return false;
}

// A label's strongest alpha; one with markup may colour its words itself, so it counts as shown.
int alphaOf(const engine::Text& text, engine::Color tint) {
    // Any '<' counts as markup, even one shown as typed. That errs towards drawing the label,
    // where a guess the other way could hide coloured words.
    if (text.text().find('<') != std::string::npos) return 255;
    // The stronger of the two alphas decides, so a label with clear words and a visible outline
    // still counts as shown.
    return colorByte(std::max(text.color().a, text.outlineColor().a) * tint.a);
}
} // namespace

// The painters and the gate are kept by reference and must outlive this object.
UiPainter::UiPainter(SDL_Renderer* renderer, SpritePainter& sprites, TextPainter& texts, VideoTextures& videos,
                     PaintGate& gate)
    : renderer_(renderer), sprites_(sprites), texts_(texts), videos_(videos), gate_(gate),
      painters_{{typeid(engine::Image), &UiPainter::paintImage},
                {typeid(engine::Text), &UiPainter::paintText},
                {typeid(engine::VideoSurface), &UiPainter::paintVideo},
                {typeid(engine::Slider), &UiPainter::paintSlider},
                {typeid(engine::Toggle), &UiPainter::paintToggle}} {}

// A control that cannot be used is shaded as such even while pressed, because that test comes
// first. With no selectable, or a disabled one, the tint is white and changes nothing. Alpha stays
// 1, so shading does not make a control see-through.
engine::Color UiPainter::tintOf(const engine::GameObject& object) {
    auto* selectable = object.getComponent<engine::Selectable>();
    if (!selectable || !selectable->enabled()) return engine::Color::white();
    float shade = !selectable->interactable() ? kDisabledShade
                  : selectable->isPressed()   ? kPressedShade
                                              : 1.0f;
    return {shade, shade, shade, 1};
}

void UiPainter::paint(engine::World& world, int screenHeight, const engine::Camera* target) {
    // Each walk reads the placements from the start, but only a measuring walk empties them; a
    // drawing walk still needs what was recorded.
    nextMeasured_ = 0;
    if (gate_.measuring()) measured_.clear();
    for (const auto& [canvas, root] : engine::DrawOrder::canvases(world, target)) {
        // The screen may have changed size since the canvas last fitted itself.
        root->refresh();
        paintTree(canvas->gameObject(), *root, screenHeight);
    }
}

// A kept placement is used only if the next one belongs to this very object. On a mismatch the
// place is worked out afresh and the position in the list stays put: with A, B, C recorded and A,
// X, B met, X is computed and B still matches. If B were gone instead, C and all after it would be
// computed.
UiPainter::Placement UiPainter::placed(const engine::GameObject& object, const engine::RectTransform& rt,
                                       const engine::Canvas& canvas, int screenHeight) {
    // A gate that skips has measured the frame before any walk that draws.
    if (gate_.skipping() && !gate_.measuring() && nextMeasured_ < measured_.size() &&
        measured_[nextMeasured_].first == &object)
        return measured_[nextMeasured_++].second;
    const engine::DrawOrder::Placed p = engine::DrawOrder::placeOf(rt, canvas);
    const Placement at{sdlRect({p.rect.x, p.rect.y}, {p.rect.xMax(), p.rect.yMax()}, screenHeight), p.pixelsPerUnit,
                       tintOf(object)};
    // Recorded in walk order, which is what lets the drawing walk find each one without a search.
    if (gate_.measuring()) measured_.emplace_back(&object, at);
    return at;
}

void UiPainter::paintTree(const engine::GameObject& object, const engine::Canvas& canvas, int screenHeight) {
    if (!object.activeInHierarchy()) return;
    // Kept so that the clip can be put back for this object's siblings.
    const std::optional<SDL_FRect> outer = clip_;
    bool clips = false;
    // An object without a rect transform draws nothing itself, but its children are still walked.
    if (const engine::RectTransform* rt = object.rectTransform()) {
        const Placement at = placed(object, *rt, canvas, screenHeight);
        // Component order matters: whatever follows a clipping scroll view on the same object is
        // already clipped, and whatever precedes it is not.
        for (const auto& c : object.components()) {
            if (!c->enabled()) continue;
            const engine::Component& component = *c;
            // The look-up goes by exact type, so a class derived from Image needs an entry of its
            // own to be drawn.
            if (auto painter = painters_.find(typeid(component)); painter != painters_.end())
                (this->*painter->second)(component, at);
            // A view that clips shows what it holds only inside itself.
            else if (typeid(component) == typeid(engine::ScrollRect) &&
                     static_cast<const engine::ScrollRect&>(component).clipsContent()) {
                // An inner view is cut by the outer one: a view from 60 to 160 inside a clip from
                // 0 to 100 shows 60 to 100.
                clipTo(outer ? overlap(*outer, at.box) : at.box);
                clips = true;
            }
        }
    }
    // Nothing it holds could show: every walk of the frame passes it by alike.
    if (!clip_ || (clip_->w > 0 && clip_->h > 0))
        // The cheap test first: most of the home's children are inactive, and the canvas look-up casts.
        for (size_t i = 0; i < object.childCount(); ++i)
            if (const engine::GameObject& child = object.child(i);
                child.activeInHierarchy() && !engine::DrawOrder::sortsApart(child))
                paintTree(child, canvas, screenHeight);
    // Restored only after the children, which have to be drawn inside the narrower clip.
    if (clips) clipTo(outer);
}

// Keeps the walk's own clip, the gate's and the renderer's in step; setting one alone would make
// tests and drawing disagree.
void UiPainter::clipTo(const std::optional<SDL_FRect>& clip) {
    clip_ = clip;
    gate_.clipTo(clip);
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect pixels = clipPixels(*clip);
    SDL_RenderSetClipRect(renderer_, &pixels);
}

void UiPainter::paintImage(const engine::Component& component, const Placement& at) {
    const auto& image = static_cast<const engine::Image&>(component);
    // A turned image is drawn turned at its own size, about the centre of the box round it.
    const float angle = image.transform().rotationZ();
    SDL_FRect box = at.box;
    if (const engine::RectTransform* rt = image.gameObject().rectTransform(); rt && angle != 0) {
        // For a 100 by 20 image at scale 2 turned by 90 degrees, the box round it is 40 by 200.
        // The drawn box is 200 by 40 about the same centre, so from a corner at 0, 0 it moves to
        // -80, 80.
        const engine::Rect own = rt->rect();
        const float w = own.width * at.scale, h = own.height * at.scale;
        box = {at.box.x + (at.box.w - w) / 2, at.box.y + (at.box.h - h) / 2, w, h};
    }
    sprites_.draw(image.activeSprite(), box,
                  {.color = tinted(image.color(), at.tint),
                   .fill = image.fillAmount(),
                   .vertical = image.fillMethod() == engine::Image::FillMethod::Vertical,
                   .angle = angle});
}

// A label's words may run past its box: it is left out by its alpha and where its words reach.
void UiPainter::paintText(const engine::Component& component, const Placement& at) {
    const auto& text = static_cast<const engine::Text&>(component);
    // The revision stands for the string and the sizes that shape its lines.
    const std::uint64_t look = (LookHash() << text.layoutRevision() << text.alignment() << text.color()
                                           << text.outlineColor() << at.tint << at.scale)
                                   .value();
    const int alpha = alphaOf(text, at.tint);
    // Finding the reach may lay the label out, so a label with no alpha skips that and makes do
    // with its box.
    const SDL_FRect reach = alpha > 0 ? texts_.reachOf(text, at.box, at.scale) : at.box;
    // Its words are copied one to one on whole pixels.
    if (gate_.shows(at.box, alpha, false, look, reach, true))
        gate_.draw([&] { texts_.draw(text, at.box, at.scale, at.tint); });
}

void UiPainter::paintVideo(const engine::Component& component, const Placement& at) {
    const auto& video = static_cast<const engine::VideoSurface&>(component);
    // The look is given as kChanging, not as a hash, since nothing here describes the picture's
    // current content.
    if (gate_.shows(at.box, 255, false, PaintGate::kChanging, videos_.reachOf(video, at.box)))
        gate_.draw([&] { videos_.draw(video, at.box); });
}

void UiPainter::fill(const SDL_FRect& box, engine::Color color, engine::Color tint) {
    // The tint is applied first, so that the alpha, the hash and the drawing all speak of the
    // colour that shows.
    const engine::Color shown = tinted(color, tint);
    // The third argument is true just at full alpha, when the filled box hides whatever lies
    // beneath it.
    if (!gate_.shows(box, colorByte(shown.a), colorByte(shown.a) == 255, (LookHash() << shown).value(),
                     std::nullopt, true))
        return;
    gate_.draw([&] { fillBox(renderer_, box, shown, gate_.skipping()); });
}

void UiPainter::paintSlider(const engine::Component& component, const Placement& at) {
    if (hasChildImages(component.gameObject())) return;
    const auto& slider = static_cast<const engine::Slider&>(component);
    const SDL_FRect& box = at.box;
    const engine::Color tint = at.tint;
    const float value = slider.normalizedValue();
    // The track is centred in height: in a box 40 high it starts 14 down and is 12 tall.
    const SDL_FRect track{box.x, box.y + box.h * 0.35f, box.w, box.h * 0.3f};
    fill(track, {0.25f, 0.25f, 0.28f, 1}, tint);
    fill({track.x, track.y, track.w * value, track.h}, {0.35f, 0.65f, 0.95f, 1}, tint);
    const float side = box.h;
    // The square knob is centred on the value and drawn last, over the track. At 0 or 1 half of it
    // hangs outside the box: 20 high at value 0, it runs from -10 to 10.
    fill({box.x + box.w * value - side / 2, box.y, side, side}, {0.92f, 0.92f, 0.92f, 1}, tint);
}

void UiPainter::paintToggle(const engine::Component& component, const Placement& at) {
    if (hasChildImages(component.gameObject())) return;
    const auto& toggle = static_cast<const engine::Toggle&>(component);
    const SDL_FRect& box = at.box;
    const engine::Color tint = at.tint;
    // The largest square that fits, set at the box's left edge and centred in height.
    const float side = std::min(box.w, box.h);
    const SDL_FRect outer{box.x, box.y + (box.h - side) / 2, side, side};
    fill(outer, {0.92f, 0.92f, 0.92f, 1}, tint);
    if (!toggle.isOn()) return;
    // A side of 50 gives an inset of 10 and a mark 30 wide, leaving an even border of the outer
    // square.
    const float inset = side * 0.2f;
    fill({outer.x + inset, outer.y + inset, side - 2 * inset, side - 2 * inset}, {0.2f, 0.6f, 0.3f, 1}, tint);
}

} // namespace paw::platform
