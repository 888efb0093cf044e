#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace paw {

class StartTutorial;

// One row of a tutorial step table: the objects the step needs, what it does and how it goes on.
struct TutorialStep {
    enum class Then {
        after,  // after `seconds`, step `to` (0: the next)
        waits,  // another component advances the machine
        atOnce, // the next step at once
    };
    int number = 0;
    // Fields of "referencesForTutorial" or names of scene objects.
    std::vector<std::string> needs;
    std::function<void(StartTutorial&)> actions;
    Then then = Then::waits;
    float seconds = 0;
    int to = 0;
    // A missing need makes the step wait instead of failing the tutorial.
    bool waitsForMissing = false;
};

// A named action of the delayed hand.
struct TutorialHandAction {
    std::string name;
    std::vector<std::string> needs;
    std::function<void(StartTutorial&)> actions;
};

// The step tables the machine interprets; each phase of the tutorial adds its rows.
class TutorialSteps {
public:
    static void add(std::span<const TutorialStep> rows);
    static void addHandActions(std::span<const TutorialHandAction> actions);
    static const TutorialStep* find(int number);
    static const TutorialHandAction* findHandAction(const std::string& name);
    // Forgets every table (tests install their own).
    static void clear();

private:
    static std::map<int, TutorialStep>& steps();
    static std::map<std::string, TutorialHandAction>& handActions();
};

} // namespace paw
