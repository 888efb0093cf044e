#pragma once

namespace paw::engine {

// What one player action changes belongs together. The world opens a scope around the handlers of
// each input event, each component's start and update, each timer callback, each step of a
// sequence, a scene's load and the application events;
// what a scope means is up to the hook the platform installs (the save file keeps every save made
// inside one in a single commit). Scopes nest: an inner one joins the outer.
class ActionScope {
public:
    class Hook {
    public:
        virtual ~Hook() = default;
        virtual void begin() = 0;
        // `failed`: the scope ended by an exception.
        virtual void end(bool failed) = 0;
    };

    // The hook every later scope calls (null: none). The caller keeps it alive while installed.
    static void install(Hook* hook);
    static Hook* installed();

    ActionScope();
    ~ActionScope();
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;

private:
    Hook* hook_;
    int exceptionsAtStart_;
};

} // namespace paw::engine
