/*
 * Answers the player's questions to the fortune teller and gives a similar question the same
 * answer again. Questions and answers are saved under numbers from 1 up to a stored count, and
 * storedQuestions mirrors the questions in memory. A question is compared with each stored one by
 * edit distance; without a match it gets a new answer and the next number. Whatever changes the
 * saved questions must also update or drop the mirror.
 */
#include "engine/math/TextCase.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace paw {

namespace {
constexpr std::string_view kCount = "fortuneInt";
constexpr std::string_view kQuestion = "fortuneQ";
constexpr std::string_view kAnswer = "fortuneA";
constexpr std::string_view kCleaned = "firstFortune";
constexpr std::string_view kHowTalk = "HowTalk";
// Stands for "no question" below the first one.
constexpr std::string_view kNoQuestion = "LOLOL";
// Questions this close count as the same one (strictly above).
constexpr float kSameQuestion = 0.8f;
// The first versions kept this many questions at fixed numbers.
constexpr int kOldSlots = 65;

std::string numbered(std::string_view base, int number) {
    return std::string(base) + std::to_string(number);
}
} // namespace

std::string ReturnInfo::checkIfSavedQuestion(std::string_view passString) {
    const std::vector<std::string>& stored = loadStoredQuestions();
    // Stored questions went through the same lower-casing, so capitals make no difference to the
    // match.
    const std::string q = engine::lowerCase(passString);
    // The latest similar question's answer counts.
    int latest = 0;
    // The loop does not stop at a match, so later ones overwrite earlier ones. The index starts at
    // 0 and the saved numbers at 1, hence the + 1.
    for (std::size_t k = 0; k < stored.size(); ++k)
        if (getActualValue(stored[k], q) > kSameQuestion) latest = static_cast<int>(k) + 1;
    hit = latest > 0;
    return hit ? returnAnswer(latest) : saveFortuneStringAndGiveAnswer(q);
}

// Read once per count: a lookup among many stored questions would otherwise read each one again.
const std::vector<std::string>& ReturnInfo::loadStoredQuestions() {
    const int n = std::max(E3getInt(kCount, 0), 0);
    auto& stored = storedQuestions.get();
    // Only the count is compared, so a changed text under the same count goes unnoticed here;
    // saveQuestionAndAnswer and deleteFirstTime take care of that.
    if (!stored || stored->size() != static_cast<std::size_t>(n)) {
        stored.emplace();
        stored->reserve(static_cast<std::size_t>(n));
        for (int k = 1; k <= n; ++k) stored->push_back(returnQuestion(k));
    }
    return *stored;
}

std::string ReturnInfo::saveFortuneStringAndGiveAnswer(std::string_view questionAsked) {
    const int a = E3getInt(kCount, 0);
    const std::string lang = returnLanguage();
    std::string answer =
        languagechangeclass ? std::string(languagechangeclass->odgovornaVprasanje(lang)) : std::string();
    E3saveInt(kCount, a + 1);
    // With the count already raised to a + 1, the appended question brings the mirror to the same
    // size, and the next lookup reads nothing again.
    saveQuestionAndAnswer(a + 1, questionAsked, answer);
    return answer;
}

void ReturnInfo::saveQuestionAndAnswer(int number, std::string_view question, std::string_view answer) {
    E3saveString(numbered(kQuestion, number), question);
    E3saveString(numbered(kAnswer, number), answer);
    // Kept in step with the save; any other number is read again on the next lookup.
    auto& stored = storedQuestions.get();
    if (!stored) return;
    // For number 0 this wraps to a huge value, which is why both branches below test number >= 1
    // first.
    const auto at = static_cast<std::size_t>(number - 1);
    if (number >= 1 && at < stored->size())
        (*stored)[at] = question;
    else if (number >= 1 && at == stored->size())
        stored->emplace_back(question);
    else
        stored.reset();
}

std::string ReturnInfo::returnQuestion(int number) {
    return number <= 0 ? std::string(kNoQuestion) : E3getString(numbered(kQuestion, number));
}

std::string ReturnInfo::returnAnswer(int number) {
    return E3getString(numbered(kAnswer, number));
}

void ReturnInfo::deleteOnFirstRunFortune() {
    // The cleanup is checked once per save; the mark is set even when there was nothing to delete.
    if (E3getInt(kCleaned, 0) != 0) return;
    platform::SaveFile& save = device::saveFile();
    if (save.exists(numbered(kQuestion, 1)) || save.exists(numbered(kAnswer, 2))) deleteFirstTime();
    E3saveInt(kCleaned, 1);
}

void ReturnInfo::deleteFirstTime() {
    platform::SaveFile& save = device::saveFile();
    for (int k = 0; k < kOldSlots; ++k) {
        save.remove(numbered(kQuestion, k));
        save.remove(numbered(kAnswer, k));
    }
    // The stored count is not changed here, so loadStoredQuestions would go on using the deleted
    // texts.
    storedQuestions.get().reset();
}

// One minus the edits per unit of the longer text: "will i win" and "will i win?" differ by 1 in
// 11, about 0.91, and count as the same question. An empty text matches nothing, not even another
// empty one.
double ReturnInfo::CalculateSimilarity2(std::string_view source, std::string_view target) {
    if (source.empty() || target.empty()) return 0;
    if (source == target) return 1;
    const std::size_t longest =
        std::max(engine::utf16Units(source).size(), engine::utf16Units(target).size());
    return 1.0 -
           static_cast<double>(ComputeLevenshteinDistance(source, target)) / static_cast<double>(longest);
}

int ReturnInfo::ComputeLevenshteinDistance(std::string_view source, std::string_view target) {
    const std::u16string a = engine::utf16Units(source), b = engine::utf16Units(target);
    // One row of the table at a time: the same cells as the full table, far less memory.
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous row's value at j - 1, which the loop is about to overwrite but still
        // needs for a replaced or equal letter.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    // The last cell compares both whole texts: "cat" and "cart" give 1.
    return row[b.size()];
}

float ReturnInfo::getActualValue(std::string_view A, std::string_view B) {
    return static_cast<float>(CalculateSimilarity2(A, B));
}

bool ReturnInfo::noticeHowTalk() {
    return device::preferences().getInt(kHowTalk, 0) != 0;
}

void ReturnInfo::saveNoticeHowTalk() {
    device::preferences().setInt(kHowTalk, 1);
    device::preferences().save();
}

} // namespace paw
