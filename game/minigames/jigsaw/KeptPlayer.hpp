#pragma once

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

// The jigsaw's music and button-sound players keep one instance across scene loads, for the menus
// or for the game; a player of the other mode takes its place.
namespace paw::jigsaw {

template <class Player> Player* keptPlayer() {
    return Player::musicTransform.get().get();
}

// The player a scene set, else the kept one.
template <class Player> Player* setOrKept(const engine::Ref<Player>& set) {
    return set ? set.get() : keptPlayer<Player>();
}

// Answers whether `self` is the kept one now; otherwise its object is on its way out.
template <class Player> bool keepOnePerMode(Player& self) {
    Player* kept = keptPlayer<Player>();
    const bool replaces = self.isGame ? Player::isMenu.get() : kept && kept->isGame;
    if (replaces) {
        if (kept) self.world().destroy(kept->gameObject());
        Player::musicTransform = engine::Ref<Player>();
        Player::isMenu = !self.isGame;
    }
    if (keptPlayer<Player>()) {
        self.world().destroy(self.gameObject());
        return false;
    }
    self.world().dontDestroyOnLoad(self.gameObject());
    Player::musicTransform = engine::Ref<Player>(&self);
    return true;
}

} // namespace paw::jigsaw
